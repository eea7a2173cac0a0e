/*
 * Logs each quiz answer in the review record, then uses the memory that comes back to decide
 * whether the word leaves the book of missed words.
 */
#include "vocabulary/LearnerAnswers.h"

#include "battle/Practice.h"
#include "platform/Cp936.h"
#include "vocabulary/MissedWordsBook.h"
#include "vocabulary/ReviewRecord.h"

namespace cizhen {

QString answerMode(Opponent opponent, int difficulty) {
  if (isNetworkGame(opponent)) return QStringLiteral("network");
  return difficulty == kPracticeDifficulty ? QStringLiteral("practice") : QStringLiteral("computer");
}

QString LearnerAnswers::recordAnswer(const QByteArray& word, bool right) {
  if (word.isEmpty() || !record_.isOpen()) return {};
  const Answer answer{fromCp936(word), context_.list ? context_.list() : QString(), context_.now ? context_.now() : QDateTime(), right,
                      context_.mode ? context_.mode() : QString()};
  const ReviewRecord::Recorded recorded = record_.record(answer);
  // Without a memory the run of right answers is unknown, so the book is left alone.
  if (!recorded.memory) return recorded.notice;
  // At least three, not exactly three: a removal that failed is tried again at the next right
  // answer.
  if (book_ && recorded.memory->rightInRow >= kRightInRowToLeaveBook) return book_->remove(word);
  return {};
}

}  // namespace cizhen
