#include "platform/DataFiles.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cizhen {

namespace {
QString& overriddenDirectory() {
  static QString directory;
  return directory;
}

// A folder's absolute path as QDir makes it, kept while the folder's name (and, for a relative
// one, the current directory) stays the same: every new game looks for its sixteen pictures and
// six sounds, and self-play starts games by the thousand.
class AbsoluteFolder {
 public:
  const QString& of(const QString& folder) {
    const bool relative = !folder.startsWith(u'/');
    const QString currentDirectory = relative ? QDir::currentPath() : QString();
    if (folder != folder_ || currentDirectory != currentDirectory_ || absolute_.isEmpty()) {
      folder_ = folder;
      currentDirectory_ = currentDirectory;
      absolute_ = QDir(folder).absolutePath();
    }
    return absolute_;
  }

 private:
  QString folder_, currentDirectory_, absolute_;
};

// What QDir(folder).absoluteFilePath(name) gives for a name relative to it.
QString pathIn(const QString& absoluteFolder, const QString& name) {
  return absoluteFolder.endsWith(u'/') ? absoluteFolder + name : absoluteFolder + u'/' + name;
}

// QFileInfo(path).isFile() in one stat call: a regular file, or a link to one.
bool isRegularFile(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// Names that QDir treats as absolute (a root path, a Qt resource) or as the folder itself.
bool isPlainRelativeName(const QString& name) { return !name.isEmpty() && !name.startsWith(u'/') && !name.startsWith(u':'); }
}  // namespace

QString dataDirectory() {
  if (!overriddenDirectory().isEmpty()) return overriddenDirectory();
  // The program's folder does not move while it runs, but cleaning the path each time costs.
  thread_local QString applicationFolder, shipped;
  const QString folder = QCoreApplication::applicationDirPath();
  if (folder != applicationFolder || shipped.isEmpty()) {
    applicationFolder = folder;
    shipped = QDir::cleanPath(folder + QStringLiteral("/../share/cizhen"));
  }
  return shipped;
}

void setDataDirectory(const QString& directory) { overriddenDirectory() = directory; }

QString findDataFile(const QString& bareName) {
  if (!isPlainRelativeName(bareName)) {
    const QString local = QDir::current().absoluteFilePath(bareName);
    if (QFileInfo(local).isFile()) return local;
    const QString shipped = QDir(dataDirectory()).absoluteFilePath(bareName);
    if (QFileInfo(shipped).isFile()) return shipped;
    return local;
  }
  // The name as it stands is looked up in the current directory, without asking for its path
  // unless the file is there (or missing from both places).
  thread_local AbsoluteFolder current, data;
  if (isRegularFile(bareName)) return pathIn(current.of(QDir::currentPath()), bareName);
  const QString shipped = pathIn(data.of(dataDirectory()), bareName);
  if (isRegularFile(shipped)) return shipped;
  return pathIn(current.of(QDir::currentPath()), bareName);
}

}  // namespace cizhen
