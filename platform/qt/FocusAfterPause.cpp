/*
 * Filters the whole application's events, takes focus changes meant for one window's widgets while
 * its pause is waiting, and gives the handler queue a call that sends each again.
 */
#include "platform/qt/FocusAfterPause.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

#include "platform/qt/EventLoopPause.h"
#include "platform/qt/HandlerQueue.h"

namespace cizhen {

FocusAfterPause::FocusAfterPause(QWidget& window, const EventLoopPause& pause, HandlerQueue& afterHandler)
    : window_(window), pause_(pause), afterHandler_(afterHandler) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool FocusAfterPause::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type != QEvent::FocusIn && type != QEvent::FocusOut) || !pause_.isWaiting()) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != &window_) return false;
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  // The event is gone once this filter returns, so its type and reason are copied; the pointer
  // turns null if the widget is deleted first.
  afterHandler_.run([target = QPointer<QWidget>(widget), type, reason] {
    if (!target) return;
    QFocusEvent again(type, reason);
    // The queue runs calls only when no pause waits, so this filter lets the copy through.
    QCoreApplication::sendEvent(target, &again);
  });
  return true;
}

}  // namespace cizhen
