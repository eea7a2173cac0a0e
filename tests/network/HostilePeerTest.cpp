// The connection against real networks and hostile peers, over 127.0.0.1: half messages left by
// a peer that went away, one message per read on the wire, strangers by the game's mode, a
// flood, a peer that leaves in the middle of a game, addresses with leading zeros.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "battle/BoardGeometry.h"
#include "battle/GameOptions.h"
#include "battle/WordTable.h"
#include "network/BattleMessages.h"
#include "network/MessageAssembler.h"
#include "network/tcp/SocketErrors.h"
#include "network/tcp/TcpLink.h"
#include "support/NetworkTesting.h"
#include "support/TestDoubles.h"
#include "windows/BattleWindow.h"

namespace cizhen {
namespace {

using testing::freePort;

// Polls the event loop until `done` holds, for at most `seconds`.
template <class Condition>
bool waitLong(Condition done, int seconds = 30) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done() && std::chrono::steady_clock::now() < deadline) QTest::qWait(10);
  return done();
}

struct Machine {
  Machine(Opponent mode, quint16 port) {
    options.opponentChoice = mode;
    for (int slot = 0; slot < WordTable::kSlots; ++slot) {
      words.word[slot] = "word" + QByteArray::number(slot);
      words.wordLength[slot] = 5;
      words.meaning[slot] = "n. x";
    }
    window = std::make_unique<BattleWindow>(BattleWindowServices{sound, random, words, options, notices, [] { return QString(); }, port});
    window->show();
    QTest::qWait(10);
  }
  QStringList memo() const { return window->memo()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
  bool memoHas(const QString& line) const { return memo().contains(line); }
  int memoCount(const QString& prefix) const {
    return int(memo().filter(QRegularExpression("^" + QRegularExpression::escape(prefix))).size());
  }
  void net() { window->chooseNetAction(); }
  void on() { window->runChosenNetAction(); }
  void setAddress(const QString& text) { window->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(text); }
  BattleState& state() { return window->state(); }

  GameOptions options;
  testing::RecordingSoundPlayer sound;
  testing::RecordingNotices notices;
  SeededRandom random{1};
  WordTable words;
  std::unique_ptr<BattleWindow> window;
};

// A client of our own, as a stranger or a hostile peer would be.
std::unique_ptr<QTcpSocket> rawClient(quint16 port) {
  auto socket = std::make_unique<QTcpSocket>();
  socket->connectToHost(QHostAddress::LocalHost, port);
  EXPECT_TRUE(socket->waitForConnected(5000)) << "no connection to port " << port;
  return socket;
}

// A game under way between two windows: red listens, blue connects to it, and blue's first pass
// reaches red.
void connectAndPlayBluesPass(Machine& red, Machine& blue) {
  blue.setAddress(QStringLiteral("127.0.0.1"));
  red.on();
  blue.on();
  ASSERT_TRUE(waitLong([&] { return blue.window->link().isConnected() && red.memoHas("公告:来一朋友!"); }));
  blue.window->pass();
  ASSERT_TRUE(waitLong([&] { return red.window->windowTitle().contains("该你红方走棋"); })) << "blue's turn did not reach red";
}

void sendRaw(QTcpSocket& socket, const QByteArray& bytes) {
  socket.write(bytes);
  socket.flush();
}

TEST(HostilePeer, HalfAMessageLeftByAPeerThatWentAwaySpoilsNothing) {
  const quint16 port = freePort();
  Machine red(Opponent::NetworkSecondMover, port);
  red.on();
  {
    auto first = rawClient(port);
    ASSERT_TRUE(waitLong([&] { return red.memoHas("公告:来一朋友!"); }));
    sendRaw(*first, QByteArray("q\x06", 2));  // a map begun, never ended
    QTest::qWait(100);
    first->disconnectFromHost();
    ASSERT_TRUE(waitLong([&] { return red.memoHas("公告:一朋友走了!"); }));
  }
  auto second = rawClient(port);
  ASSERT_TRUE(waitLong([&] { return red.memo().count("公告:来一朋友!") == 2; }));
  sendRaw(*second, QByteArray("q\x06\x07\x06\x04", 5));  // a town of code 1 at column 1, row 2
  ASSERT_TRUE(waitLong([&] { return red.state().siteGrid[2][1] == 1; })) << "the second peer's map was lost";
  EXPECT_EQ(red.memoCount("丢弃"), 0);
}

// A raw server that plays the second mover and keeps what each read of its socket returned.
class RecordingPeer {
 public:
  RecordingPeer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(listener_, 1), 0);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    reader_ = std::thread([this] { readAll(); });
  }
  ~RecordingPeer() {
    stop_ = true;
    reader_.join();
    close(listener_);
  }
  quint16 port() const { return port_; }
  // The reads so far; safe once `finished` says so.
  bool finished() const { return finished_; }
  const std::vector<QByteArray>& reads() const { return reads_; }

 private:
  void readAll() {
    timeval wait{0, 100000};
    setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    int connection = -1;
    for (int i = 0; i < 300 && connection < 0 && !stop_; ++i) connection = accept(listener_, nullptr, nullptr);
    if (connection >= 0) {
      setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
      char buffer[1000];
      // Until the turn end, the last message of a pass, has come; at most 30 s.
      for (int i = 0; i < 300 && !stop_; ++i) {
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) continue;
        reads_.emplace_back(buffer, static_cast<qsizetype>(got));
        if (buffer[0] == 'g') break;
      }
      close(connection);
    }
    finished_ = true;
  }

  int listener_ = -1;
  quint16 port_ = 0;
  std::thread reader_;
  std::vector<QByteArray> reads_;
  std::atomic<bool> stop_{false}, finished_{false};
};

