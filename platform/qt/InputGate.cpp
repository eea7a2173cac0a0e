#include "platform/qt/InputGate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <exception>

namespace cizhen {

namespace {

bool isPlayerInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease: return true;
    default: return false;
  }
}

}  // namespace

InputGate::InputGate(QWidget& window) : window_(window) {
  // Input reaches a window's native handle first, then the widget under the pointer or in
  // focus; the filter sees both on their way.
  QCoreApplication::instance()->installEventFilter(this);
}

InputGate::Hold::Hold(InputGate& gate, Drop drop) : gate_(gate), drop_(drop) {
  ++gate_.holds_;
  held_.start();
}

InputGate::Hold::~Hold() {
  // No events while an exception unwinds the handler: the error box comes first.
  const bool dropping = drop_ == Drop::Always || held_.elapsed() >= kLongHoldMs;
  if (gate_.holds_ == 1 && dropping && std::uncaught_exceptions() == 0) {
    // Still held: whatever the window system queued while the handler slept arrives now and
    // is dropped. Socket reads stay queued for later, as they would have without the gate.
    for (int round = 0; round < 2; ++round) QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
  }
  if (--gate_.holds_ == 0 && gate_.released_) gate_.released_();
}

bool InputGate::isForWindow(QObject* watched) const {
  if (auto* widget = qobject_cast<QWidget*>(watched)) return widget->window() == &window_;
  if (auto* window = qobject_cast<QWindow*>(watched)) return window == window_.windowHandle();
  return false;
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
  if (holds_ == 0 || !isPlayerInput(event->type()) || !isForWindow(watched)) return false;
  return !(passage_ && passage_(watched, event));
}

}  // namespace cizhen
