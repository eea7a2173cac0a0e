#include "platform/qt/AfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace cizhen {

namespace {

// Watches the application's paint events for the first one of the window; child widgets are
// painted with their own events, and one of them may come first.
class FirstPaintOf final : public QObject {
 public:
  FirstPaintOf(QWidget& window, std::function<void()> work) : QObject(&window), window_(&window), work_(std::move(work)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_) return false;
    qApp->removeEventFilter(this);
    // The window's widgets are painted one after another in the same pass; a call queued now
    // runs after all of them. The work is queued once more from there, so that what the paint
    // pass itself queued (the window system's share of showing the window) comes first too.
    QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { runWork(); }); });
    return false;
  }

 private:
  void runWork() {
    std::function<void()> work = std::move(work_);
    deleteLater();
    work();
  }

  QPointer<QWidget> window_;
  std::function<void()> work_;
};

}  // namespace

void runAfterFirstPaint(QWidget& window, std::function<void()> work) { new FirstPaintOf(window, std::move(work)); }

}  // namespace cizhen
