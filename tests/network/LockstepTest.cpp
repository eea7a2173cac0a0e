// Two battles in one process, the first mover (blue) and the second mover (red), joined by real
// sockets on 127.0.0.1, play turn after turn with random legal clicks, purchases and quiz
// promotions. After every turn end that arrives, both machines must see the same board.

#include <gtest/gtest.h>

#include <QDir>
#include <QTcpServer>
#include <QTest>

#include "battle/BattleContext.h"
#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/BoardPictures.h"
#include "battle/MapLayout.h"
#include "battle/NewGame.h"
#include "battle/ReceivedTurn.h"
#include "battle/TurnEnd.h"
#include "network/MessageAssembler.h"
#include "network/MessageReceiver.h"
#include "network/MessageSender.h"
#include "network/tcp/TcpLink.h"
#include "platform/Canvas.h"
#include "platform/DataFiles.h"
#include "support/NetworkTesting.h"
#include "support/TestDoubles.h"
#include "tools/scenario/ScriptedPlayer.h"
#include "vocabulary/Quiz.h"
#include "vocabulary/WordFileImport.h"

namespace cizhen {
namespace {

using testing::freePort;
using testing::waitFor;

struct NoPage final : QuizPage {
  void clear() override {}
  void append(const QByteArray&) override {}
};

// The quiz as a scripted player answers it: right about half of the time.
struct ScriptedQuiz final : QuizLink {
  Quiz* quiz = nullptr;
  ScriptedPlayer* player = nullptr;
  Opponent mode = Opponent::Computer;
  int promotions = 0;
  void showQuiz() override {
    quiz->openQuiz(mode);
    quiz->answer(player->draw() % 2 ? quiz->rightChoice : quiz->rightChoice % 4 + 1);
    promotions += quiz->promotedSlot > 0;
  }
  int promotedSlot() const override { return quiz->promotedSlot; }
  void clearPromotedSlot() override { quiz->promotedSlot = 0; }
};

struct Machine {
  Machine(Opponent mode, quint16 port, const WordTable& table, std::uint32_t seed)
      : words(table), random(seed), player(localSide(mode), seed * 7 + 1) {
    link = std::make_unique<TcpLink>(port, notices,
                                     TcpLink::Events{[this](const QString& line) { hooks.appendNotice(line); },
                                                     [this](const QByteArray& bytes, bool fromServerPeer) {
                                                       ReceivedTurn turn(battle, fromServerPeer ? Side::Blue : Side::Red);
                                                       receiveBytes(assembler, bytes, turn);
                                                     },
                                                     [this](bool) { assembler = MessageAssembler(); }});
    sender = std::make_unique<MessageSender>(*link);
    quizLink.quiz = &quiz;
    quizLink.player = &player;
    quizLink.mode = mode;
    startNewGame(battle, mode);
    link->setPeerSocket(peerSocketFor(mode));
    layMap(state, random);  // as before the first paint (random towns on the first mover only)
  }

