#pragma once
// The rules text: the lines of "help.txt", each read as the game reads every text file, except
// that a read of 99 bytes ends between two characters: the text is shown as it stands, and a
// double-byte character cut in two would garble the rest of its line.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace cizhen {

// The largest rules text read; the shipped one is a few kilobytes.
inline constexpr qint64 kLargestRulesText = 1024 * 1024;

// The CP936 lines of the file at `path`, without line ends (a UTF-8 file converted); nothing
// if it cannot be opened, is no regular file, or is larger than kLargestRulesText.
std::optional<QList<QByteArray>> readRulesText(const QString& path);

}  // namespace cizhen
