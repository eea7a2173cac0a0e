/*
 * Locates data files: the current directory wins over the data directory, which is either the one
 * set or a path relative to the program.
 */
#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace cizhen {

namespace {
QString& overriddenDirectory() {
  static QString directory;
  return directory;
}
}  // namespace

QString dataDirectory() {
  // Setting an empty directory brings back the default.
  if (!overriddenDirectory().isEmpty()) return overriddenDirectory();
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/cizhen"));
}

void setDataDirectory(const QString& directory) { overriddenDirectory() = directory; }

QString findDataFile(const QString& bareName) {
  const QString local = QDir::current().absoluteFilePath(bareName);
  if (QFileInfo(local).isFile()) return local;
  const QString shipped = QDir(dataDirectory()).absoluteFilePath(bareName);
  if (QFileInfo(shipped).isFile()) return shipped;
  // Found nowhere: the caller gets a path that named no file when checked.
  return local;
}

}  // namespace cizhen
