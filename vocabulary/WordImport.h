#pragma once
// Importing a word file. A word file is CP936 text: a title line, then for every word a word
// line (one marker byte, "9" for a hard word, then the word) and a meaning line.
//
// Table mode (start number 1 or more) fills the word table from the word of that number on,
// at most 50 words. List mode (start number 0) lists the whole file and, with "save" on,
// writes three side files: the numbered words, the numbered meanings and the hard words.
// Hard-word mode restricts either mode to the words marked "9".

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "battle/WordTable.h"
#include "platform/TextLineReader.h"

namespace cizhen {

struct ImportOptions {
  int startNumber = 1;     // 0 list mode; below 0 nothing is taken
  int saveToggle = 0;      // odd: list mode writes the side files
  int hardWordToggle = 0;  // odd: only hard words
  int fontChoice = 1;      // mod 2 picks the widths that split a word into two display lines
};

// The contents of the three side files written by a list-mode import with "save" on.
struct SideFiles {
  QByteArray numberedWords;     // "ndanci.txt"
  QByteArray numberedMeanings;  // "mdanci.txt"
  QByteArray hardWords;         // "manci.txt"
};

struct ImportResult {
  QList<QByteArray> lineList;          // every taken line, numbered
  QList<QByteArray> tableList;         // word, meaning and class of every entry
  int slotsWritten = 0;                // slots 0 .. slotsWritten-1 received a word or a meaning
  QByteArray title;                    // the file's first line, which names the list
  std::optional<SideFiles> sideFiles;  // only when this import writes them
  // List mode stopped reading at kListModeLineLimit lines: the file is too long to list, and
  // what was read of it is not to be shown or saved.
  bool overLineLimit = false;
};

// The most lines a list-mode import reads. List mode shows every line of the file in the line
// list; a file of millions of (empty) lines would hold the window for minutes and take
// gigabytes, while 200,000 lines take it about 0.8 s and 140 MB (bench/WordImportBench.cpp).
inline constexpr long long kListModeLineLimit = 200000;

// True when this import writes the side files (and so creates or empties them).
inline bool writesSideFiles(const ImportOptions& options) { return options.startNumber == 0 && options.saveToggle % 2 != 0; }

// A whole word file's text as CP936, up to its first Ctrl-Z: a UTF-8 file (a byte-order mark,
// or valid UTF-8 with a character from U+0800 up) is converted, with "?" for what CP936 cannot
// hold; anything else is GB2312 as it stands.
QByteArray wordFileToCp936(const QByteArray& fileContent);

// Runs the import over the lines of a word file's CP936 text, writing into `table` from slot
// 0. Lines are taken from `lines` only as far as the import needs them.
ImportResult importWords(TextLineReader& lines, const ImportOptions& options, WordTable& table);
ImportResult importWords(const QByteArray& cp936Text, const ImportOptions& options, WordTable& table);

// The two display lines of a word, split by the font parity (0 or 1).
struct DisplayLines {
  QByteArray line1, line2;
};
DisplayLines splitWord(const QByteArray& word, int fontParity);

// 0 for a meaning with an "n", else 1 with a "v", else 2 with an "a", else -1.
int partOfSpeechClass(const QByteArray& meaning);

}  // namespace cizhen
