// A new game and its map over many seeds: the computer's first army, the fixed and random
// sites of each mode, and a second opening starting afresh.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "battle/BoardPainter.h"
#include "battle/NewGame.h"
#include "support/BattleHarness.h"

namespace cizhen {
namespace {

using testing::BattleHarness;

// One nonzero entry of siteGrid. The column comes first, the reverse of the grid's own index
// order.
struct Site {
  int column, row, code;
};

// Goes through the board row by row and leaves out cells with code 0, so the size of the result is
// the number of sites.
std::vector<Site> sitesOf(const BattleState& s) {
  std::vector<Site> sites;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (s.siteGrid[row][column] != 0) sites.push_back({column, row, s.siteGrid[row][column]});
  return sites;
}

// Counts red units on the board rather than filled roster slots, so a unit that has a slot but no
// cell is missed.
int armySize(const BattleState& s) {
  int count = 0;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) count += isRedUnit(s.unitGrid[row][column]);
  return count;
}

// Starts a game in `mode` and paints it, which lays its map first.
void newGameWithMap(BattleHarness& h, Opponent mode, int difficulty = 1) {
  // Has to be set before startNewGame, which sizes the computer's army by it.
  h.state.difficulty = difficulty;
  startNewGame(h.battle, mode);
  h.paint(1);
}

// Column, row and code of the sites that every mode has.
const std::vector<Site> kFixedSites = {{5, 0, 1}, {3, 2, 12}, {7, 2, 22}, {5, 14, 33}, {3, 12, 44}, {7, 12, 54}, {5, 7, 8}};

TEST(NewGame, StartValuesOfEveryMode) {
  for (Opponent mode : {Opponent::Computer, Opponent::NetworkFirstMover, Opponent::NetworkSecondMover}) {
    BattleHarness h;
    startNewGame(h.battle, mode);
    const BattleState& s = h.state;
    EXPECT_EQ(s.opponent, mode);
    EXPECT_EQ(s.year, 100);
    EXPECT_EQ(s.blueGold, 10);
    EXPECT_EQ(s.redGold, mode == Opponent::Computer ? 40 : 10);
    EXPECT_EQ(s.redRoster.slotLimit, mode == Opponent::Computer ? 49 : 30);
    EXPECT_EQ(s.netButtonState, mode == Opponent::NetworkFirstMover ? 1 : 0);
    EXPECT_TRUE(s.outgoingMove.clicks.empty());
    EXPECT_EQ(s.selection.cell, QPoint(-1, -1));
    EXPECT_EQ(s.selection.clickState, ClickState::Idle);
    // Starting a game does not lay the map; that waits for the first painting, which is why
    // newGameWithMap paints.
    EXPECT_FALSE(s.mapReady);
    EXPECT_EQ(s.sendDelayMs, 3);
    // In a network game the words run upwards from 0 instead of taking a random direction, and no
    // red army is set up.
    if (isNetworkGame(mode)) {
      EXPECT_EQ(s.nextBlueWord, 0);
      EXPECT_EQ(s.blueWordDirection, 1);
      EXPECT_EQ(armySize(s), 0);
    }
    EXPECT_EQ(h.sound.played, QStringList{QStringLiteral("newgame.wav")});
    EXPECT_FALSE(h.pictures.picture(Picture::Blue3).isNull());
  }
}

// The army has 9 units plus the second draw, so a draw of 0 gives 9. They fill slots 0 to 8 with
// the words of the same numbers, and the next red word is 9.
TEST(NewGame, SmallestArmyAtDifficultyOne) {
  // random(10) for the blue word direction, then random(9) = 0 for the army's size.
  BattleHarness h(std::make_unique<testing::ScriptedRandom>(std::deque<std::uint32_t>{7, 0}));
  h.state.difficulty = 1;
  startNewGame(h.battle, Opponent::Computer);
  EXPECT_EQ(h.state.nextBlueWord, 49);  // direction 7: blue words count down from 49
  const UnitRoster& red = h.state.redRoster;
  for (int slot = 0; slot <= 8; ++slot) {
    EXPECT_EQ(red.wordIndex[slot], slot);
    EXPECT_EQ(red.health[slot], 100.0f);
  }
  EXPECT_EQ(red.wordIndex[9], -1);
  EXPECT_EQ(h.state.nextRedWord, 9);
}

TEST(NewGame, ComputerArmiesOverManySeeds) {
  // Each difficulty adds 8 to the smallest size, and the random part adds 0 to 8: difficulty 2
  // gives 9 + 8 = 17 up to 25. Neighbouring ranges share their end value.
  const std::map<int, std::pair<int, int>> sizes = {{1, {9, 17}}, {2, {17, 25}}, {3, {25, 33}}};
  for (const auto& [difficulty, range] : sizes) {
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
      BattleHarness h(std::make_unique<SeededRandom>(seed));
      h.state.difficulty = difficulty;
      startNewGame(h.battle, Opponent::Computer);
      const int size = armySize(h.state);
      seen.insert(size);
      ASSERT_GE(size, range.first) << "seed " << seed;
      ASSERT_LE(size, range.second) << "seed " << seed;
      // The army has to leave the rows from 12 down empty, where the blue towns of kFixedSites
      // lie.
      for (int row = 12; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) ASSERT_EQ(h.state.unitGrid[row][column], 0) << "seed " << seed;
      for (int slot = 0; slot < size; ++slot) ASSERT_LE(gradeOf(h.state.redRoster.rank[slot]), 2);
    }
    // The seeds are fixed, so this gives the same answer on each run. A change in the order or
    // number of random draws may call for more seeds.
    EXPECT_EQ(seen.size(), 9u) << "difficulty " << difficulty;  // every size of the range turns up
  }
}

