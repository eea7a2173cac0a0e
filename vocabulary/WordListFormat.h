#pragma once
// Which program's format a word file is in. The content decides where it shows its format
// beyond doubt (a zip's signature, a KVTML root element, a JSON array of objects, Anki's
// "#separator:" line); otherwise the file name's extension does, and a file that shows
// nothing and names no other format is the game's own list, read as it always was.

#include <QByteArrayView>
#include <QString>

namespace cizhen {

enum class WordListFormat {
  GameList,        // the game's own text: a title line, then a word line and a meaning line a word
  Kvtml,           // the XML vocabulary of the KDE trainers, version 1 or 2
  AnkiPackage,     // an Anki package (.apkg, .colpkg): a zip holding an SQLite collection
  JsonDictionary,  // a typing trainer's dictionary: a JSON array of {"name", "trans"}
  Csv,             // comma-separated values (or another separator that the file names)
  Tsv,             // tab-separated values
};

// How many bytes from the file's start `detectWordListFormat` looks at.
inline constexpr qsizetype kFormatEvidenceBytes = 16 * 1024;

// `head` is the file's start, `fileName` its name or path.
WordListFormat detectWordListFormat(QByteArrayView head, const QString& fileName);

}  // namespace cizhen
