#pragma once
// The quiz's answers kept for the learner: each goes into the review record, which schedules the
// word again; and a word of the book of missed words leaves the book once it has been answered
// right three times in a row (it stays in the record, which goes on scheduling it).

#include <QDateTime>
#include <functional>

#include "battle/Opponent.h"
#include "vocabulary/AnswerRecord.h"

namespace cizhen {

class MissedWordsBook;
class ReviewRecord;

// The game mode an answer is logged with: "computer", "practice" (the computer at difficulty
// 0) or "network".
QString answerMode(Opponent opponent, int difficulty);

class LearnerAnswers final : public AnswerRecord {
 public:
  static constexpr int kRightInRowToLeaveBook = 3;

  // What an answer is logged with, asked at each answer.
  struct Context {
    std::function<QString()> list;  // the word file the table came from
    std::function<QString()> mode;
    std::function<QDateTime()> now;
  };

  LearnerAnswers(ReviewRecord& record, MissedWordsBook* book, Context context)
      : record_(record), book_(book), context_(std::move(context)) {}

  QString recordAnswer(const QByteArray& word, bool right) override;

 private:
  ReviewRecord& record_;
  MissedWordsBook* book_;
  Context context_;
};

}  // namespace cizhen
