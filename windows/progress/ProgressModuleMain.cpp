// The entry point of libcizhen-progress.so (windows/ProgressModule.h): the progress window,
// made on the windows' thread that asks for it.

#include "windows/ProgressModule.h"
#include "windows/progress/ProgressWindow.h"

extern "C" Q_DECL_EXPORT QDialog* cizhen_make_progress_window(const cizhen::ProgressWindowServices& services, QWidget* parent) {
  return new cizhen::ProgressWindow(services, parent);
}
