#include "network/GameLinkModule.h"

#include <QStringList>

#include "platform/GameModules.h"
#include "platform/Notices.h"

namespace cizhen {

namespace {

// Stands in for the sockets when the module is missing: a game against the computer never
// asks for them; a network game is told why it cannot open them.
class NoNetworkModule final : public GameLink {
 public:
  NoNetworkModule(Notices& notices, QString why) : notices_(notices), why_(std::move(why)) {}

  bool serverActive() const override { return false; }
  bool clientActive() const override { return false; }
  bool openServer() override {
    tell();
    return false;
  }
  void connectClient(const QString&) override { tell(); }
  void closeClient() override {}
  void closeServer() override {}
  QStringList localAddresses() const override { return {}; }
  bool isConnected() const override { return false; }
  void send(const QByteArray&) override {}
  void setPeerSocket(PeerSocket peer) override { peer_ = peer; }
  PeerSocket peerSocket() const override { return peer_; }
  void setTakingPeers(bool taking) override { taking_ = taking; }
  bool takingPeers() const override { return taking_; }
  void dropPeer() override {}

 private:
  void tell() { notices_.errorBox(QStringLiteral("不能联网：网络模块没有载入（%1）").arg(why_)); }

  Notices& notices_;
  QString why_;
  PeerSocket peer_ = PeerSocket::None;
  bool taking_ = true;
};

}  // namespace

QString defaultNetworkModulePath() { return gameModulePath(QStringLiteral("libcizhen-network.so")); }

std::unique_ptr<GameLink> makeGameLink(quint16 port, Notices& notices, GameLink::Events events, const QString& modulePath) {
  QString why;
  if (const auto make = reinterpret_cast<MakeGameLink>(moduleEntry(modulePath, kNetworkModuleEntry, why))) {
    if (GameLink* link = make(port, notices, events)) return std::unique_ptr<GameLink>(link);
    why = QStringLiteral("模块没有给出连接");
  }
  return std::make_unique<NoNetworkModule>(notices, why);
}

}  // namespace cizhen
