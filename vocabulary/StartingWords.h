#pragma once
// The words a game starts with. The last list the player imported into the table is kept in
// the settings (its file, start number and hard-word switch) and imported again at start-up,
// so a player never meets units without words; on the very first start, or when that file is
// gone, a list that ships with the game stands in.

#include <QByteArray>
#include <QString>
#include <optional>

namespace cizhen {

struct WordTable;

// The list the word table holds, as the start window names it.
struct LoadedWordList {
  QString path;
  QByteArray title;  // the file's title line, CP936
  int startNumber = 1;
  bool hardWords = false;
  int words = 0;  // slots filled
};

// What a table-mode import asked for, as the next start-up repeats it.
struct RememberedImport {
  QString path;
  int startNumber = 1;
  bool hardWords = false;
};

void rememberImport(const RememberedImport& import);
std::optional<RememberedImport> rememberedImport();

// The list that stands in when there is none of the player's: "words/primary.txt" of the data
// folder, from its first word.
QString shippedListPath();

struct StartingWords {
  std::optional<LoadedWordList> list;  // nothing when no list could be loaded at all
  QString notice;                      // one line for the player when the shipped list stood in
};

// Imports the remembered list, or else the shipped one, into `table`, split for the font
// choice the start window begins with. Never writes a side file.
StartingWords loadStartingWords(WordTable& table, int fontChoice);

// The list as the start window shows it, e.g. "词表：初中英语词汇（第 1 词起，导入 50 词）".
QString describeWordList(const LoadedWordList& list);

}  // namespace cizhen
