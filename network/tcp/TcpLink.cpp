#include "network/tcp/TcpLink.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTimer>

#include "network/tcp/SocketErrors.h"
#include "platform/Notices.h"

namespace cizhen {

namespace {

// Four decimal numbers from 0 to 255 with dots between: no names, no other forms. A number
// with a leading zero is refused: the address parser would read it as octal, so
// "192.168.001.010" would reach 192.168.1.8.
enum class AddressCheck { Good, NotAnAddress, LeadingZero };

AddressCheck checkDottedIPv4(const QString& text) {
  static const QRegularExpression dotted(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
  const QRegularExpressionMatch match = dotted.match(text);
  if (!match.hasMatch()) return AddressCheck::NotAnAddress;
  for (int part = 1; part <= 4; ++part) {
    const QString number = match.captured(part);
    if (number.toInt() > 255) return AddressCheck::NotAnAddress;
    if (number.size() > 1 && number.startsWith(QLatin1Char('0'))) return AddressCheck::LeadingZero;
  }
  return AddressCheck::Good;
}

void tuneForMessages(QTcpSocket& socket) {
  // Every message out at once, not held back to be merged with the next one.
  socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  // What Qt buffers unread is bounded; the rest waits in the network.
  socket.setReadBufferSize(4 * TcpLink::kReadChunk);
}

}  // namespace

TcpLink::TcpLink(quint16 port, Notices& notices, Events events) : port_(port), notices_(notices), events_(std::move(events)) {
  connect(&server_, &QTcpServer::newConnection, this, &TcpLink::acceptConnections);
  connect(&client_, &QTcpSocket::connected, this, [this] {
    tuneForMessages(client_);
    events_.notice(QStringLiteral("连接上对方!"));
    tellPeerChanged(PeerSocket::Client, true);
  });
  connect(&client_, &QTcpSocket::disconnected, this, [this] {
    if (!closingClient_) events_.notice(QStringLiteral("断开连接!"));
    tellPeerChanged(PeerSocket::Client, false);
  });
  connect(&client_, &QTcpSocket::readyRead, this, [this] { readFrom(&client_, false); });
  connect(&client_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
    // The other side closing is a disconnect, not an error.
    if (error != QAbstractSocket::RemoteHostClosedError && !closingClient_) notices_.errorBox(socketErrorNotice(error));
  });
}

TcpLink::~TcpLink() {
  // The window that owns the link is going: its sockets close without telling it.
  client_.disconnect(this);
  if (serverPeer_) serverPeer_->disconnect(this);
  closingClient_ = true;
  client_.abort();
  if (serverPeer_) serverPeer_->abort();
}

bool TcpLink::openServer() {
  if (server_.listen(QHostAddress::AnyIPv4, port_)) return true;
  if (server_.serverError() == QAbstractSocket::AddressInUseError)
    notices_.errorBox(QStringLiteral("端口 %1 已被别的程序占用（也许另一个词阵已经打开了接收），不能打开接收。").arg(port_));
  else
    notices_.errorBox(socketErrorNotice(server_.serverError()));
  return false;
}

void TcpLink::connectClient(const QString& dottedAddress) {
  const QString address = dottedAddress.trimmed();
  switch (checkDottedIPv4(address)) {
    case AddressCheck::NotAnAddress: notices_.errorBox(QStringLiteral("\"%1\" 不是 IPv4 地址（如 192.168.0.2）").arg(address)); return;
    case AddressCheck::LeadingZero:
      notices_.errorBox(QStringLiteral("\"%1\" 里的数不能以 0 开头（写 192.168.1.8，不要写 192.168.001.008）").arg(address));
      return;
    case AddressCheck::Good: break;
  }
  if (!takingPeers_) {
    events_.notice(QStringLiteral("这局的对方已离开，请开新的一局"));
    return;
  }
  closingClient_ = false;
  client_.connectToHost(QHostAddress(address), port_);
}

void TcpLink::closeClient() {
  closingClient_ = true;
  client_.abort();
  closingClient_ = false;
}

void TcpLink::closeServer() {
  if (serverPeer_) {
    QTcpSocket* peer = serverPeer_;
    serverPeer_ = nullptr;
    peer->disconnect(this);
    peer->abort();
    dispose(peer);
  }
  server_.close();
}

void TcpLink::dropPeer() {
  if (QTcpSocket* socket = connectedPeer()) socket->abort();
}

QStringList TcpLink::localAddresses() const {
  QStringList addresses;
  for (const QHostAddress& address : QNetworkInterface::allAddresses())
    if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) addresses.append(address.toString());
  return addresses;
}

