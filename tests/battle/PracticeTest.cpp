// The practice level's own rules: how its match is decided, what the strip counts, the
// computer's slower pace and the gold that heals. None of them touch the other levels or a
// network game.

#include <gtest/gtest.h>

#include <vector>

#include "battle/BoardGeometry.h"
#include "battle/Practice.h"
#include "battle/PracticeMatch.h"
#include "support/BattleHarness.h"

namespace cizhen {
namespace {

using testing::BattleHarness;

constexpr QPoint kRedHeadquartersCell{5, 0};

// A bare board with red's headquarters, one town a side and a neutral town.
struct PracticeBoard {
  explicit PracticeBoard(int difficulty = kPracticeDifficulty, Opponent opponent = Opponent::Computer) {
    h.state.difficulty = difficulty;
    h.state.opponent = opponent;
    h.state.blueRoster.slotLimit = kBlueSlots;
    h.state.siteAt(kRedHeadquartersCell) = 10 + kRedHeadquarters;
    h.state.siteAt({2, 2}) = 20 + kRedTown;
    h.state.siteAt({5, 14}) = 30 + kBlueHeadquarters;
    h.state.siteAt({7, 12}) = 40 + kBlueTown;
    h.state.siteAt({1, 7}) = 650 + kNeutralTown;
  }
  void capture(QPoint cell, Side by) { h.state.siteAt(cell) = siteAfterCapture(h.state.siteAt(cell), by); }
  BattleHarness h;
};

TEST(PracticeTest, TakingRedsHeadquartersWinsAtOnceOnThePracticeLevelOnly) {
  struct Case {
    int difficulty;
    Opponent opponent;
    bool ends;
  };
  for (const Case& c : {Case{0, Opponent::Computer, true}, Case{1, Opponent::Computer, false}, Case{3, Opponent::Computer, false},
                        Case{0, Opponent::NetworkFirstMover, false}}) {
    PracticeBoard board(c.difficulty, c.opponent);
    board.capture({2, 2}, Side::Blue);  // a red town is not enough
    EXPECT_FALSE(judgeHeadquartersTaken(board.h.state));
    board.capture(kRedHeadquartersCell, Side::Blue);
    EXPECT_EQ(judgeHeadquartersTaken(board.h.state), c.ends) << c.difficulty;
    EXPECT_EQ(board.h.state.result.redGone, c.ends) << c.difficulty;
    EXPECT_FALSE(board.h.state.result.blueGone);
  }
}

// After the last pass the side with more points wins: 10 a site, and a unit on the board its
// grade times its health over 10, rounded down; a tie goes to red; neutral towns count for
// nobody, nor do units never promoted; before the last pass, and on the other levels, nothing
// is decided.
TEST(PracticeTest, TheLastPassGoesToTheSideWithMorePoints) {
  struct Unit {
    Side side;
    int grade;
    float health;
  };
  struct Case {
    const char* what;
    int pass;
    int difficulty;
    int blueTakes;  // red towns blue has taken (0 or 1)
    int redTakes;   // blue towns red has taken (0 or 1)
    std::vector<Unit> units;
    int bluePoints;
    int redPoints;
    bool decided;
    bool blueWins;
  };
  const Case cases[] = {
      {"tie goes to red", kPracticePasses, 0, 0, 0, {}, 20, 20, true, false},
      {"one more site wins", kPracticePasses, 0, 1, 0, {}, 30, 10, true, true},
      {"red one more", kPracticePasses, 0, 0, 1, {}, 10, 30, true, false},
      {"a promoted unit outweighs a site", kPracticePasses, 0, 0, 1, {{Side::Blue, 3, 100.0f}}, 40, 30, true, true},
      {"a hurt one counts less", kPracticePasses, 0, 0, 1, {{Side::Blue, 3, 55.0f}}, 26, 30, true, false},
      {"rounded down", kPracticePasses, 0, 0, 0, {{Side::Blue, 1, 9.9f}, {Side::Red, 2, 4.0f}}, 20, 20, true, false},
      {"unpromoted units count nothing", kPracticePasses, 0, 0, 0, {{Side::Blue, 0, 100.0f}}, 20, 20, true, false},
      {"red's units count too", kPracticePasses, 0, 1, 0, {{Side::Red, 2, 100.0f}, {Side::Blue, 1, 50.0f}}, 35, 30, true, true},
      {"a pass early", kPracticePasses - 1, 0, 1, 0, {}, 30, 10, false, false},
      {"another level", kPracticePasses, 1, 1, 0, {}, 30, 10, false, false},
  };
  for (const Case& c : cases) {
    PracticeBoard board(c.difficulty);
    if (c.blueTakes) board.capture({2, 2}, Side::Blue);
    if (c.redTakes) board.capture({7, 12}, Side::Red);
    for (int i = 0; i < static_cast<int>(c.units.size()); ++i)
      board.h.placeUnit(c.units[i].side, i, 3 + i, 9, c.units[i].grade, 0, c.units[i].health);
    board.h.state.passCount = c.pass;
    const SiteCount sites = countSites(board.h.state);
    EXPECT_EQ(sites.red, 2 - c.blueTakes + c.redTakes) << c.what;
    EXPECT_EQ(sites.blue, 2 + c.blueTakes - c.redTakes) << c.what;
    const MatchPoints points = countPoints(board.h.state);
    EXPECT_EQ(points.blue, c.bluePoints) << c.what;
    EXPECT_EQ(points.red, c.redPoints) << c.what;
    EXPECT_EQ(judgeLastPass(board.h.state), c.decided) << c.what;
    EXPECT_EQ(board.h.state.result.redGone, c.decided && c.blueWins) << c.what;
    EXPECT_EQ(board.h.state.result.blueGone, c.decided && !c.blueWins) << c.what;
  }
}

// The box that ends a practice match says why; other games' boxes say nothing more.
TEST(PracticeTest, TheEndBoxSaysWhyTheMatchEnded) {
  PracticeBoard taken;
  taken.capture(kRedHeadquartersCell, Side::Blue);
  EXPECT_TRUE(practiceEndReason(taken.h.state).isEmpty()) << "not over yet";
  judgeHeadquartersTaken(taken.h.state);
  EXPECT_EQ(practiceEndReason(taken.h.state), cp936("蓝方攻下了红方总部"));

  PracticeBoard counted;
  counted.h.state.passCount = kPracticePasses;
  judgeLastPass(counted.h.state);
  EXPECT_EQ(practiceEndReason(counted.h.state), cp936("第60回合结束：得分 蓝20 红20，相同算红方胜"));

  PracticeBoard otherLevel(1);
  otherLevel.capture(kRedHeadquartersCell, Side::Blue);
  otherLevel.h.state.result.redGone = true;
  EXPECT_TRUE(practiceEndReason(otherLevel.h.state).isEmpty());
}

TEST(PracticeTest, TheStripCountsThePassesLeftDownToNought) {
  PracticeBoard board;
  for (const auto& [pass, left] :
       {std::pair{0, kPracticePasses}, {1, kPracticePasses - 1}, {kPracticePasses, 0}, {kPracticePasses + 5, 0}}) {
    board.h.state.passCount = pass;
    EXPECT_EQ(practicePassesLeft(board.h.state), left) << pass;
  }
}

TEST(PracticeTest, TheComputerRaisesAndPromotesOnEverySecondPassHereOnly) {
  for (int difficulty : {0, 1, 2, 3}) {
    PracticeBoard board(difficulty);
    for (int pass = 0; pass < 6; ++pass) {
      board.h.state.passCount = pass;
      const bool expected = difficulty != 0 || pass % kPracticeComputerPasses == 0;
      EXPECT_EQ(computerRaisesThisPass(board.h.state), expected) << difficulty << " pass " << pass;
      EXPECT_EQ(computerPromotesThisPass(board.h.state), expected) << difficulty << " pass " << pass;
    }
    EXPECT_EQ(computerArmyRows(board.h.state), difficulty == 0 ? kPracticeArmyRows : 12);
  }
}

// Only the first answers of an opening count, right or wrong: answering on until enough
// guesses hit buys nothing more. Reopening the quiz counts again; other levels never pay.
TEST(PracticeTest, OnlyTheFirstAnswersOfAnOpeningPayWhenRight) {
  struct Case {
    const char* what;
    int difficulty;
    std::vector<bool> answers;
    int goldAfter;
  };
  const Case cases[] = {
      {"all right", 0, {true, true, true, true}, 10 + kPracticeAnswersPaid * kPracticeGoldPerAnswer},
      {"a miss uses an answer", 0, {false, true, true, true}, 10 + (kPracticeAnswersPaid - 1) * kPracticeGoldPerAnswer},
      {"misses first", 0, {false, false, true, true}, 10},
      {"another level", 1, {true, true}, 10},
  };
  static_assert(kPracticeAnswersPaid == 2, "the cases count two paid answers");
  for (const Case& c : cases) {
    PracticeBoard board(c.difficulty);
    board.h.state.blueGold = 10;
    startPracticeQuiz(board.h.state);
    for (bool right : c.answers) rewardPracticeAnswer(board.h.state, right);
    EXPECT_EQ(board.h.state.blueGold, c.goldAfter) << c.what;
    startPracticeQuiz(board.h.state);
    EXPECT_EQ(rewardPracticeAnswer(board.h.state, true), c.difficulty == 0) << c.what << ", after reopening";
  }
}

// Gold left after the soldier heals hurt units in slot order, whole gold only, never past full
// health, and never on the other levels.
TEST(PracticeTest, GoldLeftOverHealsHurtUnitsInSlotOrder) {
  struct Case {
    int difficulty;
    int gold;
    float health0, health1;
    int goldAfter;
    float after0, after1;
  };
  const Case cases[] = {
      {0, 100, 60.0f, 90.0f, 100 - 20 - 5, 100.0f, 100.0f},
      {0, 12, 60.0f, 90.0f, 0, 84.0f, 90.0f},
      {0, 30, 99.0f, 100.0f, 30, 99.0f, 100.0f},  // less than one gold's worth missing
      {1, 100, 60.0f, 90.0f, 100, 60.0f, 90.0f},
  };
  for (const Case& c : cases) {
    PracticeBoard board(c.difficulty);
    board.h.placeUnit(Side::Blue, 0, 3, 10, 0, 0, c.health0);
    board.h.placeUnit(Side::Blue, 1, 4, 10, 0, 1, c.health1);
    board.h.state.blueGold = c.gold;
    healWithGold(board.h.state);
    EXPECT_EQ(board.h.state.blueGold, c.goldAfter) << c.difficulty << " " << c.gold;
    EXPECT_FLOAT_EQ(board.h.state.blueRoster.health[0], c.after0) << c.difficulty << " " << c.gold;
    EXPECT_FLOAT_EQ(board.h.state.blueRoster.health[1], c.after1) << c.difficulty << " " << c.gold;
  }
}

}  // namespace
}  // namespace cizhen
