#include "windows/ProgressModule.h"

#include <QDialog>
#include <QLibrary>

#include "platform/GameModules.h"

namespace cizhen {

QString defaultProgressModulePath() { return gameModulePath(QStringLiteral("libcizhen-progress.so")); }

std::unique_ptr<QDialog> makeProgressWindow(const ProgressWindowServices& services, QWidget* parent, QString& why,
                                            const QString& modulePath) {
  QLibrary library(modulePath);
  if (!library.load()) {
    why = library.errorString();
    return nullptr;
  }
  // The library stays mapped after `library` goes: the window it makes lives on.
  const auto make = reinterpret_cast<MakeProgressWindow>(library.resolve(kProgressModuleEntry));
  if (!make) {
    why = library.errorString();
    return nullptr;
  }
  std::unique_ptr<QDialog> window(make(services, parent));
  if (!window) why = QStringLiteral("模块没有给出窗口");
  return window;
}

}  // namespace cizhen
