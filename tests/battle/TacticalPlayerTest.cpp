// The tactical player on small boards set up by hand: it takes the fight it wins and leaves the
// one it would lose, clears the arsenal, sends a hurt unit into a town, takes red's last town;
// its forecast of a fight is the real fight's outcome; and its quiz answers promote as the quiz
// window's do.

#include <gtest/gtest.h>

#include "battle/BattleContext.h"
#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/BoardPictures.h"
#include "battle/Fight.h"
#include "battle/WordTable.h"
#include "platform/Canvas.h"
#include "platform/RandomSource.h"
#include "tools/doubles/Doubles.h"
#include "tools/scenario/QuizAnswerer.h"
#include "tools/scenario/TacticalPlayer.h"

namespace cizhen {
namespace {

// An empty board in a game against the computer, well past its first passes, with a word table
// whose words (and so whose fight shares) are all of one length unless a test says otherwise.
struct Board {
  BattleState state;
  Canvas canvas = Canvas::blind();
  testing::SilentSound sound;
  testing::NoWait pause;
  SeededRandom random{5};
  testing::SilentHooks hooks;
  WordTable words;
  BoardPictures pictures;
  BattleContext battle{state, canvas, pictures, sound, pause, random, words, hooks};

  Board() {
    for (int slot = 0; slot < WordTable::kSlots; ++slot) {
      words.wordLength[slot] = 5;
      words.word[slot] = "word" + QByteArray::number(slot);
      words.meaning[slot] = "n. " + QByteArray::number(slot);
    }
    for (int slot = 0; slot < kRedSlots; ++slot) freeSlot(state.redRoster, slot, true);
    for (int slot = 0; slot < kBlueSlots; ++slot) freeSlot(state.blueRoster, slot, false);
    state.redRoster.slotLimit = 49;
    state.blueRoster.slotLimit = 30;
    state.passCount = 10;
    state.selection.cell = {-1, -1};
  }

