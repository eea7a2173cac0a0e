#pragma once
// The battle window's connection to the other machine, as the window sees it: the two sockets a
// network game opens (SocketPair), the peer the turn end sends to (PeerLink), and which of the
// sockets carries the game's opponent. The sockets themselves (network/tcp) come with Qt's
// network library, which the game loads as a module only when a battle window first needs them
// (network/GameLinkModule.h), so that nothing of it holds up the start window.

#include <QByteArray>
#include <QString>
#include <functional>

#include "battle/Opponent.h"
#include "network/ConnectionControl.h"
#include "network/PeerLink.h"

namespace cizhen {

class Notices;

// The port every game listens on and connects to.
inline constexpr quint16 kGamePort = 2080;

// Which of the two sockets carries the game's opponent.
enum class PeerSocket {
  None,        // a game against the computer: nothing is read, nothing sent
  Client,      // the first mover connects to the other machine
  ServerPeer,  // the second mover's server accepts the other machine
};

inline constexpr PeerSocket peerSocketFor(Opponent opponent) {
  switch (opponent) {
    case Opponent::NetworkFirstMover: return PeerSocket::Client;
    case Opponent::NetworkSecondMover: return PeerSocket::ServerPeer;
    case Opponent::Computer: break;
  }
  return PeerSocket::None;
}

class GameLink : public SocketPair, public PeerLink {
 public:
  struct Events {
    std::function<void(const QString&)> notice;             // a line for the battle window's text box
    std::function<void(const QByteArray&, bool)> received;  // bytes, and whether the server's peer sent them
    std::function<void(bool joined)> peerChanged;           // the peer socket's connection came or went
  };

  // Set when a game starts: the socket its opponent is on. Until then none is.
  virtual void setPeerSocket(PeerSocket peer) = 0;
  virtual PeerSocket peerSocket() const = 0;

  // A game whose peer has left goes on with nobody: whoever connects next is turned away
  // until a new game opens the link to peers again.
  virtual void setTakingPeers(bool taking) = 0;
  virtual bool takingPeers() const = 0;

  // The game's peer broke the rules of the game: its connection ends, and the game hears of it
  // as of a peer that left.
  virtual void dropPeer() = 0;
};

}  // namespace cizhen
