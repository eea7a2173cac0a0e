// The battle window's sockets come from a module loaded with the first battle window: the
// module the build made gives sockets that listen and connect as the library's do, and a
// missing one leaves a game against the computer as it was and tells a network game why it
// cannot open a socket.

#include <gtest/gtest.h>

#include <QTcpSocket>

#include "network/GameLinkModule.h"
#include "support/NetworkTesting.h"
#include "support/TestDoubles.h"

namespace cizhen {
namespace {

TEST(GameLinkModule, TheBuiltModuleGivesSocketsThatListen) {
  testing::RecordingNotices notices;
  bool joined = false;
  const quint16 port = testing::freePort();
  std::unique_ptr<GameLink> link =
      makeGameLink(port, notices, {[](const QString&) {}, [](const QByteArray&, bool) {}, [&](bool now) { joined = now; }},
                   QStringLiteral(CIZHEN_NETWORK_MODULE));
  ASSERT_TRUE(link->openServer()) << notices.errors.join('\n').toStdString();
  EXPECT_TRUE(link->serverActive());
  link->setPeerSocket(PeerSocket::ServerPeer);
  QTcpSocket visitor;
  visitor.connectToHost(QHostAddress::LocalHost, port);
  EXPECT_TRUE(testing::waitFor([&] { return joined; })) << "waited for the module's server to take the connection";
  EXPECT_TRUE(link->isConnected());
  EXPECT_TRUE(notices.errors.isEmpty());
}

TEST(GameLinkModule, WithoutTheModuleANetworkGameIsToldWhy) {
  testing::RecordingNotices notices;
  std::unique_ptr<GameLink> link = makeGameLink(testing::freePort(), notices, {}, QStringLiteral("/nonexistent/libcizhen-network.so"));
  EXPECT_FALSE(link->serverActive());
  EXPECT_FALSE(link->isConnected());
  link->send("ignored");  // a game against the computer sends nothing, and nothing breaks
  EXPECT_TRUE(notices.errors.isEmpty());
  EXPECT_FALSE(link->openServer());
  link->connectClient(QStringLiteral("127.0.0.1"));
  ASSERT_EQ(notices.errors.size(), 2);
  EXPECT_TRUE(notices.errors.front().startsWith(QStringLiteral("不能联网：网络模块没有载入"))) << notices.errors.front().toStdString();
}

}  // namespace
}  // namespace cizhen