  void put(Side side, int slot, QPoint cell, int grade, int level, float health) {
    UnitRoster& roster = state.roster(side);
    roster.wordIndex[slot] = slot;
    roster.column[slot] = cell.x();
    roster.row[slot] = cell.y();
    roster.rank[slot] = level * 10 + grade;
    roster.health[slot] = health;
    state.unitAt(cell) = unitCode(side, grade, slot);
  }
};

TEST(TacticalPlayerTest, AttacksAWeakNeighbourButNotAMuchStrongerOne) {
  Board board;
  board.put(Side::Blue, 0, {2, 10}, 1, 0, 100.0f);
  board.put(Side::Red, 0, {3, 9}, 0, 0, 20.0f);  // diagonal to blue 0, nearly dead
  board.put(Side::Blue, 1, {8, 10}, 0, 0, 100.0f);
  board.put(Side::Red, 1, {8, 9}, 3, 9, 100.0f);  // beside blue 1, far stronger
  TacticalPlayer(1).playTurn(board.battle);

  EXPECT_LT(board.state.redRoster.wordIndex[0], 0) << "the weak red unit should have fallen";
  EXPECT_EQ(board.state.unitAt({3, 9}), 0);
  EXPECT_GE(board.state.blueRoster.turnActions[0], 10);
  EXPECT_EQ(board.state.redRoster.health[1], 100.0f) << "the strong red unit was attacked";
  EXPECT_LT(board.state.blueRoster.turnActions[1], 10);
  EXPECT_GT(board.state.blueRoster.health[1], 0.0f);
}

TEST(TacticalPlayerTest, ClearsTheArsenalAndSendsAHurtUnitIntoATown) {
  Board board;
  board.state.siteGrid[12][3] = 44;  // a blue town
  board.put(Side::Blue, 0, kBlueArsenal, 0, 0, 100.0f);
  board.put(Side::Blue, 1, {3, 11}, 0, 0, 30.0f);
  board.put(Side::Red, 0, {9, 1}, 0, 0, 100.0f);  // far away
  TacticalPlayer(1).playTurn(board.battle);

  EXPECT_EQ(board.state.unitAt(kBlueArsenal), 0) << "a new unit could not be raised";
  EXPECT_EQ(board.state.unitAt({3, 12}), unitCode(Side::Blue, 0, 1));
  EXPECT_EQ(board.state.blueRoster.health[1], 100.0f);
}

// Red's last asset is an empty town beside a blue unit: taking it leaves nothing to go for,
// which must count as the best place to be, not as the farthest from everything.
TEST(TacticalPlayerTest, TakesRedsLastEmptyTown) {
  for (int site : {22, 11}) {  // a red town; red's headquarters
    Board board;
    board.state.siteGrid[5][5] = site;
    board.put(Side::Blue, 0, {5, 6}, 0, 0, 100.0f);
    TacticalPlayer(1).playTurn(board.battle);
    EXPECT_EQ(board.state.unitAt({5, 5}), unitCode(Side::Blue, 0, 0)) << site;
    EXPECT_EQ(kindDigit(board.state.siteGrid[5][5]), kBlueTown) << site;
  }
}

TEST(TacticalPlayerTest, DoesNotStepNextToARedUnitThatWouldKillIt) {
  Board board;
  board.put(Side::Blue, 0, {5, 10}, 0, 0, 40.0f);
  board.put(Side::Red, 0, {5, 7}, 3, 9, 100.0f);  // two steps from the cells in front of blue
  TacticalPlayer(1).playTurn(board.battle);

  const QPoint at(board.state.blueRoster.column[0], board.state.blueRoster.row[0]);
  EXPECT_GT(healthAfterRedTurn(board.state, board.words, 0), 0.0f) << "moved to " << at.x() << "," << at.y();
}

TEST(TacticalPlayerTest, ForecastIsTheRealFight) {
  struct Case {
    int attackerGrade, attackerLevel, targetGrade, targetLevel;
    float attackerHealth, targetHealth;
    int attackerLength, targetLength;
  };
  const Case cases[] = {{0, 0, 0, 0, 100, 100, 5, 5},
                        {1, 2, 3, 9, 100, 100, 3, 11},
                        {3, 9, 0, 0, 55, 12, 9, 2},
                        {2, 0, 2, 5, 23, 100, 0, 0},
                        {0, 0, 3, 4, 100, 37.5f, 7, 4}};
  for (const Case& c : cases) {
    Board board;
    board.words.wordLength[3] = c.attackerLength;
    board.words.wordLength[7] = c.targetLength;
    board.put(Side::Blue, 3, {4, 8}, c.attackerGrade, c.attackerLevel, c.attackerHealth);
    board.put(Side::Red, 7, {5, 9}, c.targetGrade, c.targetLevel, c.targetHealth);
    const FightForecast forecast =
        forecastFight(board.words, 3, c.attackerHealth, board.state.blueRoster.rank[3], 7, c.targetHealth, board.state.redRoster.rank[7]);
    fight(board.battle, {Side::Blue, 3, {4, 8}}, {Side::Red, 7, {5, 9}}, true);
    EXPECT_EQ(forecast.attackerHealth, board.state.blueRoster.health[3]) << c.attackerGrade << c.targetGrade;
    EXPECT_EQ(forecast.targetHealth, board.state.redRoster.health[7]) << c.attackerGrade << c.targetGrade;
  }
}

TEST(TacticalPlayerTest, QuizAnswersPromoteOnlyWhenRight) {
  for (int percent : {100, 0}) {
    Board board;
    board.put(Side::Blue, 4, {2, 12}, 0, 0, 100.0f);
    std::uint32_t draws = 0;
    QuizAnswerer answerer(
        board.battle, [&] { return draws++; }, percent, 2);
    answerer.showQuiz();
    EXPECT_EQ(answerer.answers(), 3);
    EXPECT_EQ(answerer.rightAnswers(), percent == 100 ? 3 : 0);
    // Only the first question is on the unit; the more-questions mode promotes nobody.
    EXPECT_EQ(gradeOf(board.state.blueRoster.rank[4]), percent == 100 ? 1 : 0);
    EXPECT_EQ(board.state.unitAt({2, 12}), unitCode(Side::Blue, percent == 100 ? 1 : 0, 4));
    EXPECT_EQ(answerer.promotedSlot(), percent == 100 ? 5 : 0);
    answerer.clearPromotedSlot();
    EXPECT_EQ(answerer.promotedSlot(), 0);
  }
}

}  // namespace
}  // namespace cizhen
