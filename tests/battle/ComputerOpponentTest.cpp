// The computer's rules, each on a small board with a scripted random source: promotions, the
// attack rule, guarding, taking sites, wandering and marching, resting, fights and march orders.

#include <gtest/gtest.h>

#include "battle/ComputerOpponent.h"
#include "battle/Fight.h"
#include "support/BattleHarness.h"
#include "support/ScenarioText.h"

namespace cizhen {
namespace {

using testing::BattleHarness;
using testing::ScriptedRandom;

// A battle against the computer after its first pass. The random values are, in order, the two
// promotion draws and then the wander draws.
struct ComputerTurn {
  explicit ComputerTurn(std::deque<std::uint32_t> draws = {}) : h(std::make_unique<ScriptedRandom>(std::move(draws))) {
    h.state.opponent = Opponent::Computer;
    h.state.redRoster.slotLimit = 49;
    h.state.blueRoster.slotLimit = 30;
    h.state.passCount = 3;
    for (int slot = 0; slot < kRedSlots; ++slot) h.state.redRoster.wordIndex[slot] = -1;
    for (int slot = 0; slot < kBlueSlots; ++slot) h.state.blueRoster.wordIndex[slot] = -1;
  }
  void play() { playComputerTurn(h.battle); }
  UnitRoster& red() { return h.state.redRoster; }
  UnitRoster& blue() { return h.state.blueRoster; }
  int at(int column, int row) const { return h.state.unitGrid[row][column]; }
  QPoint redCell(int slot) { return {red().column[slot], red().row[slot]}; }

