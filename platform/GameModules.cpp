/*
 * Locates modules relative to the program's folder and resolves their entry points by name.
 */
#include "platform/GameModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace cizhen {

QString gameModulePath(const QString& fileName) {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../" CIZHEN_MODULE_DIR "/") + fileName);
}

QFunctionPointer moduleEntry(const QString& modulePath, const char* entryName, QString& why) {
  // Destroying a QLibrary does not unload the module, so the returned pointer outlives this local.
  QLibrary library(modulePath);
  if (!library.load()) {
    why = library.errorString();
    return nullptr;
  }
  const QFunctionPointer entry = library.resolve(entryName);
  if (!entry) why = library.errorString();
  return entry;
}

}  // namespace cizhen