void TcpLink::turnAway(QTcpSocket* socket, const QString& notice) {
  socket->abort();
  socket->deleteLater();
  events_.notice(notice);
}

void TcpLink::acceptConnections() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    // A game has one opponent: anyone else is turned away unread.
    if (serverPeer_) {
      turnAway(socket, QStringLiteral("公告:已有对手，另一连接被拒绝"));
      continue;
    }
    if (!takingPeers_) {
      turnAway(socket, QStringLiteral("公告:这局的对方已离开，新的连接被拒绝"));
      continue;
    }
    serverPeer_ = socket;
    tuneForMessages(*socket);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket, true); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      if (socket != serverPeer_) return;
      peerLeft();
    });
    events_.notice(QStringLiteral("公告:来一朋友!"));
    tellPeerChanged(PeerSocket::ServerPeer, true);
  }
}

void TcpLink::dispose(QTcpSocket* socket) {
  // A socket whose read is still running is inside its own signal: deleted now or by an
  // event loop that the read runs, Qt would go on in a deleted object once the read returns.
  if (serverPeerReads_ > 0 && socket == readingServerPeer_) {
    disposeAfterRead_ = socket;
    return;
  }
  socket->deleteLater();
}

void TcpLink::peerLeft() {
  QTcpSocket* peer = serverPeer_;
  serverPeer_ = nullptr;
  dispose(peer);
  events_.notice(QStringLiteral("公告:一朋友走了!"));
  tellPeerChanged(PeerSocket::ServerPeer, false);
}

void TcpLink::tellPeerChanged(PeerSocket socket, bool joined) {
  if (socket == peerSocket_ && events_.peerChanged) events_.peerChanged(joined);
}

void TcpLink::readFrom(QTcpSocket* socket, bool fromServerPeer) {
  const bool isThePeer = fromServerPeer ? socket == serverPeer_ && peerSocket_ == PeerSocket::ServerPeer
                                        : socket == &client_ && peerSocket_ == PeerSocket::Client;
  if (!isThePeer) {
    socket->readAll();  // thrown away: nobody the game plays against
    return;
  }
  // The handler replays the peer's clicks, and the window's handlers may run the event loop
  // inside (the quiz, a message box, the input gate's last look at the queue): the server's
  // peer can leave before it returns. It is deleted only once its read has ended (dispose),
  // and after the handler only the guard is used.
  QPointer<QTcpSocket> still(socket);
  const QByteArray bytes = socket->read(kReadChunk);
  if (!bytes.isEmpty()) {
    if (fromServerPeer) {
      ++serverPeerReads_;
      readingServerPeer_ = socket;
    }
    events_.received(bytes, fromServerPeer);
    if (fromServerPeer && --serverPeerReads_ == 0 && disposeAfterRead_) {
      // Deleted once the socket's signal has returned to the event loop that sent it.
      disposeAfterRead_->deleteLater();
      disposeAfterRead_ = nullptr;
      return;
    }
  }
  // The rest on the next turn of the event loop, after paints, clicks and other sockets.
  if (still && still->bytesAvailable() > 0)
    QTimer::singleShot(0, still.data(), [this, still, fromServerPeer] {
      if (still) readFrom(still, fromServerPeer);
    });
}

QTcpSocket* TcpLink::connectedPeer() const {
  switch (peerSocket_) {
    case PeerSocket::Client: return client_.state() == QAbstractSocket::ConnectedState ? const_cast<QTcpSocket*>(&client_) : nullptr;
    case PeerSocket::ServerPeer:
      return serverPeer_ && serverPeer_->state() == QAbstractSocket::ConnectedState ? serverPeer_.data() : nullptr;
    case PeerSocket::None: break;
  }
  return nullptr;
}

bool TcpLink::isConnected() const { return connectedPeer() != nullptr; }

void TcpLink::send(const QByteArray& message) {
  QTcpSocket* socket = connectedPeer();
  if (!socket) return;
  socket->write(message);
  // Out to the network now: the sender pauses next, and the pause is what keeps this message
  // apart from the next one for a peer that reads one message per read.
  socket->flush();
}

}  // namespace cizhen
