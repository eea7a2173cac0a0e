#pragma once
// Opening a file that a player (or whoever handed the player files) named: only a regular file
// of at most a given size is opened, a link to one followed; a FIFO, a device or a folder is
// refused without blocking on it.

#include <QFile>
#include <QString>
#include <memory>

namespace cizhen {

enum class FileProblem { None, CannotOpen, NotARegularFile, TooLarge };

struct RegularFile {
  FileProblem problem = FileProblem::None;
  std::unique_ptr<QFile> file;  // open for reading exactly when problem is None
  qint64 size = 0;
};

RegularFile openRegularFile(const QString& path, qint64 maxBytes);

}  // namespace cizhen
