// The line a fight leaves in the battle window's text box: what it says for each way a fight
// can end, and that every fight tells it, the player's own, the opponent's replayed ones and
// the computer's.

#include <gtest/gtest.h>

#include "battle/BoardControllers.h"
#include "battle/ComputerOpponent.h"
#include "battle/FightReport.h"
#include "support/BattleHarness.h"

namespace cizhen {
namespace {

using testing::BattleHarness;

FighterReport fighter(Side side, const char* word, int length, int counted, float before, float after) {
  return {side, word, length, counted, before, after, !(after > 0.0f)};
}

struct LineCase {
  const char* name;
  FightReport report;
  const char* line;
};
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class FightLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(FightLineTest, SaysBothWordsTheLossesAndWhoFell) { EXPECT_EQ(describeFight(GetParam().report), QString::fromUtf8(GetParam().line)); }

INSTANTIATE_TEST_SUITE_P(
    Fight, FightLineTest,
    ::testing::Values(LineCase{"both_stand",
                               {fighter(Side::Blue, "flower", 6, 6, 100.0f, 80.0f), fighter(Side::Red, "across", 6, 6, 100.0f, 65.0f)},
                               "蓝 flower(6) 攻 红 across(6)：−20 / −35，剩 80 / 65"},
                      LineCase{"the_target_falls",
                               {fighter(Side::Blue, "flower", 6, 6, 50.0f, 30.0f), fighter(Side::Red, "across", 6, 6, 35.0f, 0.0f)},
                               "蓝 flower(6) 攻 红 across(6)：−20 / −35，across 倒下"},
                      LineCase{"the_attacker_falls",
                               {fighter(Side::Red, "go", 2, 2, 12.0f, 0.0f), fighter(Side::Blue, "beautiful", 9, 9, 90.0f, 85.5f)},
                               "红 go(2) 攻 蓝 beautiful(9)：−12 / −5，go 倒下"},
                      LineCase{"both_fall",
                               {fighter(Side::Red, "cat", 3, 3, 4.0f, 0.0f), fighter(Side::Blue, "dog", 3, 3, 5.0f, 0.0f)},
                               "红 cat(3) 攻 蓝 dog(3)：−4 / −5，两个都倒下"},
                      // The fight reads the length at the unit's slot: the line says so when it is not the
                      // word's own.
                      LineCase{"another_length_counted",
                               {fighter(Side::Blue, "at", 2, 7, 100.0f, 94.25f), fighter(Side::Red, "go", 2, 2, 100.0f, 90.0f)},
                               "蓝 at(2，按7算) 攻 红 go(2)：−6 / −10，剩 94 / 90"},
                      LineCase{"no_word",
                               {fighter(Side::Blue, "", 0, 0, 100.0f, 95.0f), fighter(Side::Red, "go", 2, 0, 100.0f, 94.0f)},
                               "蓝 ?(0) 攻 红 go(2，按0算)：−5 / −6，剩 95 / 94"}),
    [](const auto& info) { return std::string(info.param.name); });

// A blue unit with word 0 "apple" beside a red unit with word 1 "pears", both at full health.
void setUpDuel(BattleHarness& h) {
  h.setWord(0, "apple");
  h.setWord(1, "pears");
  h.state.mapReady = true;
  h.placeUnit(Side::Blue, 0, 4, 8, 0, 0);
  h.placeUnit(Side::Red, 1, 4, 7, 0, 1);
}

// Equal words end at 70 for the attacker and 64 for the target, whoever attacks.
TEST(FightReport, EveryFightTellsItsLine) {
  const struct {
    const char* name;
    void (*fight)(BattleContext&);
    const char* line;
  } ways[] = {
      {"the_players_own",
       [](BattleContext& b) {
         clickBoardAsBlue(b, cellX(4) + 20, cellY(8) + 20, false);
         clickBoardAsBlue(b, cellX(4) + 20, cellY(7) + 20, false);
       },
       "蓝 apple(5) 攻 红 pears(5)：−30 / −36，剩 70 / 64"},
      {"replayed_from_the_other_machine",
       [](BattleContext& b) {
         clickBoardAsRed(b, 4, 7, true);
         clickBoardAsRed(b, 4, 8, true);
       },
       "红 pears(5) 攻 蓝 apple(5)：−30 / −36，剩 70 / 64"},
      {"the_computers", [](BattleContext& b) { computerAttack(b, 8, 4, 7, 4); }, "红 pears(5) 攻 蓝 apple(5)：−30 / −36，剩 70 / 64"},
  };
  for (const auto& way : ways) {
    BattleHarness h;
    setUpDuel(h);
    way.fight(h.battle);
    EXPECT_EQ(h.hooks.fights, QStringList{QString::fromUtf8(way.line)}) << way.name;
  }
}

TEST(FightReport, AFallenUnitIsNamedFromTheStateBeforeTheFight) {
  BattleHarness h;
  setUpDuel(h);
  h.state.redRoster.health[1] = 10.0f;
  computerAttack(h.battle, 8, 4, 7, 4);  // the weak red unit attacks and falls
  ASSERT_EQ(h.hooks.fights.size(), 1);
  EXPECT_TRUE(h.hooks.fights[0].endsWith(QStringLiteral("，pears 倒下"))) << h.hooks.fights[0].toStdString();
  EXPECT_EQ(h.state.redRoster.wordIndex[1], -1);  // its slot is empty now
  EXPECT_TRUE(h.hooks.notices.isEmpty());         // the line is no notice of the scenario's print
}

}  // namespace
}  // namespace cizhen
