// The scheduler against values worked out by hand from FSRS-6's formulas and its default
// parameters (w0 .. w20 as in vocabulary/Fsrs.h), to four decimals:
//   factor = 0.9^(-1/w20) - 1 = 0.9^(-1/0.1542) - 1 = 0.98035
//   D0(Good)  = w4 - e^(2 w5) + 1 = 6.4133 - e^1.6668 + 1 = 6.4133 - 5.2952 + 1 = 2.1181
//   D0(Again) = w4 - e^0 + 1 = 6.4133;  D0(Easy), unclamped, = 6.4133 - e^2.5002 + 1 = -4.7716
//   R(2, 2.3065) = (1 + 0.98035 * 2 / 2.3065)^(-0.1542) = 1.85007^(-0.1542) = 0.90949
//   a second Good two days after the first:
//     S' = S (1 + e^w8 (11 - D) S^(-w9) (e^(w10 (1 - R)) - 1))
//        = 2.3065 (1 + 6.5026 * 8.8819 * 0.87003 * (e^(0.796 * 0.09051) - 1)) = 2.3065 * 4.75367 = 10.9643
//     D' = 0.001 D0(Easy) + 0.999 D = 2.1112 (Good moves D only by the mean reversion)
//   Again two days after a first Good:
//     S' = min(w11 D^(-w12) ((S + 1)^w13 - 1) e^(w14 (1 - R)), S / e^(w17 w18))
//        = min(1.4835 * 0.95497 * 0.36944 * 1.16088, 2.3065 / 1.05072) = min(0.6076, 2.1952) = 0.6076
//     D' = 0.001 D0(Easy) + 0.999 (D + 2 w6 (10 - D) / 9) = 7.3945
//   answers on the same day: S' = S e^(w17 (G - 3 + w18)) S^(-w19), never lower for Good:
//     Again, then Good: 0.212 * e^(0.5425 * 0.0912) * 0.212^(-0.0658) = 0.212 * 1.05072 * 1.10746 = 0.2467
//     Good, then Again: 2.3065 * e^(0.5425 * -1.9088) * 2.3065^(-0.0658) = 2.3065 * 0.35504 * 0.94649 = 0.7751
//     Good, then Good:  the increase 1.05072 * 0.94649 = 0.9945 is raised to 1: S stays 2.3065

#include <gtest/gtest.h>

#include "vocabulary/Fsrs.h"

namespace cizhen {
namespace {

constexpr double kFourDecimals = 5e-5;

TEST(Fsrs, AFirstAnswerTakesItsStabilityFromTheParameters) {
  const Fsrs fsrs;
  const MemoryState good = fsrs.first(Grade::Good);
  EXPECT_DOUBLE_EQ(good.stability, 2.3065);  // w2
  EXPECT_NEAR(good.difficulty, 2.1181, kFourDecimals);
  EXPECT_EQ(fsrs.intervalDays(good.stability), 2);
  const MemoryState again = fsrs.first(Grade::Again);
  EXPECT_DOUBLE_EQ(again.stability, 0.212);  // w0
  EXPECT_DOUBLE_EQ(again.difficulty, 6.4133);
  EXPECT_EQ(fsrs.intervalDays(again.stability), 1);  // 0.212 days rounds to 0: at least one day
}

TEST(Fsrs, RecallFallsToNinetyPercentAfterExactlyTheStability) {
  const Fsrs fsrs;
  for (double stability : {0.212, 2.3065, 10.9643, 400.0}) EXPECT_NEAR(fsrs.retrievability(stability, stability), 0.9, 1e-12);
  EXPECT_NEAR(fsrs.retrievability(2, 2.3065), 0.90949, 5e-6);
  EXPECT_DOUBLE_EQ(fsrs.retrievability(0, 2.3065), 1.0);
}

struct Review {
  const char* name;
  Grade first;
  int elapsedDays;
  Grade second;
  double stability;
  double difficulty;
  int intervalDays;
};

void PrintTo(const Review& review, std::ostream* out) { *out << review.name; }

class FsrsReview : public ::testing::TestWithParam<Review> {};

TEST_P(FsrsReview, ASecondAnswerGivesTheHandWorkedMemory) {
  const Review& review = GetParam();
  const Fsrs fsrs;
  const MemoryState after = fsrs.next(fsrs.first(review.first), review.elapsedDays, review.second);
  EXPECT_NEAR(after.stability, review.stability, kFourDecimals);
  EXPECT_NEAR(after.difficulty, review.difficulty, kFourDecimals);
  EXPECT_EQ(fsrs.intervalDays(after.stability), review.intervalDays);
}

INSTANTIATE_TEST_SUITE_P(Fsrs, FsrsReview,
                         ::testing::Values(Review{"GoodAfterTwoDays", Grade::Good, 2, Grade::Good, 10.9643, 2.1112, 11},
                                           Review{"AgainAfterTwoDays", Grade::Good, 2, Grade::Again, 0.6076, 7.3945, 1},
                                           Review{"GoodTheDayAfterAFirstAgain", Grade::Again, 1, Grade::Good, 1.8868, 6.4021, 2},
                                           Review{"SameDayAgainThenGood", Grade::Again, 0, Grade::Good, 0.2467, 6.4021, 1},
                                           Review{"SameDayGoodThenAgain", Grade::Good, 0, Grade::Again, 0.7751, 7.3945, 1},
                                           Review{"SameDayGoodThenGood", Grade::Good, 0, Grade::Good, 2.3065, 2.1112, 2}),
                         [](const ::testing::TestParamInfo<Review>& info) { return std::string(info.param.name); });

TEST(Fsrs, DifficultyStaysBetweenOneAndTen) {
  const Fsrs fsrs;
  MemoryState hard = fsrs.first(Grade::Again), easy = fsrs.first(Grade::Good);
  for (int day = 1; day <= 40; ++day) {
    hard = fsrs.next(hard, 1, Grade::Again);
    easy = fsrs.next(easy, fsrs.intervalDays(easy.stability), Grade::Easy);
    ASSERT_LE(hard.difficulty, 10.0);
    ASSERT_GE(easy.difficulty, 1.0);
  }
  EXPECT_GT(hard.difficulty, 9.9);
  EXPECT_DOUBLE_EQ(easy.difficulty, 1.0);
  EXPECT_GT(hard.stability, 0.0);
}

TEST(Fsrs, RightAnswersOnTimeLengthenEveryInterval) {
  const Fsrs fsrs;
  MemoryState memory = fsrs.first(Grade::Good);
  int interval = fsrs.intervalDays(memory.stability);
  for (int review = 0; review < 8; ++review) {
    memory = fsrs.next(memory, interval, Grade::Good);
    const int next = fsrs.intervalDays(memory.stability);
    EXPECT_GT(next, interval) << "review " << review;
    interval = next;
  }
}

}  // namespace
}  // namespace cizhen
