// The quiz's answers for the learner: logged with the list, the time and the game mode; a word
// of the book of missed words leaves the book after three right answers in a row, and stays in
// the record.

#include <gtest/gtest.h>

#include "platform/Cp936.h"
#include "support/TempFolder.h"
#include "vocabulary/LearnerAnswers.h"
#include "vocabulary/MissedWordsBook.h"
#include "vocabulary/ReviewRecord.h"

namespace cizhen {
namespace {

using testing::TempFolder;

class LearnerAnswersTest : public ::testing::Test {
 protected:
  LearnerAnswersTest()
      : record(folder.file(QStringLiteral("review-record.sqlite"))),
        book(folder.file(QStringLiteral("missed-words.txt"))),
        answers(record, &book,
                {[] { return QStringLiteral("/lists/cet4.txt"); }, [] { return QStringLiteral("practice"); },
                 [this] { return QDateTime(day, QTime(21, 0)); }}) {}

  bool inBook(const QByteArray& word) const {
    const QList<MissedWordsBook::Entry> entries = book.entries();
    return std::any_of(entries.begin(), entries.end(), [&](const MissedWordsBook::Entry& entry) { return entry.word == word; });
  }
  // A wrong answer, as the quiz gives it: into the book and the record.
  void miss(const QByteArray& word) {
    book.add(word, cp936("n. 土豆；马铃薯"));
    EXPECT_TRUE(answers.recordAnswer(word, false).isEmpty());
  }

  TempFolder folder;
  ReviewRecord record;
  MissedWordsBook book;
  QDate day{2025, 3, 1};
  LearnerAnswers answers;
};

TEST_F(LearnerAnswersTest, AnAnswerIsLoggedWithItsListDayAndMode) {
  EXPECT_TRUE(answers.recordAnswer(cp936("potato"), true).isEmpty());
  EXPECT_EQ(record.lists(), QStringList{QStringLiteral("/lists/cet4.txt")});
  const QList<DayAnswers> days = record.answersSince(day);
  ASSERT_EQ(days.size(), 1);
  EXPECT_EQ(days.front().day, day);
  EXPECT_EQ(days.front().right, 1);
  EXPECT_EQ(answerMode(Opponent::Computer, 0), QStringLiteral("practice"));
  EXPECT_EQ(answerMode(Opponent::Computer, 2), QStringLiteral("computer"));
  EXPECT_EQ(answerMode(Opponent::NetworkSecondMover, 1), QStringLiteral("network"));
}

TEST_F(LearnerAnswersTest, AWordLeavesTheBookAfterThreeRightAnswersInARow) {
  miss("potato");
  miss("tomato");
  for (int right = 1; right <= 2; ++right) answers.recordAnswer("potato", true);
  EXPECT_TRUE(inBook("potato"));
  miss("potato");  // a miss starts the count again
  for (int right = 1; right <= 2; ++right) answers.recordAnswer("potato", true);
  EXPECT_TRUE(inBook("potato"));
  day = day.addDays(1);
  answers.recordAnswer("potato", true);
  EXPECT_FALSE(inBook("potato"));
  EXPECT_TRUE(inBook("tomato"));
  EXPECT_EQ(record.memories().value(QStringLiteral("potato")).reviews, 7);  // the record keeps it
}

}  // namespace
}  // namespace cizhen
