#pragma once
// The player's data folder, ~/.local/share/cizhen (under $XDG_DATA_HOME when that is set): the
// book of missed words and the review record live there. Named here rather than through the
// application's name, so that cizhen-tool reads and writes the very files of the game.

#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace cizhen {

inline QString playerDataFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("cizhen"));
}

}  // namespace cizhen
