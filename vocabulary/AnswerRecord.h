#pragma once
// Where the quiz keeps the player's answers for the learner's memory.

#include <QByteArray>
#include <QString>

namespace cizhen {

class AnswerRecord {
 public:
  virtual ~AnswerRecord() = default;
  // The player answered the question on `word` (CP936, as the word table holds it), rightly or
  // not. Returns a notice for the player when the answer could not be kept; empty otherwise.
  virtual QString recordAnswer(const QByteArray& word, bool right) = 0;
};

}  // namespace cizhen
