// What the progress window shows of a list: new, learning and known words, today's reviews, the
// answers and accuracy of the last 30 days, the words falling due in the 14 days from today
// (the overdue ones today), and the words missed most, all counted over the list's own words.

#include <gtest/gtest.h>

#include "platform/Cp936.h"
#include "support/TempFolder.h"
#include "support/WordFiles.h"
#include "vocabulary/ReviewRecord.h"
#include "vocabulary/StudyProgress.h"

namespace cizhen {
namespace {

using testing::TempFolder;

const QDate kToday(2025, 3, 31);

class StudyProgressTest : public ::testing::Test {
 protected:
  StudyProgressTest() : list(wordListOf(testing::numberedWordFile(30))), record(folder.file(QStringLiteral("review-record.sqlite"))) {}
  void answer(const QString& word, QDate day, bool right) {
    ASSERT_TRUE(record.record({word, QStringLiteral("numbered"), QDateTime(day, QTime(8, 0)), right, {}}).memory);
  }
  // Right answers on each day the word falls due, until it is known.
  void learnForGood(const QString& word, QDate day) {
    for (int review = 0; review < 10 && record.memories().value(word).state.stability < StudyProgress::kKnownStability; ++review) {
      answer(word, day, true);
      day = record.memories().value(word).due;
    }
  }

  TempFolder folder;
  WordList list;
  ReviewRecord record;
};

TEST_F(StudyProgressTest, ANewListIsAllNewWords) {
  const StudyProgress progress = studyProgress(list, record, kToday);
  EXPECT_EQ(progress.newWords, 30);
  EXPECT_EQ(progress.learning + progress.known + progress.dueToday, 0);
  ASSERT_EQ(progress.pastDays.size(), 30);
  EXPECT_EQ(progress.pastDays.front().day, kToday.addDays(-29));
  EXPECT_EQ(progress.pastDays.back().day, kToday);
  ASSERT_EQ(progress.daysAhead.size(), 14);
  EXPECT_EQ(progress.daysAhead.front().day, kToday);
  EXPECT_EQ(progress.daysAhead.back().day, kToday.addDays(13));
  EXPECT_TRUE(progress.mostMissed.isEmpty());
}

TEST_F(StudyProgressTest, WordsAreNewLearningOrKnownAndTheirDaysAreCounted) {
  learnForGood(QStringLiteral("w1"), kToday.addDays(-20));  // right on days -20, -18 and -7: S 46, due in 39 days
  ASSERT_GE(record.memories().value(QStringLiteral("w1")).state.stability, StudyProgress::kKnownStability);
  answer(QStringLiteral("w2"), kToday.addDays(-3), false);  // due the day after: overdue today
  answer(QStringLiteral("w3"), kToday, true);               // S 2.3, then 0.78 the same day: due tomorrow
  answer(QStringLiteral("w3"), kToday, false);
  answer(QStringLiteral("w4"), kToday.addDays(-1), true);  // due tomorrow
  answer(QStringLiteral("elsewhere"), kToday, false);      // a word of another list counts nowhere here
  const StudyProgress progress = studyProgress(list, record, kToday);
  EXPECT_EQ(progress.newWords, 26);
  EXPECT_EQ(progress.learning, 3);
  EXPECT_EQ(progress.known, 1);
  EXPECT_EQ(progress.dueToday, 1);
  QList<int> answers, right;
  for (const StudyProgress::PastDay& day : progress.pastDays) {
    answers.append(day.answers);
    right.append(day.right);
  }
  EXPECT_EQ(answers, (QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 2}));
  EXPECT_EQ(right, (QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1}));
  QList<int> falling;
  for (const StudyProgress::DayAhead& day : progress.daysAhead) falling.append(day.falling);
  EXPECT_EQ(falling, (QList<int>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));  // w2 overdue; w3 and w4
  ASSERT_EQ(progress.mostMissed.size(), 2);
  EXPECT_EQ(progress.mostMissed[0].word, "w2");  // one miss each: in list order
  EXPECT_EQ(progress.mostMissed[0].meaning, "n. m2");
  EXPECT_EQ(progress.mostMissed[1].word, "w3");
}

TEST_F(StudyProgressTest, TheTenWordsMissedMostComeMostMissesFirst) {
  for (int word = 1; word <= 12; ++word)
    for (int miss = 0; miss < word % 5 + 1; ++miss) answer(QStringLiteral("w%1").arg(word), kToday, false);
  const StudyProgress progress = studyProgress(list, record, kToday);
  ASSERT_EQ(progress.mostMissed.size(), 10);
  QList<int> misses;
  for (const StudyProgress::Missed& word : progress.mostMissed) misses.append(word.misses);
  EXPECT_EQ(misses, (QList<int>{5, 5, 4, 4, 3, 3, 3, 2, 2, 2}));  // w4 w9 w3 w8 w2 w7 w12 w1 w6 w11
  EXPECT_EQ(progress.mostMissed.front().word, "w4");
}

}  // namespace
}  // namespace cizhen
