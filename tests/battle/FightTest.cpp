// The fight: the arithmetic of the exchanges, deaths and levels, the animation's pauses and
// sounds, and what the cells show afterwards; and the move step and what it leaves drawn.

#include <gtest/gtest.h>

#include "battle/BoardControllers.h"
#include "battle/BoardPainter.h"
#include "battle/Fight.h"
#include "battle/MoveStep.h"
#include "battle/WordTable.h"
#include "support/BattleHarness.h"
#include "support/ScenarioText.h"

namespace cizhen {
namespace {

using testing::BattleHarness;
using testing::lineStartingWith;
using testing::runScenario;

// The words are equally long, so each of the six exchanges costs the target 6 and the attacker 5:
// 100 - 6 * 6 = 64 and 100 - 6 * 5 = 70. The strike sound plays once for each exchange, while the
// pauses are reported as one total. The attack puts the attacker's action count at 10 and leaves
// the target's at 0.
TEST(Fight, EqualWordsEndAtSixtyFourAndSeventy) {
  const QStringList output =
      runScenario("word 0 apple n. 苹果\nword 1 pears n. 梨\nunit blue 0 4 8\nunit red 1 4 7\nclick blue 4 8\nclick blue 4 7\n");
  EXPECT_EQ(lineStartingWith(output, "red 1"), "red 1 word=1 at 4 7 rank=0 health=64 actions=0");
  EXPECT_EQ(lineStartingWith(output, "blue 0"), "blue 0 word=0 at 4 8 rank=0 health=70 actions=10");
  EXPECT_EQ(output.filter("sound white4.wav").size(), 6);
  EXPECT_EQ(lineStartingWith(output, "pause"), "pause 360");
}

// Grade 3 and level 2 raise the loss of the target from 6 to 12.5 in each exchange, so 100 - 6 *
// 12.5 = 25.
TEST(Fight, AGradeThreeLevelTwoAttackerLeavesTwentyFive) {
  const QStringList output = runScenario(
      "word 0 apple n. 苹果\nword 1 pears n. 梨\nunit blue 0 4 8 grade=3 level=2\nunit red 1 4 7\nclick blue 4 8\nclick blue 4 7\n");
  EXPECT_EQ(lineStartingWith(output, "red 1"), "red 1 word=1 at 4 7 rank=0 health=25 actions=0");
}

// The first length's part of both lengths together is the share: 3 / (3 + 9) = 0.25. At an even
// share with no rank the target loses 6 and the attacker 5. The expected values are exact in
// binary, which lets EXPECT_EQ compare them without a tolerance.
TEST(Fight, ArithmeticOfOneExchange) {
  EXPECT_EQ(lengthShare(5, 5), 0.5f);
  EXPECT_EQ(lengthShare(0, 0), 0.5f);  // two empty words fight as equals
  EXPECT_EQ(lengthShare(3, 9), 0.25f);
  EXPECT_EQ(targetHealthAfterStrike(100.0f, 0.5f, 0, 0), 94.0f);
  EXPECT_EQ(attackerHealthAfterStrike(100.0f, 0.5f, 0, 0), 95.0f);
  EXPECT_EQ(targetHealthAfterStrike(100.0f, 0.5f, 3, 2), 87.5f);
  EXPECT_EQ(targetHealthAfterStrike(3.0f, 0.5f, 0, 0), 0.0f);  // never below 0
  // A long word against a short one: the short one loses more.
  EXPECT_EQ(targetHealthAfterStrike(100.0f, lengthShare(3, 9), 0, 0), 91.5f);
  // At this share an attacker loses only 2.5 when the last two arguments are 0, as the 85 left
  // after six exchanges in the table below shows. With 1 and 1 the loss doubles to 5.
  EXPECT_EQ(attackerHealthAfterStrike(100.0f, lengthShare(3, 9), 1, 1), 95.0f);
}

// A fight worked out and carried out on a bare state: no canvas, no sound, no pause.
struct FightCase {
  // Shown by PrintTo when a case fails. It has spaces and commas, which a GoogleTest test name may
  // not contain, so the suite is left to number its cases.
  const char* name;
  // The target comes first here and in the health columns, but the attacker comes first in
  // levelAfter. Swapping the lengths turns the share 3 / 12 into 9 / 12.
  int targetLength, attackerLength;
  int attackerGrade, attackerLevel;
  float targetHealth, attackerHealth;
  // Six when both units survive; fewer when one falls, because the fight stops with that exchange.
  int exchanges;
  bool targetFell, attackerFell;
  float targetAfter, attackerAfter;
  int attackerLevelAfter, targetLevelAfter;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FightCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FightCase& c, std::ostream* out) { *out << c.name; }

class FightResultTest : public ::testing::TestWithParam<FightCase> {};

// Checks the fight in two halves: computeFight works out the result, then applyFight writes it
// into the state. The result is compared first, so a failure shows which half went wrong.
TEST_P(FightResultTest, ExchangesComeFromTheWordsRanksAndHealth) {
  const FightCase& c = GetParam();
  BattleState state;
  WordTable words;
  // The length share reads the word table at the units' slots: the attacker stands in slot 0,
  // the target in slot 1.
  words.wordLength[0] = c.attackerLength;
  // Only the lengths are filled in, since the arithmetic does not need the letters of the words.
  words.wordLength[1] = c.targetLength;
  const Fighter attacker{Side::Blue, 0, {4, 8}}, target{Side::Red, 1, {4, 7}};
  state.blueRoster.wordIndex[0] = 0;
  // A rank holds the grade in its units and the level in its tens: grade 3 at level 2 is 3 + 10 *
  // 2 = 23. The grade is repeated in the unit code placed on the board below, and the two must
  // agree.
  state.blueRoster.rank[0] = c.attackerGrade + 10 * c.attackerLevel;
  state.blueRoster.health[0] = c.attackerHealth;
  state.redRoster.wordIndex[1] = 1;
  state.redRoster.health[1] = c.targetHealth;
  state.unitAt(attacker.cell) = unitCode(Side::Blue, c.attackerGrade, 0);
  state.unitAt(target.cell) = unitCode(Side::Red, 0, 1);
  // Set beforehand so that the last check of this test proves that applyFight drops the selection.
  state.selection.unitSelected = true;

  const FightResult result = computeFight(state, words, attacker, target);
  EXPECT_EQ(result.exchangeCount, c.exchanges);
  EXPECT_EQ(result.targetFell, c.targetFell);
  EXPECT_EQ(result.attackerFell, c.attackerFell);
  EXPECT_FLOAT_EQ(result.last().targetHealth, c.targetAfter);
  EXPECT_FLOAT_EQ(result.last().attackerHealth, c.attackerAfter);

  applyFight(state, result, true);
  EXPECT_FLOAT_EQ(state.redRoster.health[1], c.targetAfter);
  EXPECT_FLOAT_EQ(state.blueRoster.health[0], c.attackerAfter);
  // Comparing two truth values checks both directions: the cell is emptied when the unit fell and
  // still holds it when it did not. The word index checks below do the same for the roster slot,
  // where -1 marks an empty one.
  EXPECT_EQ(state.unitAt(target.cell) == 0, c.targetFell);
  EXPECT_EQ(state.unitAt(attacker.cell) == 0, c.attackerFell);
  EXPECT_EQ(state.redRoster.wordIndex[1] == -1, c.targetFell);
  EXPECT_EQ(state.blueRoster.wordIndex[0] == -1, c.attackerFell);
  EXPECT_EQ(levelOf(state.blueRoster.rank[0]), c.attackerLevelAfter);
  EXPECT_EQ(levelOf(state.redRoster.rank[1]), c.targetLevelAfter);
  EXPECT_FALSE(state.selection.unitSelected);
}

// In the case of the second exchange the target goes 10, 4, 0 and the attacker 100, 95, 90. Both
// strikes of an exchange count even if one is fatal: an attacker with 5 health falls in the first,
// yet the target still drops to 94.
INSTANTIATE_TEST_SUITE_P(Fight, FightResultTest,
                         ::testing::Values(FightCase{"equal words, six exchanges", 5, 5, 0, 0, 100, 100, 6, false, false, 64, 70, 0, 0},
                                           FightCase{"grade 3 level 2 attacker", 5, 5, 3, 2, 100, 100, 6, false, false, 25, 70, 2, 0},
                                           FightCase{"a short word against a long one", 3, 9, 0, 0, 100, 100, 6, false, false, 49, 85, 0,
                                                     0},
                                           FightCase{"the target falls in the second", 5, 5, 0, 0, 10, 100, 2, true, false, 0, 90, 1, 0},
                                           FightCase{"the attacker falls in the first", 5, 5, 0, 0, 100, 5, 1, false, true, 94, 0, 0, 1},
                                           // When both fall the attacker's gain goes with its slot, and the target's
                                           // emptied slot still takes its level.
                                           FightCase{"both fall in the first", 5, 5, 0, 0, 4, 5, 1, true, true, 0, 0, 0, 1}));

// The attacker has 4 health and loses 5, the target has 5 and loses 6, so one exchange empties
// both cells. What must then show is the picture named by the last digit of the site code: 5 for
// 65 and 4 for 44.
TEST(Fight, BothDieInOneExchangeAndBothCellsShowTheirSites) {
  BattleHarness h;
  // The grids are indexed by row and then column, while placeUnit and the clicks take the column
  // first.
  h.state.siteGrid[7][4] = 65;
  h.state.siteGrid[8][4] = 44;
  h.placeUnit(Side::Blue, 0, 4, 8, 0, 0, 4.0f);
  h.placeUnit(Side::Red, 1, 4, 7, 0, 1, 5.0f);
  clickBoardAsBlue(h.battle, 4, 8, true);
  clickBoardAsBlue(h.battle, 4, 7, true);
  EXPECT_EQ(h.state.unitGrid[7][4], 0);
  EXPECT_EQ(h.state.unitGrid[8][4], 0);
  EXPECT_EQ(h.state.redRoster.wordIndex[1], -1);
  EXPECT_EQ(h.state.blueRoster.wordIndex[0], -1);
  EXPECT_EQ(h.pause.totalMilliseconds, 0);  // no strike is animated when a unit falls
  EXPECT_TRUE(h.sound.played.filter("white4.wav").isEmpty());
  const QImage& town = h.pictures.picture(Picture::Site5);
  const QImage& blueTown = h.pictures.picture(Picture::Site4);
  // The whole 72 by 35 cell is compared, so a leftover of the unit's picture, word or health bar
  // would fail the test.
  EXPECT_EQ(h.canvas.image().copy(cellX(4), cellY(7), 72, 35), town);
  EXPECT_EQ(h.canvas.image().copy(cellX(4), cellY(8), 72, 35), blueTown);
}

struct LevelCase {
  // Goes into the scenario text as the level of the red attacker, whose grade is 0, so the rank
  // printed afterwards is ten times levelAfter.
  int attackerLevel;
  int levelAfter;
};
void PrintTo(const LevelCase& c, std::ostream* out) { *out << "level " << c.attackerLevel; }

class LevelTest : public ::testing::TestWithParam<LevelCase> {};

// The blue unit has 3 health and falls in the first exchange, which costs the red attacker 5 and
// leaves it 95. Level 0 becomes 1 and 8 becomes 9, but 9 stays 9.
TEST_P(LevelTest, AKillRaisesTheLevelUpToNine) {
  const QStringList output = runScenario(QStringLiteral("unit red 0 4 8 level=%1\nunit blue 1 4 7 health=3\n"
                                                        "click red 4 8\nclick red 4 7\n")
                                             .arg(GetParam().attackerLevel));
  EXPECT_EQ(lineStartingWith(output, "red 0"),
            QStringLiteral("red 0 word=0 at 4 8 rank=%1 health=%2 actions=10").arg(10 * GetParam().levelAfter).arg(100 - 5));
  EXPECT_EQ(lineStartingWith(output, "blue 1"), "");  // removed
  EXPECT_EQ(lineStartingWith(output, "cell 4 7"), "");
}

INSTANTIATE_TEST_SUITE_P(Fight, LevelTest, ::testing::Values(LevelCase{0, 1}, LevelCase{8, 9}, LevelCase{9, 9}));

// The red unit falls at once with 3 health. Slots are used again, so an order left behind could
// pass to the next unit there. The blue attacker survives, so the emptied slot gains no level and
// its rank stays 0.
TEST(Fight, TheBlueControllerClearsTheComputersOrderOfARedUnitItKills) {
  BattleHarness h;
  h.placeUnit(Side::Blue, 0, 4, 8);
  h.placeUnit(Side::Red, 1, 4, 7, 0, 1, 3.0f);
  h.state.redRoster.aiOrder[1] = 21;
  clickBoardAsBlue(h.battle, 4, 8, true);
  clickBoardAsBlue(h.battle, 4, 7, true);
  EXPECT_EQ(h.state.redRoster.aiOrder[1], 0);
  EXPECT_EQ(h.state.redRoster.rank[1], 0);
}

TEST(Fight, SurvivorsAreDrawnWithGreenLettering) {
  BattleHarness h;
  h.setWord(0, "cat");
  h.setWord(1, "dog");
  h.placeUnit(Side::Blue, 0, 4, 8);
  h.placeUnit(Side::Red, 1, 4, 7, 0, 1);
  clickBoardAsBlue(h.battle, 4, 8, true);
  clickBoardAsBlue(h.battle, 4, 7, true);
  // The drawing after a fight has to leave the pen thin and in copy mode, as this state carries
  // over to whatever is drawn next.
  EXPECT_EQ(h.canvas.pen().width, 1);
  EXPECT_EQ(h.canvas.pen().mode, PenMode::Copy);
  // The target's bar: 64 health is 26 pixels (x + 5 .. x + 30).
  EXPECT_EQ(h.pixel(cellX(4) + 30, cellY(7) + 29), qRgb(255, 0, 0));
  // The first pixel past the end of the bar; together with the line above it fixes the bar's
  // length exactly.
  EXPECT_EQ(h.pixel(cellX(4) + 31, cellY(7) + 29), qRgb(0, 128, 0));
}

// The last digit of the site code picks the picture: 33 shows Site3 and 22 shows Site2, while
// single-digit codes such as 7 stand for themselves.
TEST(Moves, TheVacatedCellShowsItsSiteAsTheMoverLeftIt) {
  const struct {
    Side side;
    int site;
    Picture shown;
  } cases[] = {{Side::Blue, 44, Picture::Site4}, {Side::Blue, 33, Picture::Site3}, {Side::Blue, 7, Picture::Site7},
               {Side::Red, 22, Picture::Site2},  {Side::Red, 1, Picture::Site1},   {Side::Red, 8, Picture::Site8}};
  for (const auto& c : cases) {
    BattleHarness h;
    h.state.siteGrid[6][5] = c.site;
    h.placeUnit(c.side, 0, 5, 6);
    // Each side's units are moved through its own controller. The first click selects the unit,
    // the second sends it one row up.
    auto click = c.side == Side::Blue ? clickBoardAsBlue : clickBoardAsRed;
    click(h.battle, 5, 6, 1);
    click(h.battle, 5, 5, 1);
    EXPECT_EQ(h.canvas.image().copy(cellX(5), cellY(6), 72, 35), h.pictures.picture(c.shown)) << c.site;
  }
}

TEST(Moves, ASelectedUnitShowsTheMarkerAndTheMovedUnitItsPicture) {
  BattleHarness h;
  h.placeUnit(Side::Blue, 0, 5, 6, 2);
  clickBoardAsBlue(h.battle, 5, 6, true);
  // The marker, with the word drawn over it in white: compare the part below the word.
  const QRect lower(cellX(5), cellY(6) + 31, 72, 4);
  // Rows 31 to 34 are the last four of the 35 in a cell, below the lettering, so they match the
  // picture unchanged.
  EXPECT_EQ(h.canvas.image().copy(lower), h.pictures.picture(Picture::Selection).copy(0, 31, 72, 4));
  clickBoardAsBlue(h.battle, 5, 4, true);
  EXPECT_EQ(h.canvas.image().copy(cellX(5), cellY(4) + 31, 72, 4), h.pictures.picture(Picture::Blue2).copy(0, 31, 72, 4));
}

TEST(Moves, AConcealedUnitLeavesItsOldCellAndIsNotDrawnAtTheNewOne) {
  BattleHarness h;
  h.state.opponent = Opponent::NetworkSecondMover;
  h.placeUnit(Side::Blue, 0, 5, 6, 3);
  // Taken before the move, so that anything drawn at the destination shows up as a difference.
  const QImage before = h.canvas.image().copy(cellX(5), cellY(4), 72, 35);
  clickBoardAsBlue(h.battle, 5, 6, true);
  clickBoardAsBlue(h.battle, 5, 4, true);
  // The board does record the unit in its new cell; only the drawing leaves it out.
  EXPECT_EQ(h.state.unitGrid[4][5], unitCode(Side::Blue, 3, 0));
  EXPECT_EQ(h.canvas.image().copy(cellX(5), cellY(4), 72, 35), before);
  EXPECT_EQ(h.pixel(cellX(5) + 30, cellY(6) + 10), qRgb(192, 192, 192));  // erased
}

// The cell below the one left is judged as it was before the step: the unit that has just
// arrived there is drawn afterwards, or not at all when it is hidden.
TEST(Moves, AConcealedUnitSteppingDownLeavesTheGridLineOverItsNewCell) {
  BattleHarness h;
  h.state.opponent = Opponent::NetworkSecondMover;
  h.placeUnit(Side::Blue, 0, 5, 6, 3);
  clickBoardAsBlue(h.battle, 5, 6, 1);
  clickBoardAsBlue(h.battle, 5, 7, 1);
  EXPECT_EQ(h.state.unitGrid[7][5], unitCode(Side::Blue, 3, 0));
  // The top pixel row of the new cell belongs to the grid line. It must be redrawn after the old
  // cell above is erased, even though the cell below now holds a unit.
  EXPECT_EQ(h.pixel(cellX(5) + 10, cellY(7)), qRgb(0, 128, 0));
}

// A step onto a town of the other kind changes only the last digit of its code: 25 becomes 24 for
// blue and 22 for red. A unit entering its own town, 44, captures nothing but is still healed from
// 50 to 100; on a plain cell it keeps its 50.
TEST(MoveStep, TheStepEntersTheCellAndCountsOnlyThePlayersMove) {
  const struct {
    Side side;
    int site;
    TurnAction action;
    bool captured;
    int siteAfter;
    int actionsAfter;
    float healthAfter;
  } cases[] = {{Side::Blue, 25, TurnAction::Counted, true, 24, 1, 100.0f},
               {Side::Red, 25, TurnAction::NotCounted, true, 22, 0, 100.0f},
               {Side::Blue, 44, TurnAction::Counted, false, 44, 1, 100.0f},
               {Side::Red, 0, TurnAction::NotCounted, false, 0, 0, 50.0f}};
  for (const auto& c : cases) {
    BattleState s;
    const QPoint from(5, 6), to(5, 7);
    const int unit = unitCode(c.side, 1, 3);
    s.unitAt(from) = unit;
    s.siteAt(to) = c.site;
    s.roster(c.side).health[3] = 50.0f;
    const MoveStep step = takeMoveStep(s, c.side, 3, from, to, {cellX(5), cellY(6)}, c.action);
    EXPECT_EQ(step.unit, unit);
    // What the destination held before the step, not after it: the cell was empty although the
    // unit stands there now.
    EXPECT_EQ(step.arrivalBefore, 0);
    EXPECT_EQ(step.captured, c.captured) << c.site;
    EXPECT_EQ(s.unitAt(from), 0);
    EXPECT_EQ(s.unitAt(to), unit);
    EXPECT_EQ(s.siteAt(to), c.siteAfter);
    // The roster keeps its own copy of the position, which must follow the board.
    EXPECT_EQ(s.roster(c.side).column[3], 5);
    EXPECT_EQ(s.roster(c.side).row[3], 7);
    EXPECT_EQ(s.roster(c.side).turnActions[3], c.actionsAfter);
    EXPECT_EQ(s.roster(c.side).health[3], c.healthAfter);
  }
}

}  // namespace
}  // namespace cizhen
