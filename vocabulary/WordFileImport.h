#pragma once
// One import from a word file on disk, as the word-list window and the word tool run it:
// open the file, convert UTF-8 lists and lists in other programs' formats (WordListFormat.h),
// import, and write the side files where this import writes them. Files the player wrote earlier are touched only by an import that
// rewrites them.
//
// A word file may be anything a player (or someone who hands a player files) puts in a folder:
// only a regular file is read, and only as far as the import needs it; a side file is written
// only where there is none or over a regular file, never through a link, never over the file
// being imported, and whole or not at all.

#include <QDir>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/TextSurvey.h"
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
  Unreadable,       // in another program's format, and its reader refused it (see `reason`)
  NoWordPairs,      // in another program's format, with no word that has a meaning
  NotText,          // a NUL byte: no text file (UTF-16, a picture, a program)
  BrokenUtf8,       // marked UTF-8 by a byte-order mark, and not UTF-8 after it
};

struct WordFileImport {
  // Nothing when the file was not imported; the table is then untouched. Its `sideFiles` are
  // empty: they are on disk, and for a long list as large as the list.
  std::optional<ImportResult> result;
  WordFileRefusal refusal = WordFileRefusal::None;
  QString reason;   // with Unreadable, NotText or BrokenUtf8: what was found wrong
  TextFacts facts;  // what a list of the game's own showed of its bytes, once it was opened
  // What the player is told about a list that was read: for one in another program's format,
  // that some characters became "?"; for one of the game's own, what was wrong with its text
  // though it was read right (line ends of carriage returns alone). One line each.
  QStringList readingNotices;
  // One line for each side file this import left as it was; the same lines end the line list.
  QStringList sideFileNotices;

  // Everything the player is to be told about an import that was made.
  QStringList notices() const { return readingNotices + sideFileNotices; }
};

WordFileImport runWordFileImport(const QString& path, const ImportOptions& options, WordTable& table, const QDir& sideFileFolder);

// The import's result alone, for callers that only need to know whether the file gave words.
std::optional<ImportResult> importWordFile(const QString& path, const ImportOptions& options, WordTable& table, const QDir& sideFileFolder);

// What the player is told about a refused file: for one that cannot be opened, the game's
// message box text "打开文件出错!". `reason` is WordFileImport::reason.
QString refusalNotice(WordFileRefusal refusal, const QString& path, const QString& reason = {});

// Writes `content` as the file at `path`, whole or not at all, and never through a link or into
// a pipe or device; returns why the file was left as it was, empty when it was written.
QString writeWholeFile(const QString& path, const QByteArray& content);

}  // namespace cizhen
