// The fight: the arithmetic of the exchanges, deaths and levels, the animation's pauses and
// sounds, and what the cells show afterwards.

#include <gtest/gtest.h>

#include "battle/BoardControllers.h"
#include "battle/BoardPainter.h"
#include "battle/Fight.h"
#include "support/BattleHarness.h"
#include "support/ScenarioText.h"

namespace cizhen {
namespace {

using testing::BattleHarness;
using testing::lineStartingWith;
using testing::runScenario;

TEST(Fight, EqualWordsEndAtSixtyFourAndSeventy) {
  const QStringList output = runScenario(
      "word 0 apple n. 苹果\nword 1 pears n. 梨\nunit blue 0 4 8\nunit red 1 4 7\nclick blue 4 8\nclick blue 4 7\n");
  EXPECT_EQ(lineStartingWith(output, "red 1"), "red 1 word=1 at 4 7 rank=0 health=64 actions=0");
  EXPECT_EQ(lineStartingWith(output, "blue 0"), "blue 0 word=0 at 4 8 rank=0 health=70 actions=10");
  EXPECT_EQ(output.filter("sound white4.wav").size(), 6);
  EXPECT_EQ(lineStartingWith(output, "pause"), "pause 360");
}

TEST(Fight, AGradeThreeLevelTwoAttackerLeavesTwentyFive) {
  const QStringList output = runScenario(
      "word 0 apple n. 苹果\nword 1 pears n. 梨\nunit blue 0 4 8 grade=3 level=2\nunit red 1 4 7\nclick blue 4 8\nclick blue 4 7\n");
  EXPECT_EQ(lineStartingWith(output, "red 1"), "red 1 word=1 at 4 7 rank=0 health=25 actions=0");
}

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
  EXPECT_EQ(attackerHealthAfterStrike(100.0f, lengthShare(3, 9), 1, 1), 95.0f);
}

TEST(Fight, BothDieInOneExchangeAndBothCellsShowTheirSites) {
  BattleHarness h;
  h.state.siteGrid[7][4] = 65;
  h.state.siteGrid[8][4] = 44;
  h.placeUnit(Side::Blue, 0, 4, 8, 0, 0, 4.0f);
  h.placeUnit(Side::Red, 1, 4, 7, 0, 1, 5.0f);
  clickBoardAsBlue(h.battle, 4, 8, 1);
  clickBoardAsBlue(h.battle, 4, 7, 1);
  EXPECT_EQ(h.state.unitGrid[7][4], 0);
  EXPECT_EQ(h.state.unitGrid[8][4], 0);
  EXPECT_EQ(h.state.redRoster.wordIndex[1], -1);
  EXPECT_EQ(h.state.blueRoster.wordIndex[0], -1);
  EXPECT_EQ(h.pause.totalMilliseconds, 0);  // no strike is animated when a unit falls
  EXPECT_TRUE(h.sound.played.filter("white4.wav").isEmpty());
  const QImage& town = h.state.picture(Picture::Site5);
  const QImage& blueTown = h.state.picture(Picture::Site4);
  EXPECT_EQ(h.canvas.image().copy(cellX(4), cellY(7), 72, 35), town);
  EXPECT_EQ(h.canvas.image().copy(cellX(4), cellY(8), 72, 35), blueTown);
}

struct LevelCase {
  int attackerLevel;
  int levelAfter;
};
void PrintTo(const LevelCase& c, std::ostream* out) { *out << "level " << c.attackerLevel; }

class LevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelTest, AKillRaisesTheLevelUpToNine) {
  const QStringList output = runScenario(QStringLiteral("unit red 0 4 8 level=%1\nunit blue 1 4 7 health=3\n"
                                                        "click red 4 8\nclick red 4 7\n").arg(GetParam().attackerLevel));
  EXPECT_EQ(lineStartingWith(output, "red 0"), QStringLiteral("red 0 word=0 at 4 8 rank=%1 health=%2 actions=10")
                                                   .arg(10 * GetParam().levelAfter).arg(100 - 5));
  EXPECT_EQ(lineStartingWith(output, "blue 1"), "");  // removed
  EXPECT_EQ(lineStartingWith(output, "cell 4 7"), "");
}

INSTANTIATE_TEST_SUITE_P(Fight, LevelTest, ::testing::Values(LevelCase{0, 1}, LevelCase{8, 9}, LevelCase{9, 9}));

