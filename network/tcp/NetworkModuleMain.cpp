// The entry point of libcizhen-network.so (network/GameLinkModule.h): the battle window's
// sockets, made on the thread that asks for them, which is the windows' thread.

#include "network/GameLinkModule.h"
#include "network/tcp/TcpLink.h"

extern "C" Q_DECL_EXPORT cizhen::GameLink* cizhen_make_game_link(quint16 port, cizhen::Notices& notices,
                                                                 const cizhen::GameLink::Events& events) {
  return new cizhen::TcpLink(port, notices, events);
}