TEST(HostilePeer, APassLeavesOneMessagePerRead) {
  RecordingPeer peer;
  Machine blue(Opponent::NetworkFirstMover, peer.port());
  blue.setAddress(QStringLiteral("127.0.0.1"));
  blue.on();
  ASSERT_TRUE(waitLong([&] { return blue.window->link().isConnected(); })) << "blue never connected";
  blue.state().blueGold = 20;  // enough for a new unit, so that the pass sends all four kinds
  blue.window->pass();
  ASSERT_TRUE(waitLong([&] { return peer.finished(); })) << "the pass never reached the peer";
  std::vector<char> types;
  for (const QByteArray& read : peer.reads()) {
    // Each read is one whole message, with nothing before or after it.
    MessageAssembler alone;
    alone.append(read);
    const auto message = alone.next();
    ASSERT_TRUE(message) << "a read that is no whole message: " << read.toHex(' ').toStdString();
    EXPECT_EQ(*message, read) << "more than one message in a read: " << read.toHex(' ').toStdString();
    types.push_back(read[0]);
  }
  EXPECT_EQ(types, (std::vector<char>{'q', 'a', 'm', 'g'}));
}

TEST(HostilePeer, AgainstTheComputerOnOpensNothing) {
  const quint16 port = freePort();
  Machine alone(Opponent::Computer, port);
  alone.on();  // the first press would open the server
  alone.net();
  alone.on();  // the next one would connect
  EXPECT_FALSE(alone.window->link().serverActive());
  EXPECT_FALSE(alone.window->link().clientActive());
  EXPECT_EQ(alone.memoCount("和电脑下棋，不用连接"), 2);
  QTcpServer probe;
  EXPECT_TRUE(probe.listen(QHostAddress::AnyIPv4, port)) << "the game holds the port";
}

// Strangers on the socket the game's mode does not play on: the first mover's own server, the
// second mover's client. Their clicks and turn ends change nothing.
TEST(HostilePeer, AStrangerOnTheOtherSocketChangesNoBoard) {
  const QByteArray attack = QByteArray("a\x09\x0a\x12\x0a\x11", 6) + QByteArray("m\x05\x05", 3) + QByteArray("g\x9b\x05\x07", 4);
  {
    const quint16 port = freePort();
    Machine blue(Opponent::NetworkFirstMover, port);
    for (int i = 0; i < 3; ++i) blue.net();  // around to "按on可接收!"
    blue.on();
    ASSERT_TRUE(blue.window->link().serverActive());
    const auto before = blue.state().unitGrid;
    auto stranger = rawClient(port);
    sendRaw(*stranger, attack);
    QTest::qWait(300);
    EXPECT_EQ(blue.state().unitGrid, before);
    EXPECT_NE(blue.state().redGold, 150);
    EXPECT_EQ(blue.memoCount("sendt="), 0);
  }
  {
    QTcpServer strangerServer;
    ASSERT_TRUE(strangerServer.listen(QHostAddress::LocalHost, 0));
    Machine red(Opponent::NetworkSecondMover, strangerServer.serverPort());
    red.state().netButtonState = 1;  // "on" connects the client, to the stranger
    red.setAddress(QStringLiteral("127.0.0.1"));
    red.on();
    ASSERT_TRUE(waitLong([&] { return strangerServer.hasPendingConnections(); })) << "red's client never reached the stranger";
    QTcpSocket* accepted = strangerServer.nextPendingConnection();
    ASSERT_NE(accepted, nullptr);
    const auto before = red.state().unitGrid;
    accepted->write(attack);
    accepted->flush();
    QTest::qWait(300);
    EXPECT_EQ(red.state().unitGrid, before);
    EXPECT_NE(red.state().blueGold, 150);
    EXPECT_EQ(red.memoCount("sendt="), 0);
  }
}

