#pragma once
// The progress window (学习进度) lives in a module of its own (libcizhen-progress.so,
// windows/progress): Qt Charts and the OpenGL libraries it brings are loaded the first time the
// player opens the window, not before the start window is on the screen. The game reaches the
// window only as a dialog made by the module's one exported function.

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace cizhen {

class ReviewRecord;

// What the progress window reads: it never writes the record.
struct ProgressWindowServices {
  const ReviewRecord& record;
  std::function<QDate()> today;
  std::function<QString()> listInUse;  // the word file the table came from; empty for none
};

// The module's one exported function, looked up by this name when it is loaded.
inline constexpr char kProgressModuleEntry[] = "cizhen_make_progress_window";
using MakeProgressWindow = QDialog* (*)(const ProgressWindowServices& services, QWidget* parent);

// lib/cizhen/libcizhen-progress.so, as installed with the game.
QString defaultProgressModulePath();

// The progress window from the module at `modulePath`, a child of `parent`; nothing, with the
// loader's reason in `why`, when the module cannot be loaded. The module stays loaded while the
// program runs.
std::unique_ptr<QDialog> makeProgressWindow(const ProgressWindowServices& services, QWidget* parent, QString& why,
                                            const QString& modulePath = defaultProgressModulePath());

}  // namespace cizhen
