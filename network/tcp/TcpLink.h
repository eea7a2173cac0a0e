#pragma once
// The battle window's two sockets over Qt: the server that the second mover opens, the client
// that the first mover connects, both on the window's thread. Only the first connection the
// server accepts is the peer; any other is closed at once and never read, so nobody else on
// the network can join a running game. Only the socket the battle names as its peer is ever
// read: the server's peer on the second mover's machine, the client on the first mover's. Each message
// leaves in a write of its own and is flushed to the network at once, so that the pauses of
// the sender keep messages apart on the wire. A read takes at most kReadChunk bytes, and the
// rest waits for the next turn of the event loop, so a flood never freezes the window.

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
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

class TcpLink final : public QObject, public SocketPair, public PeerLink {
  Q_OBJECT
 public:
  struct Events {
    std::function<void(const QString&)> notice;             // a line for the battle window's text box
    std::function<void(const QByteArray&, bool)> received;  // bytes, and whether the server's peer sent them
    std::function<void(bool joined)> peerChanged;           // the peer socket's connection came or went
  };

  static constexpr qint64 kReadChunk = 4096;

  TcpLink(quint16 port, Notices& notices, Events events);
  ~TcpLink() override;

  bool serverActive() const override { return server_.isListening(); }
  bool clientActive() const override { return client_.state() != QAbstractSocket::UnconnectedState; }
  bool openServer() override;
  void connectClient(const QString& dottedAddress) override;
  void closeClient() override;
  void closeServer() override;
  QStringList localAddresses() const override;

  // Set when a game starts: the socket its opponent is on. Until then none is.
  void setPeerSocket(PeerSocket peer) { peerSocket_ = peer; }
  PeerSocket peerSocket() const { return peerSocket_; }

  // The peer socket connected: the client's connection as blue, the server's peer as red.
  bool isConnected() const override;
  void send(const QByteArray& message) override;

  // A game whose peer has left goes on with nobody: whoever connects next is turned away
  // until a new game opens the link to peers again.
  void setTakingPeers(bool taking) { takingPeers_ = taking; }
  bool takingPeers() const { return takingPeers_; }

 private:
  void acceptConnections();
  void peerLeft();
  QTcpSocket* connectedPeer() const;
  void tellPeerChanged(PeerSocket socket, bool joined);
  // Reads one chunk from the socket when it is the game's peer; anything else that arrives is
  // thrown away unread.
  void readFrom(QTcpSocket* socket, bool fromServerPeer);
  void turnAway(QTcpSocket* socket, const QString& notice);

  quint16 port_;
  Notices& notices_;
  Events events_;
  QTcpServer server_;
  QTcpSocket client_;
  QPointer<QTcpSocket> serverPeer_;
  bool closingClient_ = false;
  bool takingPeers_ = true;
  PeerSocket peerSocket_ = PeerSocket::None;
};

}  // namespace cizhen
