#pragma once
// The game opens its pictures, sounds and "help.txt" by bare name. A file in the current
// directory wins, so a player may put their own there; otherwise the game's data folder
// (share/cizhen beside bin/, in the build tree and once installed) supplies it. Changing
// folders in the word-file dialog therefore never leaves the game without its media.

#include <QString>

namespace cizhen {

// The data folder; by default ../share/cizhen from the executable's folder.
QString dataDirectory();
void setDataDirectory(const QString& directory);

// The path to open for `bareName`: the current directory's file if it exists, else the
// data folder's if that exists, else the current directory's (so that opening fails there).
QString findDataFile(const QString& bareName);

}  // namespace cizhen