TEST(Fight, TheBlueControllerClearsTheComputersOrderOfARedUnitItKills) {
  BattleHarness h;
  h.placeUnit(Side::Blue, 0, 4, 8);
  h.placeUnit(Side::Red, 1, 4, 7, 0, 1, 3.0f);
  h.state.redRoster.aiOrder[1] = 21;
  clickBoardAsBlue(h.battle, 4, 8, 1);
  clickBoardAsBlue(h.battle, 4, 7, 1);
  EXPECT_EQ(h.state.redRoster.aiOrder[1], 0);
  EXPECT_EQ(h.state.redRoster.rank[1], 0);
}

TEST(Fight, SurvivorsAreDrawnWithGreenLettering) {
  BattleHarness h;
  h.setWord(0, "cat");
  h.setWord(1, "dog");
  h.placeUnit(Side::Blue, 0, 4, 8);
  h.placeUnit(Side::Red, 1, 4, 7, 0, 1);
  clickBoardAsBlue(h.battle, 4, 8, 1);
  clickBoardAsBlue(h.battle, 4, 7, 1);
  EXPECT_EQ(h.canvas.pen().width, 1);
  EXPECT_EQ(h.canvas.pen().mode, PenMode::Copy);
  // The target's bar: 64 health is 26 pixels (x + 5 .. x + 30).
  EXPECT_EQ(h.pixel(cellX(4) + 30, cellY(7) + 29), qRgb(255, 0, 0));
  EXPECT_EQ(h.pixel(cellX(4) + 31, cellY(7) + 29), qRgb(0, 128, 0));
}

TEST(Moves, TheVacatedCellShowsItsSiteAsTheMoverLeftIt) {
  const struct {
    Side side;
    int site;
    Picture shown;
  } cases[] = {{Side::Blue, 44, Picture::Site4}, {Side::Blue, 33, Picture::Site3}, {Side::Blue, 7, Picture::Site7},
               {Side::Red, 22, Picture::Site2}, {Side::Red, 1, Picture::Site1}, {Side::Red, 8, Picture::Site8}};
  for (const auto& c : cases) {
    BattleHarness h;
    h.state.siteGrid[6][5] = c.site;
    h.placeUnit(c.side, 0, 5, 6);
    auto click = c.side == Side::Blue ? clickBoardAsBlue : clickBoardAsRed;
    click(h.battle, 5, 6, 1);
    click(h.battle, 5, 5, 1);
    EXPECT_EQ(h.canvas.image().copy(cellX(5), cellY(6), 72, 35), h.state.picture(c.shown)) << c.site;
  }
}

TEST(Moves, ASelectedUnitShowsTheMarkerAndTheMovedUnitItsPicture) {
  BattleHarness h;
  h.placeUnit(Side::Blue, 0, 5, 6, 2);
  clickBoardAsBlue(h.battle, 5, 6, 1);
  // The marker, with the word drawn over it in white: compare the part below the word.
  const QRect lower(cellX(5), cellY(6) + 31, 72, 4);
  EXPECT_EQ(h.canvas.image().copy(lower), h.state.picture(Picture::Selection).copy(0, 31, 72, 4));
  clickBoardAsBlue(h.battle, 5, 4, 1);
  EXPECT_EQ(h.canvas.image().copy(cellX(5), cellY(4) + 31, 72, 4), h.state.picture(Picture::Blue2).copy(0, 31, 72, 4));
}

TEST(Moves, AConcealedUnitLeavesItsOldCellAndIsNotDrawnAtTheNewOne) {
  BattleHarness h;
  h.state.opponentMode = 2;
  h.placeUnit(Side::Blue, 0, 5, 6, 3);
  const QImage before = h.canvas.image().copy(cellX(5), cellY(4), 72, 35);
  clickBoardAsBlue(h.battle, 5, 6, 1);
  clickBoardAsBlue(h.battle, 5, 4, 1);
  EXPECT_EQ(h.state.unitGrid[4][5], unitCode(Side::Blue, 3, 0));
  EXPECT_EQ(h.canvas.image().copy(cellX(5), cellY(4), 72, 35), before);
  EXPECT_EQ(h.pixel(cellX(5) + 30, cellY(6) + 10), qRgb(192, 192, 192));  // erased
}

}  // namespace
}  // namespace cizhen
