#pragma once
// A word file in any format the game reads, as the game's own list text: the import reads this
// text as it reads a list file, and "cizhen-tool convert" writes it.

#include <QByteArray>
#include <QString>

#include "vocabulary/WordEntries.h"
#include "vocabulary/WordFileImport.h"
#include "vocabulary/WordListFormat.h"

namespace cizhen {

// The largest package read. A package carries its pictures and sounds beside the collection,
// and only the collection is read (at most ReadingLimits::unpackedBytes of it), so a package may
// be far larger than a list.
inline constexpr qint64 kLargestPackage = 512LL * 1024 * 1024;

struct DetectedFormat {
  WordFileRefusal refusal = WordFileRefusal::None;  // the file cannot be read at all
  WordListFormat format = WordListFormat::GameList;
};

// The format of the file at `path`, from its first bytes and its name.
DetectedFormat detectFileFormat(const QString& path);

struct ConvertedWordList {
  WordFileRefusal refusal = WordFileRefusal::None;
  QString reason;      // why a reader refused the file, with WordFileRefusal::Unreadable
  QByteArray text;     // CP936: a title line, then a word line and a meaning line for every word
  int replacedIn = 0;  // entries in which a character outside GB2312 became "?"
};

// The file at `path`, read in `format`. A list of the game's own is its text up to its Ctrl-Z,
// as CP936; a list of another program's format is titled by its own title or else by the file's
// name, and must give at least one word with a meaning.
ConvertedWordList convertWordList(const QString& path, WordListFormat format, const ReadingLimits& limits = {});

WordFileRefusal refusalOf(FileProblem problem);

}  // namespace cizhen