  BattleHarness h;
};

TEST(ComputerOpponent, TheFirstPassOnlyPromotes) {
  ComputerTurn turn({0, 0, 0, 0});
  turn.h.state.passCount = 0;
  turn.h.placeUnit(Side::Red, 0, 4, 4);
  turn.h.placeUnit(Side::Red, 1, 6, 6);
  turn.h.placeUnit(Side::Blue, 0, 4, 5, 0, 0, 10.0f);
  turn.play();
  EXPECT_EQ(turn.redCell(0), QPoint(4, 4));
  EXPECT_EQ(turn.redCell(1), QPoint(6, 6));
  EXPECT_EQ(turn.blue().health[0], 10.0f);
  EXPECT_EQ(turn.red().rank[0], 22);  // with two units, both promotions fall on the first
  EXPECT_EQ(turn.at(4, 4), unitCode(Side::Red, 2, 0));
  EXPECT_EQ(turn.red().rank[1], 0);
}

TEST(ComputerOpponent, OneLivingUnitReceivesBothPromotions) {
  ComputerTurn turn;
  turn.h.state.passCount = 0;
  turn.h.placeUnit(Side::Red, 5, 4, 4, 2, 0, 100.0f, 8);
  turn.play();
  EXPECT_EQ(turn.red().rank[5], 93);  // grade 3 is the top; level 8 rises only by the second
  EXPECT_EQ(turn.at(4, 4), unitCode(Side::Red, 3, 5));
}

TEST(ComputerOpponent, TheAttackRule) {
  EXPECT_TRUE(attackRule(25.0f, 25.9f));
  EXPECT_FALSE(attackRule(25.0f, 26.5f));
  EXPECT_TRUE(attackRule(31.0f, 100.0f));
  EXPECT_FALSE(attackRule(30.0f, 100.0f));
  for (float blueHealth : {25.9f, 26.5f}) {
    ComputerTurn turn({0, 0, 11, 11, 11, 11, 11, 11, 11, 11});
    turn.h.placeUnit(Side::Red, 0, 4, 4, 0, 0, 25.0f);
    turn.h.placeUnit(Side::Blue, 0, 5, 5, 0, 0, blueHealth);
    turn.play();
    EXPECT_EQ(turn.blue().health[0] < blueHealth, blueHealth < 26.0f) << blueHealth;
  }
}

TEST(ComputerOpponent, AGuardStaysOnItsTownUnlessAnotherRedUnitIsNear) {
  ComputerTurn alone;
  alone.h.state.siteGrid[5][5] = 12;
  alone.h.placeUnit(Side::Red, 0, 5, 5);
  alone.play();
  EXPECT_EQ(alone.redCell(0), QPoint(5, 5));

  // With a neighbour the later rules decide: here the wander step 1 (column + 1).
  ComputerTurn crowded({0, 0, 1, 1, 1, 1});
  crowded.h.state.siteGrid[5][5] = 12;
  crowded.h.placeUnit(Side::Red, 0, 5, 5);
  crowded.h.placeUnit(Side::Red, 1, 4, 4, 0, 1, 100.0f);
  crowded.h.state.redRoster.rank[1] = 100;  // resting, so it stays where it is
  crowded.play();
  EXPECT_EQ(crowded.redCell(0), QPoint(6, 5));
}

TEST(ComputerOpponent, OnlyGradesTwoAndThreeTakeADiagonalSite) {
  for (int grade : {1, 2}) {
    // Slot 0, at the top already, takes both promotions; slot 1 is the unit looked at.
    ComputerTurn turn;
    turn.h.placeUnit(Side::Red, 0, 10, 0, 3, 0, 100.0f, 9);
    turn.red().rank[0] += 100;
    turn.h.placeUnit(Side::Red, 1, 4, 4, grade);
    turn.h.state.siteGrid[5][5] = 65;
    turn.play();
    EXPECT_EQ(turn.redCell(1) == QPoint(5, 5), grade == 2) << "grade " << grade;
  }
}

TEST(ComputerOpponent, RowThirteenTakesTheNeutralTownBelow) {
  ComputerTurn turn;
  turn.h.placeUnit(Side::Red, 0, 2, 13);
  turn.h.state.siteGrid[14][2] = 95;
  turn.play();
  EXPECT_EQ(turn.redCell(0), QPoint(2, 14));
  EXPECT_EQ(turn.h.state.siteGrid[14][2], 92);
  EXPECT_TRUE(turn.h.sound.played.contains("goodbye.wav"));
}

struct WanderCase {
  const char* name;
  QPoint from;
  std::uint32_t draw;
  float health;
  QPoint to;
};
void PrintTo(const WanderCase& c, std::ostream* out) { *out << c.name; }

class WanderTest : public ::testing::TestWithParam<WanderCase> {};

TEST_P(WanderTest, StepsAreTurnedBackOntoTheBoard) {
  const WanderCase& c = GetParam();
  ComputerTurn turn({0, 0, c.draw, c.draw, c.draw, c.draw, c.draw, c.draw, c.draw, c.draw});  // every attempt alike
  turn.h.placeUnit(Side::Red, 0, c.from.x(), c.from.y(), 3, 0, c.health, 9);  // top grade and level: promotions change nothing
  turn.play();
  EXPECT_EQ(turn.redCell(0), c.to);
}

INSTANTIATE_TEST_SUITE_P(ComputerOpponent, WanderTest,
                         ::testing::Values(WanderCase{"right_at_column_10", {10, 5}, 1, 50.0f, {9, 5}},
                                           WanderCase{"left_at_column_0", {0, 5}, 2, 50.0f, {1, 5}},
                                           WanderCase{"down_at_row_14", {4, 14}, 6, 50.0f, {4, 13}},
                                           WanderCase{"up_at_row_0", {4, 0}, 0, 50.0f, {4, 0}},
                                           WanderCase{"weak_units_step_back", {4, 5}, 8, 15.0f, {4, 4}},
                                           WanderCase{"middling_units_stand", {4, 5}, 8, 25.0f, {4, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComputerOpponent, AWanderingStepIntoRowFourteenEndsTheMarch) {
  ComputerTurn turn({0, 0, 6});
  turn.h.placeUnit(Side::Red, 0, 2, 13, 3, 0, 50.0f, 9);
  turn.red().aiOrder[0] = 23;  // marching, but no blue unit to march on: it wanders
  turn.play();
  EXPECT_EQ(turn.redCell(0), QPoint(2, 14));
  EXPECT_EQ(turn.red().aiOrder[0], 3);
}

TEST(ComputerOpponent, AMarchIntoRowFourteenKeepsTheOrder) {
  ComputerTurn turn;
  turn.h.placeUnit(Side::Red, 0, 2, 13, 3, 0, 50.0f, 9);
  turn.red().aiOrder[0] = 20;
  turn.h.placeUnit(Side::Blue, 0, 9, 14, 0, 0, 100.0f);
  turn.h.state.computer.mood = 5;
  turn.play();
  // Towards the blue unit at (9, 14): of the cells of the 5 x 5 block within reach, (4, 14).
  EXPECT_EQ(turn.redCell(0), QPoint(4, 14));
  EXPECT_EQ(turn.red().aiOrder[0], 20);
  EXPECT_EQ(turn.h.state.computer.target, QPoint(9, 14));
}

TEST(ComputerOpponent, TerrainEightRestsTheUnitWhileItsRestTurnsLast) {
  ComputerTurn turn({0, 0, 6});
  turn.h.state.siteGrid[8][9] = 8;
  turn.h.placeUnit(Side::Red, 0, 9, 7, 3, 0, 50.0f, 9);
  turn.play();
  EXPECT_EQ(turn.redCell(0), QPoint(9, 8));
  // Three rest turns: the pass it entered in counts one down, so it stands the next two passes.
  EXPECT_EQ(restTurnsOf(turn.red().rank[0]), 3);
  for (int rest : {2, 1, 0}) {
    ComputerTurn later({0, 0, 6});
    later.h.placeUnit(Side::Red, 0, 9, 8, 3, 0, 50.0f, 9);
    later.red().rank[0] += 100 * rest;
    later.play();
    EXPECT_EQ(later.redCell(0) == QPoint(9, 8), rest > 0) << "rest " << rest;
  }
}

TEST(ComputerOpponent, BothUnitsAtFiveDieInTheFirstExchange) {
  ComputerTurn turn;
  turn.h.placeUnit(Side::Red, 0, 4, 4, 3, 0, 5.0f, 9);
  turn.h.placeUnit(Side::Blue, 2, 4, 5, 0, 2, 5.0f);
  turn.h.state.siteGrid[5][4] = 44;
  turn.play();
  EXPECT_EQ(turn.red().wordIndex[0], -1);
  EXPECT_EQ(turn.blue().wordIndex[2], -1);
  EXPECT_EQ(turn.at(4, 4), 0);
  EXPECT_EQ(turn.at(4, 5), 0);
  // The cell above is erased last, and its erase runs over the top row of this one.
  EXPECT_EQ(turn.h.canvas.image().copy(cellX(4), cellY(5) + 1, 72, 34), turn.h.pictures.picture(Picture::Site4).copy(0, 1, 72, 34));
  EXPECT_EQ(turn.h.state.selection.cell, QPoint(4, 4));
}

TEST(ComputerOpponent, MarchOrdersGoToTheFirstTwentySlotsWithAWordAboveZero) {
  ComputerTurn turn;
  for (int slot = 0; slot < 30; ++slot) turn.h.placeUnit(Side::Red, slot, slot % 11, slot / 11, 0, slot);
  turn.red().aiOrder[3] = 7;
  giveMarchOrders(turn.h.battle);
  EXPECT_EQ(turn.red().aiOrder[0], 0);  // word 0 is not counted
  EXPECT_EQ(turn.red().aiOrder[3], 27);
  EXPECT_EQ(turn.red().aiOrder[20], 20);
  EXPECT_EQ(turn.red().aiOrder[21], 0);
}

TEST(ComputerOpponent, FollowUpAttacksStrikeOncePerRowOfTheBlock) {
  // Slot 0 finds nobody to attack where it stands, closes in on the weak blue unit at (6, 4)
  // and ends at (5, 4), next to three blue units in three rows: it strikes all three.
  ComputerTurn turn;
  turn.h.placeUnit(Side::Red, 0, 4, 4, 3, 0, 100.0f, 9);
  turn.h.placeUnit(Side::Red, 1, 5, 3, 0, 1, 10.0f);  // too weak to attack; resting, it stays
  turn.red().rank[1] = 100;
  turn.h.placeUnit(Side::Blue, 3, 6, 3, 0, 3, 100.0f);
  turn.h.placeUnit(Side::Blue, 4, 6, 4, 0, 4, 50.0f);
  turn.h.placeUnit(Side::Blue, 5, 6, 5, 0, 5, 100.0f);
  turn.play();
  EXPECT_EQ(turn.redCell(0), QPoint(5, 4));
  for (int slot : {3, 4, 5}) EXPECT_TRUE(turn.blue().wordIndex[slot] < 0 || turn.blue().health[slot] < 100.0f) << slot;
  EXPECT_EQ(turn.blue().wordIndex[4], -1);
  EXPECT_EQ(turn.red().aiOrder[0], 0);  // follow-ups do not count as the unit's own attack

  // A unit that attacked in its own step makes no follow-up.
  ComputerTurn attacked;
  attacked.h.placeUnit(Side::Red, 0, 5, 4, 3, 0, 100.0f, 9);
  for (int row : {3, 4, 5}) attacked.h.placeUnit(Side::Blue, row, 6, row, 0, row, 100.0f);
  attacked.play();
  int struck = 0;
  for (int row : {3, 4, 5}) struck += attacked.blue().health[row] < 100.0f || attacked.blue().wordIndex[row] < 0;
  EXPECT_EQ(struck, 1);
  EXPECT_EQ(attacked.red().aiOrder[0], 1);
}

// A game that cannot end: blue has no unit and red takes nothing, pass after pass. After fifty
// such passes red stops wandering and makes for blue's last town; before that it wanders.
TEST(ComputerOpponent, AfterFiftyPassesOfNothingRedGoesForBluesLastTown) {
  for (int stalled : {48, 49}) {
    ComputerTurn turn({0, 0, 5, 5, 5, 5, 5, 5, 5, 5});  // the promotions, then wander draws: a step down
    turn.h.state.siteGrid[0][0] = 64;                   // blue's last town, far in the corner
    turn.h.placeUnit(Side::Red, 0, 4, 6, 1);            // grade 1: one cell a move
    turn.h.state.computer.stalledPasses = stalled;
    turn.play();  // this pass is stalled too: the count reaches 49, then 50
    EXPECT_EQ(turn.h.state.computer.besieging, stalled == 49) << stalled;
    EXPECT_EQ(turn.redCell(0), QPoint(4, 7)) << "still wandering, " << stalled;
    turn.play();
    const QPoint cell = turn.redCell(0);
    if (stalled == 49)
      EXPECT_LT(cell.x() + cell.y(), 4 + 7) << "moves towards the town";
    else
      EXPECT_EQ(turn.h.state.computer.stalledPasses, 50);
  }
}

TEST(ComputerOpponent, ABlueUnitOnTheBoardKeepsTheCountAtZero) {
  ComputerTurn turn({0, 0, 5, 5, 5, 5});
  turn.h.placeUnit(Side::Red, 0, 4, 2);
  turn.h.placeUnit(Side::Blue, 0, 9, 12);
  turn.h.state.computer.stalledPasses = 49;
  turn.play();
  EXPECT_EQ(turn.h.state.computer.stalledPasses, 0);
  EXPECT_FALSE(turn.h.state.computer.besieging);
}

// A game that no rule ends: a front that never moves, blue's last unit on red's old sites, towns
// taken back and forth. From the hundred and fiftieth pass on red goes after blue's sites, blue
// units on the board or not; the games that end by themselves never come near it.
TEST(ComputerOpponent, AfterAHundredAndFiftyPassesRedBesieges) {
  for (int pass : {149, 150}) {
    ComputerTurn turn({0, 0, 5, 5, 5, 5});
    turn.h.state.siteGrid[0][0] = 64;  // blue's town
    turn.h.placeUnit(Side::Red, 0, 4, 6, 1);
    turn.h.placeUnit(Side::Blue, 0, 9, 12);
    turn.h.state.passCount = pass;
    turn.play();
    EXPECT_EQ(turn.h.state.computer.besieging, pass == 150) << pass;
    EXPECT_EQ(turn.h.state.computer.stalledPasses, 0) << pass;  // blue has a unit
  }
}

// Besieging a blue side that holds no site any more, red makes for the nearest blue unit, which
// could otherwise hide in a corner for ever.
TEST(ComputerOpponent, ABesiegingUnitMakesForTheLastBlueUnitWhenBlueHoldsNoSite) {
  ComputerTurn turn({0, 0, 5, 5, 5, 5});  // a wandering step would go down, away from it
  turn.h.placeUnit(Side::Red, 0, 4, 6, 1);
  turn.h.placeUnit(Side::Blue, 0, 0, 0);
  turn.h.state.computer.besieging = true;
  turn.play();
  const QPoint cell = turn.redCell(0);
  EXPECT_LT(cell.x() + cell.y(), 4 + 6) << "nearer the blue unit";
}

// A red unit entering a site: every town and headquarters heals it to full health (and those
// not red's are taken); forest and mountain heal nothing and make it rest 2 or 3 turns.
struct EnterCase {
  const char* name;
  int site;
  int siteAfter;
  float healthAfter;
  int restAfter;
};
void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.name; }

class ComputerEntersASiteTest : public ::testing::TestWithParam<EnterCase> {};

TEST_P(ComputerEntersASiteTest, TownsHealAndTerrainRests) {
  const EnterCase& c = GetParam();
  // Towns are taken by the site rule; terrain is reached by the wander step 1 (column + 1).
  ComputerTurn turn({0, 0, 1});
  turn.h.placeUnit(Side::Red, 0, 4, 4, 3, 0, 40.0f, 9);  // top grade and level: promotions change nothing
  turn.h.state.siteGrid[4][5] = c.site;
  turn.play();
  ASSERT_EQ(turn.redCell(0), QPoint(5, 4));
  EXPECT_EQ(turn.red().health[0], c.healthAfter);
  EXPECT_EQ(turn.red().rank[0], 93 + 100 * c.restAfter);
  EXPECT_EQ(turn.h.state.siteGrid[4][5], c.siteAfter);
}

INSTANTIATE_TEST_SUITE_P(ComputerOpponent, ComputerEntersASiteTest,
                         ::testing::Values(EnterCase{"own_headquarters_heals", 1, 1, 100.0f, 0},
                                           EnterCase{"own_town_heals", 22, 22, 100.0f, 0},
                                           EnterCase{"blue_headquarters_heals_and_is_taken", 33, 32, 100.0f, 0},
                                           EnterCase{"blue_town_heals_and_is_taken", 44, 42, 100.0f, 0},
                                           EnterCase{"neutral_town_heals_and_is_taken", 65, 62, 100.0f, 0},
                                           EnterCase{"forest_rests_two_turns", 7, 7, 40.0f, 2},
                                           EnterCase{"mountain_rests_three_turns", 8, 8, 40.0f, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A unit that only wanders tries up to eight steps: each step onto a unit fails and the next is
// drawn; after eight failures it stays, even when a ninth step would have been free.
TEST(ComputerOpponent, AWandererTriesEightStepsBeforeItStays) {
  for (int failures = 1; failures <= 8; ++failures) {
    // The promotions' two draws, then steps that fail in turn onto the blue unit to the right
    // (1) and onto the unit's own cell (6: a middling unit keeps its row), then a step left (2).
    std::deque<std::uint32_t> draws{0, 0};
    for (int k = 0; k < failures; ++k) draws.push_back(k % 2 == 0 ? 1 : 6);
    draws.push_back(2);
    ComputerTurn turn(std::move(draws));
    turn.h.placeUnit(Side::Red, 0, 4, 4, 3, 0, 25.0f, 9);
    turn.h.placeUnit(Side::Blue, 0, 5, 4, 0, 0, 100.0f);  // too strong for it to attack
    turn.play();
    EXPECT_EQ(turn.redCell(0), failures < 8 ? QPoint(3, 4) : QPoint(4, 4)) << failures << " failed steps";
    EXPECT_EQ(turn.blue().health[0], 100.0f);
  }
}

}  // namespace
}  // namespace cizhen
