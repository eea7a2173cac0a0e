#include "platform/DataFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

namespace cizhen {

namespace {
QString& overriddenDirectory() {
  static QString directory;
  return directory;
}

// The working directory as the program was loaded, before main() runs and before anything
// could change it. Taken with getcwd(), which needs nothing of Qt set up yet.
const std::string kWorkingDirectoryAtLoad = [] {
  std::string folder(4096, '\0');
  return ::getcwd(folder.data(), folder.size()) ? std::string(folder.c_str()) : std::string();
}();

const QString& rememberedStartDirectory() {
  static const QString folder = QFile::decodeName(kWorkingDirectoryAtLoad.c_str());
  return folder;
}

QString& overriddenStartDirectory() {
  static QString directory;
  return directory;
}

const QString& startFolder() {
  const QString& overridden = overriddenStartDirectory();
  return overridden.isEmpty() ? rememberedStartDirectory() : overridden;
}

// A folder's absolute path, a relative one taken from the start directory, kept while the
// folder's name and the start directory stay the same: every new game looks for its sixteen
// pictures and six sounds, and self-play starts games by the thousand.
class AbsoluteFolder {
 public:
  const QString& of(const QString& folder, const QString& start) {
    if (folder != folder_ || start != start_ || absolute_.isEmpty()) {
      folder_ = folder;
      start_ = start;
      absolute_ = QDir::cleanPath(QDir(start).absoluteFilePath(folder));
    }
    return absolute_;
  }

 private:
  QString folder_, start_, absolute_;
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

QString startDirectory() { return startFolder(); }

void setStartDirectory(const QString& directory) {
  overriddenStartDirectory() = directory.isEmpty() ? QString() : QDir(directory).absolutePath();
}

QString findDataFile(const QString& bareName) {
  const QString& start = startFolder();
  if (!isPlainRelativeName(bareName)) {
    const QString local = QDir(start).absoluteFilePath(bareName);
    if (QFileInfo(local).isFile()) return local;
    const QString shipped = QDir(QDir(start).absoluteFilePath(dataDirectory())).absoluteFilePath(bareName);
    if (QFileInfo(shipped).isFile()) return shipped;
    return local;
  }
  thread_local AbsoluteFolder data;
  QString local = pathIn(start, bareName);
  if (isRegularFile(local)) return local;
  QString shipped = pathIn(data.of(dataDirectory(), start), bareName);
  if (isRegularFile(shipped)) return shipped;
  return local;
}

}  // namespace cizhen
