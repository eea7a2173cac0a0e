#pragma once
// One import from a word file on disk, as the word-list window and the word tool run it:
// open the file, convert UTF-8 lists, import, and write the side files where this import
// writes them. Files the player wrote earlier are touched only by an import that rewrites them.

#include <QDir>
#include <QString>
#include <optional>

#include "vocabulary/WordImport.h"

namespace cizhen {

inline constexpr const char* kNumberedWordsFile = "ndanci.txt";
inline constexpr const char* kNumberedMeaningsFile = "mdanci.txt";
inline constexpr const char* kHardWordsFile = "manci.txt";

// Nothing when the word file cannot be opened; the table is then untouched. A side file that
// cannot be written adds a line naming it to the end of Memo1; the import itself goes on.
std::optional<ImportResult> importWordFile(const QString& path, const ImportOptions& options, WordTable& table,
                                           const QDir& sideFileFolder);

}  // namespace cizhen
