#pragma once
// Makes the battle window's link to the other machine from the network module
// (libcizhen-network.so, network/tcp): Qt's network library and what it brings with it (the
// resolver, proxy and Kerberos libraries) are loaded the first time a battle window is made,
// not before the start window is on the screen. When the module cannot be loaded, the link
// says so whenever a network game asks it for a socket, and a game against the computer is
// unaffected.

#include <QString>
#include <memory>

#include "network/GameLink.h"

namespace cizhen {

// The module's one exported function, looked up by this name when it is loaded.
inline constexpr char kNetworkModuleEntry[] = "cizhen_make_game_link";
using MakeGameLink = GameLink* (*)(quint16 port, Notices& notices, const GameLink::Events& events);

// lib/cizhen/libcizhen-network.so, as installed with the game.
QString defaultNetworkModulePath();

// A link from the module at `modulePath` (by default the one installed with the game). The
// module is loaded once per process and stays loaded while the program runs.
std::unique_ptr<GameLink> makeGameLink(quint16 port, Notices& notices, GameLink::Events events,
                                       const QString& modulePath = defaultNetworkModulePath());

}  // namespace cizhen
