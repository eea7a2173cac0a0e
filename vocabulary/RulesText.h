#pragma once
// The rules text: the lines of "help.txt", each read as the game reads every text file.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace cizhen {

// The CP936 lines of the file at `path`, without line ends; nothing if it cannot be opened.
std::optional<QList<QByteArray>> readRulesText(const QString& path);

}  // namespace cizhen
