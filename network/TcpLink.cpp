#include "network/TcpLink.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>

#include "platform/Notices.h"

namespace cizhen {

namespace {

// Four decimal numbers from 0 to 255 with dots between: no names, no other forms.
bool isDottedIPv4(const QString& text) {
  static const QRegularExpression dotted(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
  const QRegularExpressionMatch match = dotted.match(text);
  if (!match.hasMatch()) return false;
  for (int part = 1; part <= 4; ++part)
    if (match.captured(part).toInt() > 255) return false;
  return true;
}

}  // namespace

TcpLink::TcpLink(quint16 port, Notices& notices, Events events) : port_(port), notices_(notices), events_(std::move(events)) {
  connect(&server_, &QTcpServer::newConnection, this, &TcpLink::acceptConnections);
  connect(&client_, &QTcpSocket::connected, this, [this] { events_.notice(QStringLiteral("连接上对方!")); });
  connect(&client_, &QTcpSocket::disconnected, this, [this] {
    if (!closingClient_) events_.notice(QStringLiteral("断开连接!"));
  });
  connect(&client_, &QTcpSocket::readyRead, this, [this] { events_.received(client_.readAll(), false); });
  connect(&client_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
    // The other side closing is a disconnect, not an error.
    if (error != QAbstractSocket::RemoteHostClosedError && !closingClient_) notices_.errorBox(client_.errorString());
  });
}

TcpLink::~TcpLink() {
  closingClient_ = true;
  client_.abort();
  if (serverPeer_) serverPeer_->abort();
}

bool TcpLink::openServer() {
  if (server_.listen(QHostAddress::AnyIPv4, port_)) return true;
  notices_.errorBox(server_.errorString());
  return false;
}

void TcpLink::connectClient(const QString& dottedAddress) {
  const QString address = dottedAddress.trimmed();
  if (!isDottedIPv4(address)) {
    notices_.errorBox(QStringLiteral("\"%1\" 不是 IPv4 地址（如 192.168.0.2）").arg(address));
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
    peer->deleteLater();
  }
  server_.close();
}

QStringList TcpLink::localAddresses() const {
  QStringList addresses;
  for (const QHostAddress& address : QNetworkInterface::allAddresses())
    if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) addresses.append(address.toString());
  return addresses;
}

void TcpLink::acceptConnections() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    if (serverPeer_) {
      // A game has one opponent: anyone else is turned away unread.
      socket->abort();
      socket->deleteLater();
      events_.notice(QStringLiteral("公告:已有对手，另一连接被拒绝"));
      continue;
    }
    serverPeer_ = socket;
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
      if (socket == serverPeer_) events_.received(socket->readAll(), true);
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      if (socket != serverPeer_) return;
      peerLeft();
    });
    events_.notice(QStringLiteral("公告:来一朋友!"));
  }
}

void TcpLink::peerLeft() {
  QTcpSocket* peer = serverPeer_;
  serverPeer_ = nullptr;
  peer->deleteLater();
  events_.notice(QStringLiteral("公告:一朋友走了!"));
}

QTcpSocket* TcpLink::peerSocket() const {
  switch (events_.opponentMode()) {
    case 1: return client_.state() == QAbstractSocket::ConnectedState ? const_cast<QTcpSocket*>(&client_) : nullptr;
    case 2: return serverPeer_ && serverPeer_->state() == QAbstractSocket::ConnectedState ? serverPeer_.data() : nullptr;
    default: return nullptr;
  }
}

bool TcpLink::isConnected() const { return peerSocket() != nullptr; }

void TcpLink::send(const QByteArray& message) {
  if (QTcpSocket* socket = peerSocket()) socket->write(message);
}

}  // namespace cizhen