  const WordTable& words;
  BattleState state;
  Canvas canvas = Canvas::blind();
  testing::RecordingSoundPlayer sound;
  testing::RecordingPause pause;
  testing::RecordingNotices notices;
  SeededRandom random;
  testing::RecordingHooks hooks;
  BoardPictures pictures;
  BattleContext battle{state, canvas, pictures, sound, pause, random, words, hooks};
  MessageAssembler assembler;
  std::unique_ptr<TcpLink> link;
  std::unique_ptr<MessageSender> sender;
  ScriptedPlayer player;
  NoPage page;
  Quiz quiz{{words, state, random, pause, page}};
  ScriptedQuiz quizLink;
  TurnEndLinks links() { return {*sender, quizLink}; }
};

// What both players see of the board: sites, units, and the units' words, cells, grades,
// levels and health. (Rest turns are each machine's own count and not compared.)
QString boardDifference(const BattleState& a, const BattleState& b) {
  if (a.siteGrid != b.siteGrid) return QStringLiteral("siteGrid");
  if (a.unitGrid != b.unitGrid) return QStringLiteral("unitGrid");
  for (Side side : {Side::Red, Side::Blue}) {
    const UnitRoster &x = a.roster(side), &y = b.roster(side);
    for (int slot = 0; slot < x.capacity; ++slot) {
      const bool same = x.wordIndex[slot] == y.wordIndex[slot] && x.column[slot] == y.column[slot] && x.row[slot] == y.row[slot] &&
                        gradeOf(x.rank[slot]) == gradeOf(y.rank[slot]) && levelOf(x.rank[slot]) == levelOf(y.rank[slot]) &&
                        x.health[slot] == y.health[slot];
      if (!same) return QStringLiteral("%1 slot %2").arg(side == Side::Red ? "red" : "blue").arg(slot);
    }
  }
  return {};
}

// Both machines import the same list, as two players agree on one.
struct LockstepCase {
  std::uint32_t seed;
  const char* wordFile;
  // Before the game starts, blue sends half a message and drops the connection, then makes it
  // again: what the first connection left half-sent must not spoil the game.
  bool reconnect = false;
};
void PrintTo(const LockstepCase& c, std::ostream* out) { *out << c.seed << " " << c.wordFile << (c.reconnect ? " reconnect" : ""); }

WordTable importedWords(const QString& path) {
  WordTable table;
  EXPECT_TRUE(importWordFile(path, {}, table, QDir::temp()).has_value()) << path.toStdString();
  return table;
}

class LockstepTest : public ::testing::TestWithParam<LockstepCase> {};

TEST_P(LockstepTest, BothMachinesSeeTheSameBoardAfterEveryTurn) {
  const quint16 port = freePort();
  const std::uint32_t seed = GetParam().seed;
  const QString file = QString::fromUtf8(GetParam().wordFile);
  const WordTable words = importedWords(file.startsWith('/') ? file : QDir(dataDirectory()).filePath(file));
  Machine blue(Opponent::NetworkFirstMover, port, words, seed), red(Opponent::NetworkSecondMover, port, words, seed + 1000);
  ASSERT_TRUE(red.link->openServer());
  blue.link->connectClient(QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(waitFor([&] { return blue.link->isConnected() && red.link->isConnected(); }));
  if (GetParam().reconnect) {
    blue.link->send(QByteArray("q\x06", 2));  // a map begun and never ended
    ASSERT_TRUE(waitFor([&] { return red.assembler.pending() == 2; })) << "the half message never arrived";
    blue.link->closeClient();
    ASSERT_TRUE(waitFor([&] { return !red.link->isConnected(); })) << "red never saw blue go";
    blue.link->connectClient(QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(waitFor([&] { return blue.link->isConnected() && red.link->isConnected(); })) << "no second connection";
  }

  int turns = 0, fights = 0;
  for (; turns < 300; ++turns) {
    Machine& mover = turns % 2 == 0 ? blue : red;
    Machine& other = turns % 2 == 0 ? red : blue;
    ASSERT_FALSE(mover.state.waitingForOpponent) << "turn " << turns;
    const int soundsBefore = static_cast<int>(mover.sound.played.size());
    mover.player.playTurn(mover.battle);
    fights += mover.sound.played.mid(soundsBefore).count("white4.wav") > 0;
    TurnEndLinks links = mover.links();
    passTurn(mover.battle, links);
    ASSERT_TRUE(waitFor([&] { return !other.state.waitingForOpponent; })) << "turn " << turns << " never arrived";
    const QString difference = boardDifference(blue.state, red.state);
    ASSERT_TRUE(difference.isEmpty()) << "seed " << seed << ", turn " << turns << ": the boards differ in " << difference.toStdString();
    for (const QString& line : blue.hooks.notices + red.hooks.notices)
      ASSERT_FALSE(line.startsWith("丢弃") || line.startsWith("拒绝")) << line.toStdString();
    if (blue.state.result.over() || red.state.result.over()) break;
  }
  // The game got somewhere: fights were replayed and promotions travelled.
  EXPECT_GT(turns, 10);
  EXPECT_GT(fights, 0);
  EXPECT_GT(blue.quizLink.promotions + red.quizLink.promotions, 0);
  std::printf("seed %u: %d turns, %d with fights, %d promotions\n", seed, turns, fights,
              blue.quizLink.promotions + red.quizLink.promotions);
}

// The last case has ten words: the quiz then draws from those ten alone, on each machine from
// its own random numbers, and the boards must still agree.
INSTANTIATE_TEST_SUITE_P(Network, LockstepTest,
                         ::testing::Values(LockstepCase{1, "words/common-a.txt"}, LockstepCase{2, "words/common-a.txt"},
                                           LockstepCase{3, "words/common-a.txt"}, LockstepCase{4, "words/common-a.txt"},
                                           LockstepCase{5, CIZHEN_TEST_FIXTURES "/words/ten.txt"},
                                           LockstepCase{6, "words/common-a.txt", true}));

}  // namespace
}  // namespace cizhen
