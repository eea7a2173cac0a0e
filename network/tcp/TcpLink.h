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

#include "network/GameLink.h"

namespace cizhen {

class TcpLink final : public QObject, public GameLink {
  Q_OBJECT
 public:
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

  void setPeerSocket(PeerSocket peer) override { peerSocket_ = peer; }
  PeerSocket peerSocket() const override { return peerSocket_; }

  // The peer socket connected: the client's connection as blue, the server's peer as red.
  bool isConnected() const override;
  void send(const QByteArray& message) override;

  void setTakingPeers(bool taking) override { takingPeers_ = taking; }
  bool takingPeers() const override { return takingPeers_; }
  void dropPeer() override;

 private:
  void acceptConnections();
  void peerLeft();
  QTcpSocket* connectedPeer() const;
  void tellPeerChanged(PeerSocket socket, bool joined);
  // Reads one chunk from the socket when it is the game's peer; anything else that arrives is
  // thrown away unread.
  void readFrom(QTcpSocket* socket, bool fromServerPeer);
  void turnAway(QTcpSocket* socket, const QString& notice);
  // Deletes a socket that is done with, once nothing of it runs any more.
  void dispose(QTcpSocket* socket);

  quint16 port_;
  Notices& notices_;
  Events events_;
  QTcpServer server_;
  QTcpSocket client_;
  QPointer<QTcpSocket> serverPeer_;
  int serverPeerReads_ = 0;  // reads of the server's peer under way, one inside another
  QPointer<QTcpSocket> readingServerPeer_;
  QPointer<QTcpSocket> disposeAfterRead_;  // left while it was read: deleted when the read ends
  bool closingClient_ = false;
  bool takingPeers_ = true;
  PeerSocket peerSocket_ = PeerSocket::None;
};

}  // namespace cizhen