TEST(NewGame, ComputerGameMapsOverManySeeds) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    BattleHarness h(std::make_unique<SeededRandom>(seed));
    newGameWithMap(h, Opponent::Computer);
    int towns = 0, terrain7 = 0, terrain8 = 0;
    for (const Site& site : sitesOf(h.state)) {
      // All three values must match. A fixed site overwritten by another code therefore counts as
      // a random one and has to pass the checks below.
      const bool fixed = std::any_of(kFixedSites.begin(), kFixedSites.end(),
                                     [&](const Site& f) { return f.column == site.column && f.row == site.row && f.code == site.code; });
      if (fixed) continue;
      ASSERT_NE(site.row, 14);
      ASSERT_NE(site.column, 10);
      ASSERT_FALSE(isArsenal(site.column, site.row));
      if (kindDigit(site.code) == kNeutralTown) {
        ++towns;
        ASSERT_EQ(site.code % 10, 5);
        // The town with code 65 is held to the middle row, and off column 5 because the fixed site
        // with code 8 stands at 5, 7.
        if (site.code == 65) {
          ASSERT_EQ(site.row, 7);
          ASSERT_NE(site.column, 5);
        }
      } else {
        ASSERT_NE(site.column, 5);
        ASSERT_TRUE(site.code == 7 || site.code == 8) << site.code;
        (site.code == 7 ? terrain7 : terrain8)++;
      }
    }
    // These ranges cover only the random sites, as the fixed ones were skipped above.
    ASSERT_GE(towns, 3);
    ASSERT_LE(towns, 5);
    ASSERT_GE(terrain7, 2);
    ASSERT_LE(terrain7, 4);
    ASSERT_GE(terrain8, 2);  // besides the fixed one in the centre
    ASSERT_LE(terrain8, 4);
    ASSERT_TRUE(h.state.mapReady);
  }
}

TEST(NewGame, NetworkTownsComeInMirroredPairs) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    BattleHarness h(std::make_unique<SeededRandom>(seed));
    newGameWithMap(h, Opponent::NetworkFirstMover);
    // Keyed by site code, so two towns with the same code would collapse into one entry and could
    // upset the count checked below.
    std::map<int, Site> towns;
    for (const Site& site : sitesOf(h.state))
      if (kindDigit(site.code) == kNeutralTown) towns[site.code] = site;
    ASSERT_TRUE(towns.size() == 4 || towns.size() == 6) << towns.size();
    ASSERT_EQ(towns.count(75), 1u);
    ASSERT_EQ(towns.count(65), 1u);
    ASSERT_EQ(towns[75].row, 7);  // the first town of the first pair
    // Pair 1 has the codes 75 and 65, pair 2 has 95 and 85, pair 3 has 115 and 105.
    for (int pair = 1; pair <= static_cast<int>(towns.size()) / 2; ++pair) {
      const Site& town = towns[20 * pair + 55];
      const Site& mirror = towns[20 * pair + 45];
      // The pairs mirror through the centre cell 5, 7: a town at 3, 6 would have its partner at 7,
      // 8.
      ASSERT_EQ(mirror.column, 10 - town.column);
      ASSERT_EQ(mirror.row, 14 - town.row);
    }
  }
}

