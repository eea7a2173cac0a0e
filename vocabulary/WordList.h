#pragma once
// A word file read whole, for choosing a game's words by the learner's memory: its title and
// every word with its meaning, in file order. The table import (WordImport.h) takes only the
// 50 words from the start number; choosing by memory needs them all.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace cizhen {

struct ListWord {
  QByteArray word, meaning;  // CP936
  bool hard = false;         // marked "9"
  int number = 0;            // the word's number in the file, from 1, as the start number counts
};

struct WordList {
  QByteArray title;  // CP936
  QList<ListWord> words;
};

// The most words read from one file: as many as list mode shows.
inline constexpr int kMostListWords = 100000;

// The words of a word file's CP936 text. A word line without a word is no word, and a word
// that comes again keeps its first place and meaning.
WordList wordListOf(const QByteArray& cp936Text);
// The file's words, or nothing when it cannot be read as a word file (see WordFileImport.h); a
// list in another program's format (WordListFormat.h) is read as the import reads it.
std::optional<WordList> readWordList(const QString& path);

}  // namespace cizhen