TEST(HostilePeer, AFloodIsReadInChunksWithOneNoticePerReadAndStrangersAreStillTurnedAway) {
  const quint16 port = freePort();
  Machine red(Opponent::NetworkSecondMover, port);
  red.on();
  auto flooder = rawClient(port);
  ASSERT_TRUE(waitLong([&] { return red.memoHas("公告:来一朋友!"); }));
  sendRaw(*flooder, "c" + QByteArray(200000, 'a'));
  auto stranger = rawClient(port);
  EXPECT_TRUE(waitLong([&] { return stranger->state() == QAbstractSocket::UnconnectedState; }))
      << "the stranger was not turned away during the flood";
  // Everything is read in the end; the text box keeps a bounded number of lines.
  ASSERT_TRUE(waitLong([&] { return red.memoCount("丢弃") >= 200000 / int(TcpLink::kReadChunk) - 1; }))
      << "the flood was not read through: " << red.memoCount("丢弃") << " notices";
  QTest::qWait(200);
  EXPECT_LE(red.memoCount("丢弃"), 200000 / int(TcpLink::kReadChunk) + 2) << "more than one notice for a read";
  EXPECT_LE(red.window->memo()->document()->blockCount(), 200);
  EXPECT_EQ(red.memoCount("对方来信: "), 1);  // the chat line of the first read
  EXPECT_TRUE(red.window->link().isConnected());
}

TEST(HostilePeer, APeerThatLeavesAGameUnderWayEndsItAndNobodyTakesItsPlace) {
  const quint16 port = freePort();
  Machine red(Opponent::NetworkSecondMover, port), blue(Opponent::NetworkFirstMover, port);
  ASSERT_NO_FATAL_FAILURE(connectAndPlayBluesPass(red, blue));
  blue.window->link().closeClient();
  ASSERT_TRUE(waitLong([&] { return red.memoHas("对方已离开，本局不能再下"); }));
  EXPECT_TRUE(red.window->windowTitle().contains(QStringLiteral("File → 新的游戏"))) << red.window->windowTitle().toStdString();
  // Whoever comes next is not the opponent of this game, on either side.
  auto newcomer = rawClient(port);
  EXPECT_TRUE(waitLong([&] { return red.memoHas("公告:这局的对方已离开，新的连接被拒绝"); }));
  EXPECT_TRUE(waitLong([&] { return newcomer->state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_FALSE(red.window->link().isConnected());
  blue.on();
  EXPECT_TRUE(blue.memoHas("这局的对方已离开，请开新的一局"));
  EXPECT_FALSE(blue.window->link().clientActive());
  // A new game takes peers again.
  red.window->close();
  red.window->show();
  red.on();
  EXPECT_TRUE(red.window->link().takingPeers());
}

// A blue unit beside a red one on red's board, as after a few turns of a game.
void placeFacingUnits(BattleState& s) {
  for (Side side : {Side::Red, Side::Blue}) {
    UnitRoster& roster = s.roster(side);
    const int row = side == Side::Red ? 6 : 7;
    roster.wordIndex[0] = 1;
    roster.column[0] = 5;
    roster.row[0] = row;
    roster.health[0] = 100.0f;
    roster.rank[0] = 0;
    s.unitGrid[row][5] = unitCode(side, 0, 0);
  }
}

// The move message of blue selecting its unit at (5, 7) and attacking the red one at (5, 6).
const QByteArray kBlueAttack("a\x0b\x0a\x0c\x0a\x0b", 6);

// The peer attacks and goes at once: the fight is replayed while its socket closes. Run it
// under AddressSanitizer to see the socket used after it is gone.
TEST(HostilePeer, APeerThatAttacksAndLeavesAtOnceLeavesAUsableWindow) {
  for (int run = 0; run < 3; ++run) {
    const quint16 port = freePort();
    Machine red(Opponent::NetworkSecondMover, port);
    red.on();
    auto peer = rawClient(port);
    ASSERT_TRUE(waitLong([&] { return red.memoHas("公告:来一朋友!"); }));
    placeFacingUnits(red.state());
    sendRaw(*peer, kBlueAttack);
    peer->abort();
    ASSERT_TRUE(waitLong([&] { return red.memoHas("公告:一朋友走了!"); })) << "red never saw the peer go";
    EXPECT_TRUE(waitLong([&] { return red.memoCount("sendt=") == 1; })) << "the attack was not replayed";
    EXPECT_FALSE(red.window->link().isConnected());
    red.window->pass();  // the window still answers
  }
}

// The longest time the event loop went without a turn while `work` ran: how long the window
// stayed frozen.
template <class Work>
qint64 longestFreezeMs(Work work) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = 0, longest = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    longest = std::max(longest, clock.elapsed() - last);
    last = clock.elapsed();
  });
  tick.start(1);
  work();
  return longest;
}

