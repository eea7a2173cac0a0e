#pragma once
// The game's pictures, decoded once per process. A new game loads its sixteen pictures again,
// and self-play runs games by the thousand: each file is read and converted the first time,
// then given out again while it keeps its size and time of last change. A file that changes
// (a player's own picture put in the current directory, say) is read anew.

#include <QImage>
#include <QString>

namespace cizhen {

// The picture in the file at `path` in Format_RGB32, one format for every picture so the
// canvas can copy its rows straight across; a null image when the file cannot be read as a
// picture. Safe to call from any thread.
QImage loadPicture(const QString& path);

}  // namespace cizhen
