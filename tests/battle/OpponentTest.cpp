// Whom a game is played against, and what follows from it on this machine: the local side,
// whether the other machine is involved, which side's business runs here and which side's
// clicks go to the other machine.

#include <gtest/gtest.h>

#include "battle/Opponent.h"

namespace cizhen {
namespace {

struct OpponentCase {
  Opponent opponent;
  bool network;
  Side local;
  bool redRunHere, blueRunHere;
  bool redSent, blueSent;
};
void PrintTo(const OpponentCase& c, std::ostream* out) { *out << "opponent " << static_cast<int>(c.opponent); }

class OpponentTest : public ::testing::TestWithParam<OpponentCase> {};

TEST_P(OpponentTest, SaysWhatRunsOnThisMachine) {
  const OpponentCase& c = GetParam();
  EXPECT_EQ(isNetworkGame(c.opponent), c.network);
  EXPECT_EQ(localSide(c.opponent), c.local);
  EXPECT_EQ(isRunHere(c.opponent, Side::Red), c.redRunHere);
  EXPECT_EQ(isRunHere(c.opponent, Side::Blue), c.blueRunHere);
  EXPECT_EQ(isSentToPeer(c.opponent, Side::Red), c.redSent);
  EXPECT_EQ(isSentToPeer(c.opponent, Side::Blue), c.blueSent);
}

INSTANTIATE_TEST_SUITE_P(Opponents, OpponentTest,
                         ::testing::Values(OpponentCase{Opponent::Computer, false, Side::Blue, true, true, false, false},
                                           OpponentCase{Opponent::NetworkFirstMover, true, Side::Blue, false, true, false, true},
                                           OpponentCase{Opponent::NetworkSecondMover, true, Side::Red, true, false, true, false}));

// The scenario files and the start window count the opponents 0, 1, 2 in this order.
TEST(Opponent, KeepsTheNumbersOfTheScenarioFiles) {
  EXPECT_EQ(static_cast<int>(Opponent::Computer), 0);
  EXPECT_EQ(static_cast<int>(Opponent::NetworkFirstMover), 1);
  EXPECT_EQ(static_cast<int>(Opponent::NetworkSecondMover), 2);
}

}  // namespace
}  // namespace cizhen
