// The other machine's turn checked against the rules of one pass: every message a cheating or
// lost peer could send that the game itself never sends is refused with a line that says why,
// and changes nothing on the board, in the rosters or in the gold.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "support/ScenarioText.h"

namespace cizhen {
namespace {

using testing::runScenario;

struct RefusedCase {
  const char* name;
  const char* setup;     // scenario lines: the board and what came before
  const char* received;  // the refused message, in hexadecimal
  const char* why;       // part of the refusal's notice
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

// The red machine (mode 2) takes the blue machine's first turn; the blue machine (mode 1) has
// not passed yet, so red's turn has not begun there. Numbers travel as value + 5.
const char* const kRed = "mode 2\nunit blue 0 5 9\nunit blue 1 4 9\nunit red 0 5 8\n";
const char* const kBlue = "mode 1\nunit red 0 5 5\nunit blue 0 5 6\n";

const RefusedCase kCases[] = {
    {"move_out_of_turn", kBlue, "61 09 0a 0a", "现在不是对方的回合"},
    {"attack_out_of_turn", kBlue, "61 0b 0a 0a 0a 0b", "现在不是对方的回合"},
    {"new_unit_out_of_turn", kBlue, "6d 06 05", "现在不是对方的回合"},
    {"turn_end_out_of_turn", kBlue, "67 0f 05 07", "现在不是对方的回合"},
    {"map_out_of_turn", kBlue, "71 08 0c 46 04", "现在不是对方的回合"},
    {"second_move_of_a_pass", "mode 2\nreceive 61 07\n", "61 07", "一回合只有一次走棋"},
    {"turn_end_repeated", "mode 2\nunit blue 3 2 9\npasscount 4\nreceive 67 0f 09 07\n", "67 0f 09 07", "现在不是对方的回合"},
    {"map_in_mid_game", "mode 2\nreceive 67 0f 05 07\nhandover\n", "71 08 0c 46 04", "地图只在第一回合发一次"},
    {"second_map", "mode 2\nreceive 71 08 0c 46 04\n", "71 08 0c 4b 04", "地图只在第一回合发一次"},
    {"new_unit_into_a_taken_slot", kRed, "6d 05 05", "兵位 0 不空"},
    {"new_unit_onto_an_occupied_arsenal", "mode 2\nunit red 3 5 13\n", "6d 0a 05", "兵工厂上有兵"},
    {"second_new_unit_of_a_pass", "mode 2\nreceive 6d 05 05\n", "6d 06 06", "一回合只来一个新兵"},
    {"gold_jump", "mode 2\ngold blue 40\nsite 5 14 3\n", "67 9b 05 07", "金 40 → 150，一回合最多到 41"},
    {"practice_level_gold", "mode 2\ngold blue 10\nsite 5 14 3\n", "67 1e 05 07", "金 10 → 25，一回合最多到 11"},
    {"gold_lost_without_a_purchase", "mode 2\ngold blue 40\n", "67 2c 05 07", "金 40 → 39"},
    {"promotion_before_the_quiz", "mode 2\nunit blue 3 2 9\n", "67 0f 09 07", "还没到测验的回合"},
    {"promotion_past_level_9", "mode 2\npasscount 4\nunit blue 3 2 9 grade=3 level=9\n", "67 0f 09 07", "已到最高级"},
    {"promotion_of_an_empty_slot", "mode 2\npasscount 4\n", "67 0f 09 07", "兵 3 不在"},
    {"select_of_the_wrong_sides_unit", kRed, "61 09 0a 0d", "另一方的兵"},
    {"move_onto_an_occupied_cell", kRed, "61 0b 0a 0e 09 0e", "格子上已经有兵"},
    {"move_too_far", kRed, "61 0b 0a 0e 0a 0c", "走得太远"},
    {"move_without_a_selection", kRed, "61 09 0a 0f", "没有选中的兵"},
    {"attack_from_afar", "mode 2\nunit blue 0 5 11\nunit red 0 5 8\n", "61 0b 0a 10 0a 0d", "敌兵不在旁边"},
    {"second_attack_of_a_unit", kRed, "61 0f 0a 0e 0a 0d 0a 0e 0a 0d", "这个兵本回合已经攻击过"},
    {"resting_unit_moves", "mode 2\nunit blue 0 5 9 rest=1\n", "61 0b 0a 0e 0a 0d", "这个兵在休息"},
};

// The state the scenario prints, without what happened on the way.
QStringList stateLines(const QStringList& output) { return output.filter(QRegularExpression("^(cell|blue|red|gold|selection|move|year)")); }

class RefusedTurnTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTurnTest, SaysWhyAndChangesNothing) {
  const RefusedCase& c = GetParam();
  const QString setup = QString::fromUtf8(c.setup);
  const QStringList before = runScenario(setup + "print\n");
  const QStringList after = runScenario(setup + "print\nreceive " + QString::fromLatin1(c.received) + "\n");
  const QStringList events = after.mid(before.size());
  EXPECT_EQ(stateLines(events), stateLines(before));
  const QStringList refusals = events.filter(QRegularExpression("^notice 拒绝对方的"));
  ASSERT_EQ(refusals.size(), 1) << events.join('\n').toStdString();
  EXPECT_TRUE(refusals[0].contains(QString::fromUtf8(c.why))) << refusals[0].toStdString();
  EXPECT_TRUE(events.filter(QRegularExpression("^caption ")).isEmpty()) << "the turn changed hands";
}

INSTANTIATE_TEST_SUITE_P(Messages, RefusedTurnTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the game itself sends passes the same checks: the refusals above are the rules' edges.
TEST(RefusedTurns, TheSameMessagesWithinTheRulesAreCarriedOut) {
  const QStringList red = runScenario(QString::fromUtf8(kRed) +
                                      "gold blue 40\nsite 5 14 3\nreceive 71 08 0c 46 04\nreceive 61 0b 0a 0e 0b 0e\n"
                                      "receive 6d 07 05\nreceive 67 2e 05 07\n");
  EXPECT_TRUE(red.filter(QRegularExpression("^notice 拒绝")).isEmpty()) << red.join('\n').toStdString();
  EXPECT_EQ(testing::lineStartingWith(red, "blue 0"), "blue 0 word=0 at 6 9 rank=0 health=100 actions=1");
  EXPECT_EQ(testing::lineStartingWith(red, "blue 2"), "blue 2 word=0 at 5 13 rank=0 health=100 actions=0");
  EXPECT_EQ(testing::lineStartingWith(red, "gold"), "gold red=10 blue=41");
  EXPECT_EQ(testing::lineStartingWith(red, "cell 3 7 "), "cell 3 7 site=65 unit=0");
}

// A refusal ends the read: what followed it in the same read, here a turn end, is not taken.
TEST(RefusedTurns, NothingAfterARefusalIsRead) {
  const QStringList output = runScenario(QString::fromUtf8(kBlue) + "receive 61 09 0a 0a 67 0f 05 07 63 68 69\n");
  EXPECT_EQ(output.filter(QRegularExpression("^notice ")), QStringList{"notice 拒绝对方的走棋: 现在不是对方的回合"});
  EXPECT_TRUE(output.filter(QRegularExpression("^caption ")).isEmpty());
}

}  // namespace
}  // namespace cizhen
