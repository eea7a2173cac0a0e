#pragma once
// The words the table holds for each game. An import fills the table, and that table is what
// every game gets, except that with 按记忆选词 on a game against the computer takes the words the
// learner's memory asks for (StudyWords.h). A network game always has the imported words: both
// machines must hold the same table, and each learner's memory is their own.
//
// The book of missed words is a list of its own kind: imported, it fills the table with its
// words and then the due and new words of the list the player practised before it, never with
// what an earlier import left in the slots after the book's words.

#include <QDate>
#include <QString>
#include <optional>

#include "battle/Opponent.h"
#include "battle/WordTable.h"
#include "vocabulary/StartingWords.h"
#include "vocabulary/StudyWords.h"

namespace cizhen {

class RandomSource;
class ReviewRecord;

class GameWords {
 public:
  // `record` may be nothing or closed: every game then has the imported words.
  GameWords(WordTable& table, const ReviewRecord* record, QString bookPath);

  bool isBook(const QString& path) const;
  // The list the book's words are followed by: the list imported last that is not the book,
  // or else the shipped one.
  RememberedImport listBehindBook() const;

  // An import is about to write into the table: the imported words are put back first, so that
  // the slots it leaves are the last import's, as they always were, and not a game's.
  void beforeImport() { table_ = imported_; }
  // An import from `path` has filled the table: the table, after the book's words are
  // followed by the list's when it came from the book, becomes the imported words.
  void imported(const QString& path, QDate today, int fontChoice);
  // A new game is about to start: the table for it, drawing the slots of words chosen by memory
  // from the game's random source.
  void prepareGame(Opponent opponent, bool byMemory, const std::optional<LoadedWordList>& list, QDate today, int fontChoice,
                   RandomSource& random);
  // The words of `list` (of the book and its list behind) due by `today`.
  int dueWordCount(const LoadedWordList& list, QDate today) const;

  const WordTable& importedWords() const { return imported_; }

  // The words chosen by memory for a game from the list at `path` (the book and the list
  // behind it when `path` is the book's), in the order chosen, before their slots are drawn;
  // nothing when the list cannot be read.
  std::optional<QList<ListWord>> chooseFor(const QString& path, int startNumber, bool hardWords, QDate today) const;

 private:
  WordTable& table_;
  WordTable imported_;
  const ReviewRecord* record_;
  QString bookPath_;
};

}  // namespace cizhen
