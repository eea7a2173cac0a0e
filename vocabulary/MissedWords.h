#pragma once
// Where the quiz keeps the words the player answered wrongly.

#include <QByteArray>
#include <QString>

namespace cizhen {

class MissedWords {
 public:
  virtual ~MissedWords() = default;
  // Keeps the word with its meaning line (CP936, as the word table holds them), once: a word
  // kept before is not added again. Returns a notice for the player when it cannot be kept;
  // empty otherwise.
  virtual QString add(const QByteArray& word, const QByteArray& meaning) = 0;
};

}  // namespace cizhen
