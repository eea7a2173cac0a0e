#include "platform/qt/FirstPaintReport.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace cizhen {

namespace {

class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(QApplication& application, int quitAfterMs) : QObject(&application), quitAfterMs_(quitAfterMs) {
    application.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      // A window's widgets are painted one after another and the picture goes to the screen
      // at the end of the same pass; a call queued now runs after all of it.
      QCoreApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] { report(); });
    }
    return false;
  }

 private:
  void report() {
    std::fputs("first paint\n", stdout);
    std::fflush(stdout);
    QTimer::singleShot(quitAfterMs_, qApp, [] { QCoreApplication::exit(0); });
  }

  int quitAfterMs_;
};

}  // namespace

void reportFirstPaintIfAsked(QApplication& application) {
  if (!qEnvironmentVariableIsSet("CIZHEN_REPORT_FIRST_PAINT")) return;
  bool isNumber = false;
  const int quitAfterMs = qEnvironmentVariableIntValue("CIZHEN_REPORT_FIRST_PAINT", &isNumber);
  new FirstPaintWatch(application, isNumber && quitAfterMs > 0 ? quitAfterMs : 0);
}

}  // namespace cizhen
