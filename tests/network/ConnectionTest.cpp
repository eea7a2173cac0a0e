// "net", "on" and chat between two battle windows in one process, joined over 127.0.0.1.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "battle/GameOptions.h"
#include "battle/WordTable.h"
#include "network/ConnectionControl.h"
#include "network/tcp/TcpLink.h"
#include "platform/Cp936.h"
#include "support/NetworkTesting.h"
#include "support/TestDoubles.h"
#include "windows/BattleWindow.h"

namespace cizhen {
namespace {

using testing::freePort;
using testing::waitFor;

// One machine: a battle window in the given mode with its own options and notices.
struct Machine {
  // The window is shown and the event loop runs for 10 ms before the constructor returns, so a
  // test starts with a window that has handled its first events.
  Machine(Opponent mode, quint16 port, const char* name) : playerName(QString::fromUtf8(name)) {
    options.opponentChoice = mode;
    // The name callback captures this, so a Machine has to stay at one address for as long as its
    // window lives.
    window =
        std::make_unique<BattleWindow>(BattleWindowServices{sound, random, words, options, notices, [this] { return playerName; }, port});
    window->show();
    QTest::qWait(10);
  }
  // Empty lines are dropped, so sizes and indexes taken from this list count only lines with text.
  QStringList memo() const { return window->memo()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
  // Matches a whole line, not a part of one: a notice with anything before or after it is not
  // found.
  bool memoHas(const QString& line) const { return memo().contains(line); }
  // Steps through a ring of four states that decide what on() does: 0 opens the server, 1 connects
  // the client, 2 sends chat, 3 quits. A second mover starts at 0 and a first mover at 1.
  void net() { window->chooseNetAction(); }
  void on() { window->runChosenNetAction(); }
  // The same edit box holds the address in state 1 and the chat text in state 2, so tests refill
  // it when they change state.
  QLineEdit* address() const { return window->findChild<QLineEdit*>(QStringLiteral("Edit1")); }

  QString playerName;
  GameOptions options;
  testing::RecordingSoundPlayer sound;
  testing::RecordingNotices notices;
  SeededRandom random{1};
  WordTable words;
  // Declared last so that it is destroyed first, while the options, sound, notices and words
  // handed to it still exist.
  std::unique_ptr<BattleWindow> window;
};

// Both machines share one port: red listens on it and blue connects to it. Nothing is opened until
// a test presses on().
class ConnectionTest : public ::testing::Test {
 protected:
  ConnectionTest() : port(freePort()), red(Opponent::NetworkSecondMover, port, "红方"), blue(Opponent::NetworkFirstMover, port, "蓝方") {
    blue.address()->setText(QStringLiteral("127.0.0.1"));
  }
  // Red goes first because blue's connection is refused while nobody listens. Both memos are
  // awaited, since each side learns of the connection in its own turn of the event loop.
  void connectBoth() {
    red.on();
    blue.on();
    ASSERT_TRUE(waitFor([&] { return blue.memoHas("连接上对方!") && red.memoHas("公告:来一朋友!"); }));
  }

