#include "platform/GameModules.h"

#include <QCoreApplication>
#include <QDir>

namespace cizhen {

QString gameModulePath(const QString& fileName) {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../" CIZHEN_MODULE_DIR "/") + fileName);
}

}  // namespace cizhen
