/*
 * Checks that random(n) reduces a drawn value modulo n, and that seeded sources repeat their draws
 * and cover the range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/RandomSource.h"
#include "support/TestDoubles.h"

namespace cizhen {
namespace {

TEST(RandomSource, RandomOfNIsTheValueModNAndEveryCallDraws) {
  testing::ScriptedRandom random({17, 18, 19, 2147483647u});
  EXPECT_EQ(random.random(10), 7);
  EXPECT_EQ(random.random(0), 0);
  // The calls with 0 and 1 use up 18 and 19, so the last call gets 2147483647.
  EXPECT_EQ(random.random(1), 0);
  EXPECT_EQ(random.random(11), 2147483647 % 11);
}

TEST(RandomSource, SameSeedSameDrawsAndEveryValueInRange) {
  SeededRandom first(42), second(42), other(43);
  std::vector<int> a, b, c;
  std::vector<int> seen(6, 0);
  for (int i = 0; i < 600; ++i) {
    a.push_back(first.random(6));
    b.push_back(second.random(6));
    c.push_back(other.random(6));
    ASSERT_GE(a.back(), 0);
    ASSERT_LT(a.back(), 6);
    ++seen[a.back()];
  }
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // An even spread would be 100 each.
  for (int count : seen) EXPECT_GT(count, 50);
}

}  // namespace
}  // namespace cizhen
