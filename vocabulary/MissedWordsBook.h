#pragma once
// The book of missed words: a word file of the player's own, in the player's data folder. Each
// word answered wrongly in the quiz goes in once, with its meaning line and the hard-word mark
// "9", so the book imports like any list and "难词" practises exactly these words. A word
// leaves the book again once it has been answered right three times in a row
// (LearnerAnswers.h); the player may also edit the file or empty the book.

#include <QByteArray>
#include <QList>
#include <QString>

#include "vocabulary/MissedWords.h"

namespace cizhen {

class MissedWordsBook final : public MissedWords {
 public:
  explicit MissedWordsBook(QString path) : path_(std::move(path)) {}

  // "missed-words.txt" in the player's data folder (platform/PlayerData.h).
  static QString defaultPath();
  const QString& path() const { return path_; }

  QString add(const QByteArray& word, const QByteArray& meaning) override;
  // Takes the word and its meaning line out of the book, leaving every other line as it was;
  // a word not in the book changes nothing. A notice when the book cannot be written.
  QString remove(const QByteArray& word);
  // Back to the title line alone; a notice when that cannot be written, empty otherwise.
  QString clear();
  struct Entry {
    QByteArray word, meaning;  // CP936
  };
  // The words in the book, in the order they were missed.
  QList<Entry> entries() const;

  // Bigger than any book a player fills, and small enough to read at every wrong answer.
  static constexpr qint64 kLargestBook = 4 * 1024 * 1024;

 private:
  // The book's text in CP936; empty when there is no book yet. A notice when the book is not
  // a plain file of the player's, or too big to be a book.
  QString read(QByteArray& content) const;
  QString write(const QByteArray& content) const;

  QString path_;
};

}  // namespace cizhen
