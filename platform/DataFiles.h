#pragma once
// The game opens its pictures, sounds and "help.txt" by bare name. A file in the folder the game
// was started from wins, so a player may put their own there; otherwise the game's data folder
// (share/cizhen beside bin/, in the build tree and once installed) supplies it. The folder the
// game was started from is the working directory when the program was loaded, remembered then:
// the current directory may change later (a file dialog, a test), and no folder visited since,
// such as one a stranger's word lists came in, ever supplies the game's own files.

#include <QString>

namespace cizhen {

// The data folder; by default ../share/cizhen from the executable's folder. A relative folder
// is taken from the folder the game was started from.
QString dataDirectory();
void setDataDirectory(const QString& directory);

// The working directory the program was started in, as an absolute path.
QString startDirectory();
// For tests, which stand for a game started elsewhere; empty goes back to the real one.
void setStartDirectory(const QString& directory);

// The path to open for `bareName`: the start directory's file if it exists, else the data
// folder's if that exists, else the start directory's (so that opening fails there).
QString findDataFile(const QString& bareName);

}  // namespace cizhen
