/*
 * Looks up the progress module's entry function at run time and wraps the dialog it makes in a
 * unique_ptr.
 */
#include "windows/ProgressModule.h"

#include <QDialog>

#include "platform/GameModules.h"

namespace cizhen {

QString defaultProgressModulePath() { return gameModulePath(QStringLiteral("libcizhen-progress.so")); }

std::unique_ptr<QDialog> makeProgressWindow(const ProgressWindowServices& services, QWidget* parent, QString& why,
                                            const QString& modulePath) {
  // Nothing checks this cast, so a changed MakeProgressWindow signature needs the module rebuilt
  // with it.
  const auto make = reinterpret_cast<MakeProgressWindow>(moduleEntry(modulePath, kProgressModuleEntry, why));
  if (!make) return nullptr;
  std::unique_ptr<QDialog> window(make(services, parent));
  if (!window) why = QStringLiteral("模块没有给出窗口");
  return window;
}

}  // namespace cizhen