// The select and the deselect of blue's unit at (5, 7), 22 times: a move message of 44 clicks
// that each do something, 90 bytes long.
QByteArray selectAndDeselectMove() {
  QByteArray move("a");
  move += char(kLongestMoveMessage + kOffset);
  for (int click = 0; click < 44; ++click) move += QByteArray("\x0a\x0c", 2);
  return move;
}

// A peer sends far more than one pass: ten thousand valid moves at once. The first is replayed,
// the second refused, the peer cut off; the rest is never replayed.
TEST(HostilePeer, APeerSendingMoreThanOnePassIsRefusedAndCutOff) {
  const quint16 port = freePort();
  Machine red(Opponent::NetworkSecondMover, port);
  red.on();
  auto peer = rawClient(port);
  ASSERT_TRUE(waitLong([&] { return red.memoHas("公告:来一朋友!"); }));
  placeFacingUnits(red.state());
  const QByteArray move = selectAndDeselectMove();
  ASSERT_EQ(move.size(), 90);
  QByteArray burst;
  for (int i = 0; i < 10000; ++i) burst += move;
  const qint64 frozen = longestFreezeMs([&] {
    sendRaw(*peer, burst);
    EXPECT_TRUE(waitLong([&] { return red.memoHas("对方的消息不合规则，已断开连接"); })) << "the burst was not refused";
  });
  std::printf("10,000 moves in one burst: the window froze for at most %lld ms\n", static_cast<long long>(frozen));
  EXPECT_TRUE(red.memoHas("拒绝对方的走棋: 一回合只有一次走棋"));
  EXPECT_EQ(red.memoCount("sendt="), 1);
  EXPECT_TRUE(waitLong([&] { return peer->state() == QAbstractSocket::UnconnectedState; })) << "the peer was not cut off";
  EXPECT_FALSE(red.window->link().isConnected());
  EXPECT_EQ(red.state().unitAt({5, 7}), unitCode(Side::Blue, 0, 0));
}

// A peer that never stops sending rubbish keeps the player's clicks out no longer than a read:
// a press made during the flood is answered during the flood.
TEST(HostilePeer, AFloodDoesNotKeepThePlayerOut) {
  const quint16 port = freePort();
  Machine red(Opponent::NetworkSecondMover, port);
  red.on();
  std::atomic<bool> stop{false};
  std::thread flooder([&] {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
    timeval wait{0, 100000};  // a full socket does not keep the flooder from seeing "stop"
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    QByteArray rubbish;
    for (int i = 0; i < 32768; ++i) rubbish += QByteArray("a\x60", 2);  // moves of an impossible length
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!stop && std::chrono::steady_clock::now() < deadline) send(connection, rubbish.constData(), rubbish.size(), MSG_NOSIGNAL);
    close(connection);
  });
  ASSERT_TRUE(waitLong([&] { return red.memoCount("丢弃") > 20; })) << "the flood was not read";
  const QPoint cell(cellX(5) + 10, cellY(9) + 10);
  QWidget* board = red.window->childAt(cell);
  ASSERT_NE(board, nullptr);
  const qint64 frozen = longestFreezeMs([&] {
    QCoreApplication::postEvent(board, new QMouseEvent(QEvent::MouseButtonPress, QPointF(board->mapFrom(red.window.get(), cell)),
                                                       QPointF(board->mapToGlobal(board->mapFrom(red.window.get(), cell))), Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier));
    EXPECT_TRUE(waitLong([&] { return red.memoHas("等待对方先走"); }, 10)) << "the press was lost in the flood";
  });
  std::printf("steady flood: the window froze for at most %lld ms\n", static_cast<long long>(frozen));
  stop = true;
  flooder.join();
}

