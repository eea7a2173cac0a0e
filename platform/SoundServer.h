#pragma once
// Whether the machine has a sound server, asked without loading the sound module: Qt's
// multimedia plays through a PulseAudio server (PipeWire offers the same socket) and finds no
// sound device without one. Only the plain cases are answered: the server's socket, named by
// PULSE_SERVER or in its usual places, takes a connection or not. A server elsewhere (over TCP,
// from a client.conf, started on demand) is left to the sound module, which finds out at the
// first sound.

#include <QString>
#include <QStringList>

namespace cizhen {

enum class SoundServer { Reachable, Missing, Unknown };

// Where a client looks for the server, as read from the environment.
struct SoundServerPlaces {
  QString pulseServer;          // PULSE_SERVER: servers separated by blanks; empty when unset
  QStringList sockets;          // the usual sockets, in order, when PULSE_SERVER is unset
  QStringList clientConfigs;    // client.conf files, which may name another server
  bool canStartServer = false;  // a server program that a client may start on demand
};

SoundServerPlaces soundServerPlaces();
SoundServer findSoundServer(const SoundServerPlaces& places = soundServerPlaces());

}  // namespace cizhen
