// "pass": the economy, the end of the game, the quiz's turn, and the hand-over of a network
// turn with its messages, through scenarios.

#include <gtest/gtest.h>

#include "battle/BattleContext.h"
#include "battle/BoardGeometry.h"
#include "battle/BoardPictures.h"
#include "battle/GameEnd.h"
#include "battle/MapLayout.h"
#include "battle/NewGame.h"
#include "battle/RefusalNotices.h"
#include "battle/TurnEnd.h"
#include "battle/WordTable.h"
#include "platform/Canvas.h"
#include "support/ScenarioText.h"
#include "support/TestDoubles.h"

namespace cizhen {
namespace {

using testing::lineStartingWith;
using testing::runScenario;

QStringList linesStartingWith(const QStringList& output, const QString& prefix) { return output.filter(QRegularExpression("^" + prefix)); }

// The blue machine's first turn end, which the red machine waits for: blue has 10 gold.
const QString kBlueHasMoved = QStringLiteral("receive 67 0f 05 07\n");

// Both sides keep a headquarters, so nobody loses while the economy is looked at.
const QString kBothAlive = QStringLiteral("site 5 0 1\nsite 5 14 33\n");

TEST(TurnEnd, FirstPassAgainstTheComputer) {
  const QStringList output = runScenario(kBothAlive + "word 0 cat n. 猫\nword 1 horse n. 马\ngold red 40\npass\n");
  EXPECT_TRUE(linesStartingWith(output, "send").isEmpty());
  EXPECT_EQ(lineStartingWith(output, "year"), "year=101 passCount=1");
  EXPECT_EQ(lineStartingWith(output, "cell 5 1 "), "cell 5 1 site=0 unit=61000");    // red's first unit, word 0
  EXPECT_EQ(lineStartingWith(output, "cell 5 13 "), "cell 5 13 site=0 unit=62000");  // blue's, word 0 too
  // Red paid 3 for "cat" and earned 1 from its headquarters; blue the same.
  EXPECT_EQ(lineStartingWith(output, "gold"), "gold red=38 blue=8");
  EXPECT_TRUE(output.contains("strip 160 红金:38 兵:0 蓝金:8 兵:0"));  // units carrying word 0 are not counted
  EXPECT_TRUE(output.contains("strip 580 公元 101"));
  EXPECT_TRUE(linesStartingWith(output, "banner").isEmpty());
}

TEST(TurnEnd, PriceIsTheWordLengthAtMostNine) {
  EXPECT_EQ(unitPrice(0), 0);
  EXPECT_EQ(unitPrice(5), 5);
  EXPECT_EQ(unitPrice(12), 9);
  const QStringList output =
      runScenario(kBothAlive + "word 4 responsible adj. 负责的\nnextword blue 4\nnextword red 9\ngold blue 9\ngold red 0\npass\n");
  EXPECT_EQ(lineStartingWith(output, "blue 0"), "blue 0 word=4 at 5 13 rank=0 health=100 actions=0");
  EXPECT_EQ(lineStartingWith(output, "red 0"), "red 0 word=9 at 5 1 rank=0 health=100 actions=0");  // an empty entry is free
  EXPECT_EQ(lineStartingWith(output, "gold"), "gold red=1 blue=1");
}

TEST(TurnEnd, AnOccupiedArsenalRaisesNothingAndKeepsTheWordForTheNextPass) {
  // Each arsenal holds a unit of the other side.
  const QStringList output = runScenario(kBothAlive +
                                         "word 0 cat n. 猫\nunit red 7 5 13 word=3\nunit blue 8 5 1 word=3\n"
                                         "nextword red 2\nnextword blue 4\npass\n");
  EXPECT_TRUE(lineStartingWith(output, "cell 5 1 ").endsWith("unit=62008"));
  EXPECT_TRUE(lineStartingWith(output, "cell 5 13 ").startsWith("cell 5 13 site=0 unit=61"));  // promoted, still there
  EXPECT_EQ(lineStartingWith(output, "red 0"), "");
  EXPECT_EQ(lineStartingWith(output, "blue 0"), "");
  EXPECT_EQ(lineStartingWith(output, "gold"), "gold red=11 blue=11");  // nothing paid
  EXPECT_EQ(lineStartingWith(output, "nextWord"), "nextWord red=2 blue=4");
  // An own unit blocks the arsenal just the same.
  const QStringList own = runScenario("mode 2\n" + kBlueHasMoved + kBothAlive + "unit red 3 5 1\nnextword red 6\npass\n");
  EXPECT_EQ(lineStartingWith(own, "nextWord"), "nextWord red=6 blue=0");
}

// A pass that brings the player no soldier says why, once, in the text box; the computer's
// side and the other machine's keep their reasons to themselves.
TEST(TurnEnd, APassWithoutANewSoldierSaysWhy) {
  struct Case {
    const char* name;
    QString setup;
    const char* notice;  // "" for none
  };
  const QString words = QStringLiteral("word 0 cat n. 猫\nword 4 responsible adj. 负责的\n");
  const Case cases[] = {
      {"bought", words + "nextword blue 0\n", ""},
      {"own_unit_on_the_arsenal", words + "unit blue 3 5 13 word=0\n", "兵工厂被占（蓝 cat 站在上面），这回合没有新兵"},
      {"enemy_unit_on_the_arsenal", words + "unit red 7 5 13 word=4\n", "兵工厂被占（红 responsible 站在上面），这回合没有新兵"},
      {"too_little_gold", words + "nextword blue 4\ngold blue 5\n", "金不够，这回合没有新兵（要 9 金，有 5）"},
      {"red_machine_own_arsenal", "mode 2\n" + kBlueHasMoved + words + "unit red 3 5 1 word=0\n",
       "兵工厂被占（红 cat 站在上面），这回合没有新兵"},
      {"blue_machine_red_arsenal_is_not_ours", "mode 1\n" + words + "unit blue 3 5 1 word=0\n", ""},
  };
  // Thirty soldiers are a full roster; too many to set up here.
  EXPECT_EQ(noNewUnitNotice({true, true, 3, 10}), QStringLiteral("兵已满，这回合没有新兵"));
  EXPECT_EQ(noNewUnitNotice({true, false, 3, 3}), QString());
  EXPECT_EQ(noNewUnitNotice({false, false, 3, 10}), QStringLiteral("兵工厂被占，这回合没有新兵"));  // a unit without a word
  for (const Case& c : cases) {
    const QStringList output = runScenario(kBothAlive + c.setup + "pass\n");
    const QStringList notices = linesStartingWith(output, "notice (兵|金)");
    if (*c.notice == '\0')
      EXPECT_TRUE(notices.isEmpty()) << c.name << ": " << notices.join(' ').toStdString();
    else
      EXPECT_EQ(notices, QStringList{QStringLiteral("notice ") + QString::fromUtf8(c.notice)}) << c.name;
  }
}

// Against the computer the caption says that the computer plays (once the quiz of the pass is
// over), then that the turn is the player's again; a network game's captions come with its messages as before.
TEST(TurnEnd, TheCaptionSaysWhoseTurnItIs) {
  const QStringList computer = runScenario(kBothAlive + "pass\npass\n");
  EXPECT_EQ(linesStartingWith(computer, "caption"),
            (QStringList{"caption  电脑走棋", "caption  轮到你了", "caption  电脑走棋", "caption  轮到你了"}));
  // The quiz is the player's to answer: the computer's caption comes after it.
  const QStringList quiz = runScenario(kBothAlive + "passcount 4\nunit red 0 2 2 word=3\npass\n");
  ASSERT_TRUE(quiz.contains("quiz opened"));
  EXPECT_LT(quiz.indexOf("quiz opened"), quiz.indexOf("caption  电脑走棋"));
  const QStringList network = runScenario("mode 1\n" + kBothAlive + "pass\n");
  EXPECT_EQ(linesStartingWith(network, "caption"), QStringList{"caption  蓝方等待"});
  // A game that ends in the pass leaves the turn to nobody.
  const QStringList ended = runScenario("site 5 14 33\npass\n");  // red has nothing left
  EXPECT_EQ(lineStartingWith(ended, "result"), "result redGone=1 blueGone=0");
  EXPECT_EQ(linesStartingWith(ended, "caption"), QStringList{"caption  电脑走棋"});
}

TEST(TurnEnd, GoldStopsAtOneHundredFifty) {
  const QStringList output = runScenario(kBothAlive + "site 1 1 2\nsite 2 2 12\nunit red 0 5 1\nunit blue 0 5 13\ngold red 149\npass\n");
  EXPECT_EQ(lineStartingWith(output, "gold"), "gold red=150 blue=11");
}

TEST(TurnEnd, RestCountsDownByOneEveryPass) {
  const QStringList red = runScenario("mode 2\n" + kBlueHasMoved + kBothAlive + "unit red 1 2 2 rest=3 grade=1\npass\n");
  EXPECT_EQ(lineStartingWith(red, "red 1"), "red 1 word=1 at 2 2 rank=201 health=100 actions=0");
  // Blue, far from the computer's new units, over two passes.
  const QStringList blue = runScenario(kBothAlive + "unit blue 1 8 10 rest=2\nunit blue 2 9 10 rest=0\npass\nprint\npass\n");
  EXPECT_EQ(blue.filter(QRegularExpression("^blue 1 ")),
            (QStringList{"blue 1 word=1 at 8 10 rank=100 health=100 actions=0", "blue 1 word=1 at 8 10 rank=0 health=100 actions=0"}));
  EXPECT_EQ(blue.filter(QRegularExpression("^blue 2 .*rank=0 ")).size(), 2);  // never below 0
}

TEST(TurnEnd, EachNetworkSideRaisesOnlyItsOwnUnits) {
  const QStringList red = runScenario("mode 2\n" + kBlueHasMoved + kBothAlive + "pass\n");
  EXPECT_EQ(lineStartingWith(red, "cell 5 1 "), "cell 5 1 site=0 unit=61000");
  EXPECT_EQ(lineStartingWith(red, "cell 5 13 "), "");
  EXPECT_EQ(lineStartingWith(red, "gold"), "gold red=11 blue=10");  // blue's gold comes from the blue machine
  const QStringList blue = runScenario("mode 1\n" + kBothAlive + "pass\n");
  EXPECT_EQ(lineStartingWith(blue, "cell 5 1 "), "");
  EXPECT_EQ(lineStartingWith(blue, "cell 5 13 "), "cell 5 13 site=0 unit=62000");
  EXPECT_EQ(lineStartingWith(blue, "gold"), "gold red=10 blue=11");
}

TEST(TurnEnd, ALoneConcealedRedUnitMeansBlueHasWon) {
  const QStringList output = runScenario("mode 1\nsite 5 14 33\nunit red 0 2 2 grade=3\npass\n");
  EXPECT_EQ(linesStartingWith(output, "banner"), QStringList{"banner 真聪明！你胜了！"});
  EXPECT_TRUE(output.contains("sound blackwin.wav"));
  EXPECT_TRUE(output.contains("close requested"));
  // With a blue unit next to it, the red unit is seen and the game goes on.
  const QStringList seen = runScenario("mode 1\nsite 5 14 33\nunit red 0 2 2 grade=3\nunit blue 0 3 3\npass\n");
  EXPECT_TRUE(linesStartingWith(seen, "banner").isEmpty());
}

TEST(TurnEnd, BothSidesGoneShowsTheRedBoxFirstAndTheRestOfThePassRuns) {
  const QStringList output = runScenario("pass\n");
  EXPECT_EQ(linesStartingWith(output, "banner"), (QStringList{"banner 真聪明！你胜了！", "banner 努力哟！你输了！"}));
  EXPECT_EQ(linesStartingWith(output, "sound"), (QStringList{"sound blackwin.wav", "sound whitewin.wav"}));
  EXPECT_EQ(output.filter("close requested").size(), 2);
  EXPECT_EQ(lineStartingWith(output, "pause"), "pause 9998");
  EXPECT_EQ(lineStartingWith(output, "year"), "year=101 passCount=1");
  const QStringList second = runScenario("mode 2\n" + kBlueHasMoved + "pass\n");
  EXPECT_EQ(linesStartingWith(second, "banner"), (QStringList{"banner 努力哟！你输了！", "banner 真聪明！你胜了！"}));
}

TEST(TurnEnd, TheQuizComesFromTheFifthPassWhenTheOpponentHasACountedUnit) {
  const QString setup = kBothAlive + "passcount 4\n";
  EXPECT_TRUE(runScenario(setup + "unit red 0 2 2 word=3\npass\n").contains("quiz opened"));
  EXPECT_FALSE(runScenario(setup + "unit red 0 2 2 word=0\npass\n").contains("quiz opened"));
  EXPECT_FALSE(runScenario(kBothAlive + "passcount 3\nunit red 0 2 2 word=3\npass\n").contains("quiz opened"));
  EXPECT_TRUE(runScenario("mode 2\n" + kBlueHasMoved + setup + "unit blue 0 2 2 word=3\npass\n").contains("quiz opened"));
}

TEST(TurnEnd, ANetworkPassWithoutClicksSendsLengthSevenTwice) {
  const QStringList output = runScenario("mode 1\n" + kBothAlive + "nextword blue 0\npass\n");
  const QStringList sent = linesStartingWith(output, "send");
  ASSERT_EQ(sent.size(), 4);
  EXPECT_EQ(sent[0], "send 71 0a 05 06 0a 13 26 04");  // the map: both headquarters, then the end byte 4
  EXPECT_EQ(sent[1], "send 61 07");
  EXPECT_EQ(sent[2], "send 6d 05 05");     // blue's new unit in slot 0 with word 0
  EXPECT_EQ(sent[3], "send 67 10 05 07");  // blue gold 11, no promotion, the same length byte 7
  EXPECT_TRUE(output.contains("caption  蓝方等待"));
  EXPECT_EQ(lineStartingWith(output, "pause"), "pause 406");
}

TEST(TurnEnd, TheRecordedClicksGoOutWithThePassAndStartAfreshAfterIt) {
  // Select and move are recorded; the click on an empty cell far away does nothing and is not.
  const QStringList output =
      runScenario("mode 1\n" + kBothAlive + "unit blue 0 5 9\nunit red 0 1 1\nclick blue 5 9\nclick blue 5 8\nclick blue 3 3\npass\n");
  EXPECT_EQ(linesStartingWith(output, "notice sendt"), (QStringList{"notice sendt=4", "notice sendt=6"}));
  EXPECT_EQ(lineStartingWith(output, "send 61"), "send 61 0b 0a 0e 0a 0d");
  EXPECT_EQ(lineStartingWith(output, "send 67"), "send 67 10 05 0b");  // the length byte 11 once more
  EXPECT_EQ(lineStartingWith(output, "move"), "move length=2 bytes=97,98");
}

TEST(TurnEnd, ThePromotionOfTheQuizGoesOutWithTheTurnEnd) {
  // The quiz needs four words to ask; the unit's is word 3.
  const QString words = QStringLiteral("word 0 cat n. 猫\nword 1 dog n. 狗\nword 2 pig n. 猪\nword 3 run vi. 跑\n");
  const QStringList output = runScenario("mode 1\n" + kBothAlive + words + "unit blue 6 2 9 word=3\nquiz right\npass\n");
  EXPECT_EQ(lineStartingWith(output, "cell 2 9 "), "cell 2 9 site=0 unit=62106");
  // Gold 8 (11 less the new unit's three-letter word), then slot 6 + 1, sent as 12.
  EXPECT_EQ(lineStartingWith(output, "send 67"), "send 67 0d 0c 07");
  EXPECT_EQ(lineStartingWith(output, "promotedSlot"), "promotedSlot=0");  // cleared once sent
}

TEST(TurnEnd, TheMapGoesOutOnTheFirstPassOnly) {
  const QStringList output = runScenario("mode 2\n" + kBlueHasMoved + kBothAlive + "site 3 4 75\npass\nprint\npasscount 1\n");
  EXPECT_EQ(lineStartingWith(output, "send 71"), "send 71 08 09 50 0a 05 06 0a 13 26 04");
  EXPECT_EQ(lineStartingWith(output, "send 67"), "send 67 10 05 07");  // red's gold in mode 2
}

TEST(TurnEnd, WhileWaitingForTheOpponentAPassChangesNothing) {
  const QStringList output = runScenario("mode 1\n" + kBothAlive + "pass\nprint\nunit blue 4 2 9\nclick blue 2 9\npass\n");
  const QStringList after = output.mid(output.indexOf(lineStartingWith(output, "cell 2 9 ")));
  EXPECT_TRUE(linesStartingWith(after, "send").isEmpty());
  EXPECT_EQ(lineStartingWith(after, "year"), "year=101 passCount=1");
  EXPECT_EQ(lineStartingWith(after, "selection"), "selection unitSelected=0 clickState=0 cell=-1,-1");
  EXPECT_TRUE(linesStartingWith(after, "strip 5").isEmpty());  // no year drawn again
}

TEST(TurnEnd, AWaitingMachineSaysWhyAPassOrAClickDoesNothing) {
  // A click on the unit, one on an empty cell, then "pass": each says it.
  const QString clicksAndPass = QStringLiteral("click blue 2 9\nclick red 2 9\nclick blue 7 7\npass\n");
  struct Case {
    QString setup;
    const char* notice;
  };
  const Case cases[] = {
      {"mode 2\n" + kBothAlive + "unit red 4 2 9\n", "notice 等待对方先走"},  // blue moves first
      {"mode 1\n" + kBothAlive + "unit blue 4 2 9\npass\n", "notice 等待对方走棋"},
      {"mode 2\n" + kBlueHasMoved + kBothAlive + "unit red 4 2 9\npass\n", "notice 等待对方走棋"},
      {kBothAlive + "unit blue 4 2 9\n", nullptr},  // against the computer nobody is waited for
  };
  for (const Case& c : cases) {
    const QStringList output = runScenario(c.setup + clicksAndPass);
    const QStringList expected = c.notice ? QStringList(4, QString::fromUtf8(c.notice)) : QStringList();
    EXPECT_EQ(linesStartingWith(output, "notice 等待"), expected) << c.setup.toStdString();
  }
}

TEST(TurnEnd, ANetworkPassWithoutAPeerOnlySaysSo) {
  for (const QString& mode : {QStringLiteral("mode 1\n"), "mode 2\n" + kBlueHasMoved}) {
    const QStringList output = runScenario(mode + kBothAlive + "peer off\npass\n");
    EXPECT_TRUE(output.contains("notice 没有连接，不能交出回合"));
    EXPECT_EQ(lineStartingWith(output, "year"), "year=100 passCount=0");
    EXPECT_TRUE(linesStartingWith(output, "send").isEmpty());
    EXPECT_EQ(lineStartingWith(output, "pause"), "pause 0");
    // With the peer back the pass goes through: nothing was left waiting.
    const QStringList later = runScenario(mode + kBothAlive + "peer off\npass\npeer on\npass\n");
    EXPECT_EQ(lineStartingWith(later, "year"), "year=101 passCount=1");
  }
}

// The rules of a whole game need no picture: the map is laid, a pass is played and the end of
// the game is judged from the state, on a canvas that draws nothing.
TEST(TurnEnd, AGameIsLaidPlayedAndJudgedWithoutAPicture) {
  BattleState state;
  Canvas canvas = Canvas::blind();
  testing::SilentSound sound;
  testing::RecordingPause pause;
  SeededRandom random(4);
  WordTable words;
  words.word[0] = "cat";
  words.wordLength[0] = 3;
  testing::RecordingHooks hooks;
  BoardPictures pictures;
  BattleContext battle{state, canvas, pictures, sound, pause, random, words, hooks};
  NoSender peer;
  NoQuiz quiz;
  TurnEndLinks links{peer, quiz};

  startNewGame(battle, Opponent::Computer);
  layMap(state, random);
  EXPECT_TRUE(state.mapReady);
  EXPECT_EQ(state.siteGrid[0][5], 1);    // red's headquarters
  EXPECT_EQ(state.siteGrid[14][5], 33);  // blue's
  int randomSites = 0;
  for (const auto& row : state.siteGrid)
    for (int site : row) randomSites += site > 0;
  EXPECT_GT(randomSites, 7);  // towns and terrain besides the seven fixed sites

  passTurn(battle, links);
  EXPECT_EQ(state.passCount, 1);
  EXPECT_EQ(state.year, 101);
  EXPECT_TRUE(isBlueUnit(state.unitGrid[13][5]));  // blue's first unit, at its arsenal
  EXPECT_FALSE(state.result.over());
  const Presence alive = countPresence(state);
  EXPECT_GT(alive.red, 2);
  EXPECT_GT(alive.blue, 2);

  // Red loses its sites and units: the next pass says so and asks the window to close.
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      if (isRedUnit(state.unitGrid[row][column])) state.unitGrid[row][column] = 0;
      const int kind = kindDigit(state.siteGrid[row][column]);
      if (kind == kRedHeadquarters || kind == kRedTown) state.siteGrid[row][column] = 0;
    }
  for (int slot = 0; slot < kRedSlots; ++slot) state.redRoster.wordIndex[slot] = -1;
  EXPECT_EQ(countPresence(state).red, 0);
  passTurn(battle, links);
  EXPECT_TRUE(state.result.redGone);
  EXPECT_FALSE(state.result.blueGone);
  EXPECT_EQ(hooks.closeRequests, 1);
}

// Three passes on each machine, the other side's turn end arriving between them: the map goes
// with the first pass alone, the move and turn-end messages with every pass.
TEST(TurnEnd, OnlyTheFirstOfSeveralPassesSendsTheMap) {
  const QString redTurnEnd = QStringLiteral("receive 61 07\nreceive 67 0f 05 07\n");
  struct Case {
    const char* name;
    QString start;
    QString opponentsTurn;
  };
  const Case cases[] = {
      {"blue machine", QStringLiteral("mode 1\n"), redTurnEnd},
      {"red machine", "mode 2\n" + kBlueHasMoved, QStringLiteral("receive 61 07\n") + kBlueHasMoved},
  };
  for (const Case& c : cases) {
    const QString threePasses = "pass\n" + c.opponentsTurn + "pass\n" + c.opponentsTurn + "pass\n";
    const QStringList output = runScenario(c.start + kBothAlive + "site 3 4 75\n" + threePasses);
    EXPECT_EQ(lineStartingWith(output, "year"), "year=103 passCount=3") << c.name;
    const QStringList maps = linesStartingWith(output, "send 71");
    EXPECT_EQ(maps, QStringList{"send 71 08 09 50 0a 05 06 0a 13 26 04"}) << c.name;
    EXPECT_EQ(linesStartingWith(output, "send 61").size(), 3) << c.name;
    EXPECT_EQ(linesStartingWith(output, "send 67").size(), 3) << c.name;
    // The map is the first message of the game; later passes open with their move message.
    const QStringList sent = linesStartingWith(output, "send");
    ASSERT_FALSE(sent.isEmpty()) << c.name;
    EXPECT_TRUE(sent.first().startsWith("send 71")) << c.name;
  }
}

}  // namespace
}  // namespace cizhen