// Blue leaves while red answers the quiz, in the middle of red's pass: the pass ends with the
// caption saying so, not waiting for a peer who is gone.
TEST(HostilePeer, APeerThatLeavesDuringTheQuizLeavesNoWaitingCaption) {
  const quint16 port = freePort();
  Machine red(Opponent::NetworkSecondMover, port), blue(Opponent::NetworkFirstMover, port);
  ASSERT_NO_FATAL_FAILURE(connectAndPlayBluesPass(red, blue));
  struct LeavingQuiz final : QuizLink {
    Machine* red = nullptr;
    Machine* blue = nullptr;
    bool shown = false;
    void showQuiz() override {
      shown = true;
      blue->window->link().closeClient();
      EXPECT_TRUE(waitLong([&] { return red->memoHas("对方已离开，本局不能再下"); }));
    }
    int promotedSlot() const override { return 0; }
    void clearPromotedSlot() override {}
  } quiz;
  quiz.red = &red;
  quiz.blue = &blue;
  red.window->setQuiz(quiz);
  red.state().passCount = 4;  // the quiz opens from the fifth pass on
  placeFacingUnits(red.state());
  red.window->pass();
  EXPECT_TRUE(quiz.shown);
  EXPECT_TRUE(red.window->windowTitle().contains(QStringLiteral("对方已离开"))) << red.window->windowTitle().toStdString();
  EXPECT_FALSE(red.window->windowTitle().contains(QStringLiteral("等待")));
}

// Connecting before the other player has pressed "on", the player is told in Chinese what to do.
TEST(HostilePeer, ARefusedConnectionIsExplainedInChinese) {
  Machine blue(Opponent::NetworkFirstMover, freePort());  // nobody listens on it
  blue.setAddress(QStringLiteral("127.0.0.1"));
  blue.on();
  ASSERT_TRUE(waitLong([&] { return !blue.notices.errors.isEmpty(); })) << "no error for a refused connection";
  EXPECT_TRUE(blue.notices.errors[0].contains(QStringLiteral("对方还没有按 on"))) << blue.notices.errors[0].toStdString();
  const struct {
    QAbstractSocket::SocketError error;
    const char* says;
  } cases[] = {{QAbstractSocket::ConnectionRefusedError, "对方还没有按 on"},
               {QAbstractSocket::NetworkError, "地址不通"},
               {QAbstractSocket::HostNotFoundError, "地址不通"},
               {QAbstractSocket::SocketTimeoutError, "地址不通"},
               {QAbstractSocket::AddressInUseError, "端口已被别的程序占用"},
               {QAbstractSocket::UnknownSocketError, "网络出错"}};
  for (const auto& c : cases) {
    const QString notice = socketErrorNotice(c.error);
    EXPECT_TRUE(notice.contains(QString::fromUtf8(c.says))) << notice.toStdString();
    EXPECT_FALSE(notice.contains(QRegularExpression("[A-Za-z]{3,}"))) << "English in " << notice.toStdString();
  }
}

// Every game starts with an empty text box: the last game's lines stay with the last game.
TEST(HostilePeer, EachGameStartsWithAnEmptyTextBox) {
  Machine alone(Opponent::Computer, freePort());
  alone.on();
  ASSERT_TRUE(alone.memoHas("和电脑下棋，不用连接"));
  alone.window->close();
  alone.window->show();
  EXPECT_FALSE(alone.memoHas("和电脑下棋，不用连接"));
}

struct AddressCase {
  const char* text;
  const char* notice;  // part of the error box's text; empty: a connection is tried
};

TEST(HostilePeer, AddressesWithLeadingZerosOrOtherFormsAreRefused) {
  const AddressCase cases[] = {{"192.168.001.010", "不能以 0 开头"},
                               {"010.0.0.1", "不能以 0 开头"},
                               {"1.2.3.00", "不能以 0 开头"},
                               {"256.1.1.1", "不是 IPv4 地址"},
                               {"localhost", "不是 IPv4 地址"},
                               {"1.2.3", "不是 IPv4 地址"},
                               {"127.0.0.1", ""},
                               {"10.0.0.0", ""}};
  for (const AddressCase& c : cases) {
    Machine blue(Opponent::NetworkFirstMover, freePort());
    blue.setAddress(QString::fromUtf8(c.text));
    blue.on();
    if (*c.notice == 0) {
      EXPECT_TRUE(blue.window->link().clientActive() || !blue.notices.errors.isEmpty()) << c.text;
      for (const QString& error : blue.notices.errors) EXPECT_FALSE(error.contains(QStringLiteral("IPv4"))) << c.text;
    } else {
      ASSERT_EQ(blue.notices.errors.size(), 1) << c.text;
      EXPECT_TRUE(blue.notices.errors[0].contains(QString::fromUtf8(c.notice))) << c.text << ": " << blue.notices.errors[0].toStdString();
      EXPECT_FALSE(blue.window->link().clientActive()) << c.text;
    }
  }
}

}  // namespace
}  // namespace cizhen
