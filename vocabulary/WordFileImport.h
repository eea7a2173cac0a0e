#pragma once
// One import from a word file on disk, as the word-list window and the word tool run it:
// open the file, convert UTF-8 lists, import, and write the side files where this import
// writes them. Files the player wrote earlier are touched only by an import that rewrites them.
//
// A word file may be anything a player (or someone who hands a player files) puts in a folder:
// only a regular file is read, and only as far as the import needs it; a side file is written
// only where there is none or over a regular file, never through a link, and whole or not at all.

#include <QDir>
#include <QString>
#include <QStringList>
#include <optional>

#include "vocabulary/WordImport.h"

namespace cizhen {

inline constexpr const char* kNumberedWordsFile = "ndanci.txt";
inline constexpr const char* kNumberedMeaningsFile = "mdanci.txt";
inline constexpr const char* kHardWordsFile = "manci.txt";

// The largest word file read, in any mode. The longest shipped list is about 100 KB, a list of
// 200,000 lines about 5 MB; listed whole, a file this large of 99-byte lines takes the window
// about 130 MB.
inline constexpr qint64 kLargestWordFile = 8 * 1024 * 1024;

// Why a word file was not imported.
enum class WordFileRefusal {
  None,
  CannotOpen,       // missing, unreadable, or a link to nothing
  NotARegularFile,  // a folder, a FIFO, a device
  TooLarge,         // more than kLargestWordFile bytes
  TooManyLines,     // list mode, more than kListModeLineLimit lines
};

struct WordFileImport {
  // Nothing when the file was not imported; the table is then untouched. Its `sideFiles` are
  // empty: they are on disk, and for a long list as large as the list.
  std::optional<ImportResult> result;
  WordFileRefusal refusal = WordFileRefusal::None;
  // One line for each side file this import left as it was; the same lines end the line list.
  QStringList sideFileNotices;
};

WordFileImport runWordFileImport(const QString& path, const ImportOptions& options, WordTable& table, const QDir& sideFileFolder);

// The import's result alone, for callers that only need to know whether the file gave words.
std::optional<ImportResult> importWordFile(const QString& path, const ImportOptions& options, WordTable& table, const QDir& sideFileFolder);

// What the player is told about a refused file: for one that cannot be opened, the game's
// message box text "打开文件出错!".
QString refusalNotice(WordFileRefusal refusal, const QString& path);

}  // namespace cizhen
