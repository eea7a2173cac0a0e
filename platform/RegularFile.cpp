#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>

namespace cizhen {

namespace {

// Opens without waiting: a FIFO with no writer would otherwise block here for ever.
int openForReading(const QString& path) { return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

FileProblem problemWithOpened(int descriptor, qint64 maxBytes, qint64& size) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return FileProblem::CannotOpen;
  if (!S_ISREG(status.st_mode)) return FileProblem::NotARegularFile;
  size = status.st_size;
  if (status.st_size > maxBytes) return FileProblem::TooLarge;
  return FileProblem::None;
}

}  // namespace

RegularFile openRegularFile(const QString& path, qint64 maxBytes) {
  const QFileInfo info(path);
  if (!info.exists()) return {FileProblem::CannotOpen, {}};
  // Checked before opening, so that no device is opened at all, and again on what was opened,
  // in case the name was given to something else in between.
  if (!info.isFile()) return {FileProblem::NotARegularFile, {}};
  const int descriptor = openForReading(path);
  if (descriptor < 0) return {FileProblem::CannotOpen, {}};
  RegularFile opened;
  opened.problem = problemWithOpened(descriptor, maxBytes, opened.size);
  if (opened.problem == FileProblem::None) {
    opened.file = std::make_unique<QFile>();
    if (!opened.file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
      opened.file.reset();
      opened.problem = FileProblem::CannotOpen;
    }
  }
  if (opened.problem != FileProblem::None) ::close(descriptor);
  return opened;
}

}  // namespace cizhen