  // Has to stay above the machines: members are initialised in declaration order, and both
  // constructors read it.
  quint16 port;
  Machine red, blue;
};

TEST_F(ConnectionTest, TheSecondMoverOpensTheServerOnce) {
  red.on();
  EXPECT_TRUE(red.memoHas(QStringLiteral("打开接收") + red.window->state().creationTime));
  const qsizetype lines = red.memo().size();
  red.on();
  EXPECT_EQ(red.memo().size(), lines);
  EXPECT_TRUE(red.window->link().serverActive());
  EXPECT_TRUE(red.notices.errors.isEmpty());
}

TEST_F(ConnectionTest, TheFirstMoverConnectsAndBothSidesSaySo) {
  connectBoth();
  EXPECT_TRUE(blue.window->link().isConnected());
  EXPECT_TRUE(red.window->link().isConnected());
}

TEST_F(ConnectionTest, AChineseChatLineArrivesUnchanged) {
  connectBoth();
  // One step is enough here, from 1 to 2; red, starting at 0, needs two to reach chat.
  blue.net();
  EXPECT_TRUE(blue.memoHas("on发聊天信息!"));
  blue.address()->setText(QStringLiteral("你好，朋友 hello!"));
  blue.on();
  EXPECT_TRUE(blue.memoHas("蓝方: 送信给对方!"));
  EXPECT_TRUE(blue.address()->text().isEmpty());
  EXPECT_TRUE(waitFor([&] { return red.memoHas("对方来信: 你好，朋友 hello!"); }));
  // And back, from the server's side.
  for (int i = 0; i < 2; ++i) red.net();
  red.address()->setText(QStringLiteral("收到"));
  red.on();
  EXPECT_TRUE(waitFor([&] { return blue.memoHas("对方来信: 收到"); }));
}

// The pass pauses between the messages it sends and the event loop runs meanwhile; a chat line
// that arrives then is shown once the pass is over, not in the middle of it.
TEST_F(ConnectionTest, AChatLineThatArrivesDuringAPassIsShownAfterIt) {
  connectBoth();
  for (int i = 0; i < 2; ++i) red.net();
  red.address()->setText(QStringLiteral("你好"));
  bool sentDuringThePass = false;
  // A zero timer fires at the next turn of the event loop, and the first one to come is inside
  // Button1Click below.
  QTimer::singleShot(0, [&] {
    red.on();
    sentDuringThePass = true;
  });
  blue.window->Button1Click();
  // No event loop runs between the click's return and this check, so a true flag proves that red
  // sent its line while the pass was still going on.
  ASSERT_TRUE(sentDuringThePass);
  EXPECT_FALSE(blue.memoHas("对方来信: 你好"));
  EXPECT_TRUE(waitFor([&] { return blue.memoHas("对方来信: 你好"); }));
}

TEST_F(ConnectionTest, StateThreeClosesTheClientThenTheServer) {
  // One machine with both sockets open: its client connects to its own server.
  Machine both(Opponent::NetworkFirstMover, freePort(), "双");
  both.address()->setText(QStringLiteral("127.0.0.1"));
  // A first mover starts at 1; from 0 this one window can open its server, step to 1 and connect
  // to itself, then step twice to 3.
  both.window->state().netButtonState = 0;
  both.on();
  both.net();
  both.on();
  ASSERT_TRUE(waitFor([&] { return both.memoHas("连接上对方!"); }));
  both.net();
  both.net();
  EXPECT_TRUE(both.memoHas("按on可退出!"));
  both.on();
  const QStringList memo = both.memo();
  const qsizetype client = memo.indexOf("我方退出发信 !"), server = memo.indexOf("我方退出接收 !");
  ASSERT_GE(client, 0);
  // Adjacent lines prove the order. A missing server line gives -1, which cannot equal client + 1
  // once client is at least 0.
  EXPECT_EQ(server, client + 1);
  EXPECT_FALSE(both.window->link().serverActive());
  EXPECT_FALSE(both.window->link().clientActive());
}

TEST_F(ConnectionTest, ClosingAWindowIsSeenOnTheOtherSide) {
  connectBoth();
  blue.window->close();
  EXPECT_TRUE(waitFor([&] { return red.memoHas("公告:一朋友走了!"); }));
  blue.window->show();  // a new game, unconnected
  blue.address()->setText(QStringLiteral("127.0.0.1"));
  blue.on();
  // Red's window stayed open, so its memo still holds the first arrival and the second makes two.
  ASSERT_TRUE(waitFor([&] { return red.memo().count("公告:来一朋友!") == 2; }));  // the next one may join
  red.window->close();
  EXPECT_TRUE(waitFor([&] { return blue.memoHas("断开连接!"); }));
}

TEST_F(ConnectionTest, StrayKeysKeepTheGameAndTheConnection) {
  connectBoth();
  // Passing the turn puts a game under way, so the keys below are pressed during play and not just
  // after connecting.
  blue.window->pass();
  ASSERT_TRUE(waitFor([&] { return red.window->windowTitle().contains("该你红方走棋"); })) << "blue's turn did not reach red";
  for (Machine* machine : {&red, &blue}) {
    // focusWidget() is null when nothing in the window has focus; the keys then go to the window
    // itself.
    QWidget* focus = machine->window->focusWidget() ? machine->window->focusWidget() : machine->window.get();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) QTest::keyClick(focus, key);
    QTest::keyClick(machine->window.get(), Qt::Key_Escape);
  }
  // The checks below look for things that must not happen, so a disconnect gets time to show up
  // first.
  QTest::qWait(50);
  for (Machine* machine : {&red, &blue}) {
    EXPECT_TRUE(machine->window->isVisible());
    EXPECT_TRUE(machine->window->link().isConnected());
  }
  EXPECT_FALSE(red.memoHas("公告:一朋友走了!"));
  EXPECT_FALSE(blue.memoHas("断开连接!"));
}

TEST_F(ConnectionTest, AThirdPartyIsTurnedAwayUnread) {
  connectBoth();
  QTcpSocket stranger;
  stranger.connectToHost(QHostAddress::LocalHost, port);
  // The system completes the handshake for a listening port by itself, so this succeeds even
  // though red turns the connection away later.
  ASSERT_TRUE(stranger.waitForConnected(2000));
  // The leading "c" marks a chat message, so reading these bytes would put a chat line in red's
  // memo.
  stranger.write("cI am not your opponent");
  stranger.flush();
  EXPECT_TRUE(waitFor([&] { return red.memoHas("公告:已有对手，另一连接被拒绝"); }));
  EXPECT_TRUE(waitFor([&] { return stranger.state() == QAbstractSocket::UnconnectedState; }));
  QTest::qWait(50);
  for (const QString& line : red.memo()) EXPECT_FALSE(line.startsWith("对方来信")) << line.toStdString();
  EXPECT_TRUE(red.window->link().isConnected());  // the game's peer is still there
}

TEST_F(ConnectionTest, ARefusedConnectionOrABadAddressIsReported) {
  blue.on();  // nobody listens yet
  EXPECT_TRUE(waitFor([&] { return !blue.notices.errors.isEmpty(); }));
  EXPECT_FALSE(blue.memoHas("连接上对方!"));
  Machine other(Opponent::NetworkFirstMover, port, "乙");
  other.address()->setText(QStringLiteral("localhost"));
  other.on();
  // Checked without waiting: a malformed address is reported within on() itself, unlike the
  // refused connection above, which arrives through the event loop.
  ASSERT_EQ(other.notices.errors.size(), 1);
  EXPECT_TRUE(other.notices.errors[0].contains("localhost"));
}

TEST_F(ConnectionTest, APortInUseIsReported) {
  QTcpServer squatter;
  // Takes the port before red does, which works because the fixture has not yet listened on it.
  ASSERT_TRUE(squatter.listen(QHostAddress::AnyIPv4, port));
  red.on();
  ASSERT_EQ(red.notices.errors.size(), 1);
  EXPECT_TRUE(red.notices.errors[0].contains(QStringLiteral("端口 %1 已被别的程序占用").arg(port))) << red.notices.errors[0].toStdString();
  EXPECT_FALSE(red.memoHas(QStringLiteral("打开接收") + red.window->state().creationTime));
}

TEST(Chat, AgainstTheComputerTheLineIsNotSentButTheNoticeShows) {
  Machine alone(Opponent::Computer, freePort(), "电闪雷鸣");
  alone.net();
  alone.net();
  alone.address()->setText(QStringLiteral("hello"));
  alone.on();
  EXPECT_TRUE(alone.memoHas("电闪雷鸣: 送信给对方!"));
  EXPECT_TRUE(alone.notices.errors.isEmpty());
}

TEST(Chat, TheSecondMoverWithoutAPeerKeepsTheLine) {
  Machine red(Opponent::NetworkSecondMover, freePort(), "红");
  red.net();
  red.net();
  red.address()->setText(QStringLiteral("anyone?"));
  red.on();
  // Unlike the game against the computer, a failed send here gives an error and leaves the text in
  // the box, so the player can send it again.
  EXPECT_EQ(red.notices.errors.size(), 1);
  EXPECT_EQ(red.address()->text(), QStringLiteral("anyone?"));
  EXPECT_FALSE(red.memoHas("红: 送信给对方!"));
}

TEST(Chat, ALongLineIsCutAt198BytesBetweenCharacters) {
  // The limit of 198 covers the text alone; the type byte "c" comes on top, 199 bytes in all.
  EXPECT_EQ(chatMessage(QString(300, 'x')), "c" + QByteArray(198, 'x'));
  const QByteArray cut = chatMessage(QStringLiteral("a") + QString(150, QChar(0x4e2d)));  // 中: two bytes each
  EXPECT_EQ(cut.size(), 1 + 197);  // "a" and 98 whole characters; a 99th would need byte 199
  // mid(1) skips the type byte. Decoding the rest back to whole characters shows that the cut did
  // not split a two-byte pair.
  EXPECT_EQ(fromCp936(cut.mid(1)), QStringLiteral("a") + QString(98, QChar(0x4e2d)));
  EXPECT_EQ(chatMessage(QStringLiteral("你好")), "c" + cp936("你好"));
}

}  // namespace
}  // namespace cizhen