TEST(NewGame, TheSecondMoverHasOnlyTheFixedSites) {
  BattleHarness h;
  newGameWithMap(h, Opponent::NetworkSecondMover);
  const std::vector<Site> sites = sitesOf(h.state);
  // The equal count rules out extra sites, and the loop below then checks each fixed one, so
  // together they prove an exact match.
  ASSERT_EQ(sites.size(), kFixedSites.size());
  for (const Site& fixed : kFixedSites) EXPECT_EQ(h.state.siteGrid[fixed.row][fixed.column], fixed.code);
}

// Both games draw from the same harness, whose random source runs on between them, so the second
// map and army differ from the first. The values changed in between all differ from the starting
// ones, so a field that was not reset would show.
TEST(NewGame, ASecondOpeningStartsACompletelyNewGame) {
  BattleHarness h;
  newGameWithMap(h, Opponent::Computer, 2);
  const auto firstSites = h.state.siteGrid;
  const auto firstUnits = h.state.unitGrid;
  h.state.redGold = 120;
  h.state.year = 130;
  h.state.passCount = 30;
  h.state.blueRoster.wordIndex[3] = 7;
  newGameWithMap(h, Opponent::Computer, 2);
  EXPECT_EQ(h.state.redGold, 40);
  EXPECT_EQ(h.state.year, 100);
  EXPECT_EQ(h.state.passCount, 0);
  EXPECT_EQ(h.state.blueRoster.wordIndex[3], -1);
  EXPECT_NE(h.state.siteGrid, firstSites);
  EXPECT_NE(h.state.unitGrid, firstUnits);
}

// Comparing the canvas as well shows that painting too depends on nothing but the seed and the
// state.
TEST(NewGame, TheSameSeedGivesTheSameMapAndArmy) {
  BattleHarness first(std::make_unique<SeededRandom>(77)), second(std::make_unique<SeededRandom>(77));
  newGameWithMap(first, Opponent::Computer, 3);
  newGameWithMap(second, Opponent::Computer, 3);
  EXPECT_EQ(first.state.siteGrid, second.state.siteGrid);
  EXPECT_EQ(first.state.unitGrid, second.state.unitGrid);
  EXPECT_EQ(first.canvas.image(), second.canvas.image());
}

// Word numbers run from 0 to 49. Direction 7 counts down, so 0 wraps to 49; direction 1 counts up,
// and the last step starts from that 49 and wraps back to 0.
TEST(NewGame, WordCountersWrapAround) {
  BattleState s;
  s.nextRedWord = 49;
  advanceRedWord(s);
  EXPECT_EQ(s.nextRedWord, 0);
  s.blueWordDirection = 7;
  s.nextBlueWord = 0;
  advanceBlueWord(s);
  EXPECT_EQ(s.nextBlueWord, 49);
  s.blueWordDirection = 1;
  advanceBlueWord(s);
  EXPECT_EQ(s.nextBlueWord, 0);
}

// The battle window keeps one state for all its games: the end of the last one must not hang
// over the next (its close button would not ask, and the scenario would print a result).
TEST(NewGame, ANewGameForgetsHowTheLastOneEnded) {
  BattleHarness h;
  // This flag alone is enough to make result.over() true, so the check below fails if it survives
  // the new start.
  h.state.result.blueGone = true;
  h.state.computer.besieging = true;
  h.state.computer.stalledPasses = 60;
  startNewGame(h.battle, Opponent::Computer);
  EXPECT_FALSE(h.state.result.over());
  EXPECT_FALSE(h.state.computer.besieging);
  EXPECT_EQ(h.state.computer.stalledPasses, 0);
}

}  // namespace
}  // namespace cizhen
