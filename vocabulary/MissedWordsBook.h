#pragma once
// The book of missed words: a word file of the player's own, in the player's data folder. Each
// word answered wrongly in the quiz goes in once, with its meaning line and the hard-word mark
// "9", so the book imports like any list and "难词" practises exactly these words. A word
// leaves the book again once it has been answered right three times in a row
// (LearnerAnswers.h); the player may also edit the file or empty the book.
//
// The book is the player's file: it keeps the encoding it is in (GB2312, or UTF-8 with or without
// a byte-order mark) and its line ends, and what stands after a Ctrl-Z stays as it was. Several
// games may run at once; each change is made under a lock file beside the book, so that no game
// writes over a word that another has just added.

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
    bool operator==(const Entry&) const = default;
  };
  struct Contents {
    QList<Entry> entries;  // in the order they were missed
    QString problem;       // why the book was not read (a link, a FIFO, too large ...), in words for the
                           // player; empty when it was
  };
  Contents contents() const;
  // The words in the book, in the order they were missed; none when it was not read.
  QList<Entry> entries() const { return contents().entries; }

  // Bigger than any book a player fills, and small enough to read at every wrong answer.
  static constexpr qint64 kLargestBook = 4 * 1024 * 1024;
  // How long a change waits for another game to finish its own.
  static constexpr int kLockWaitMilliseconds = 5000;

 private:
  QString path_;
};

}  // namespace cizhen
