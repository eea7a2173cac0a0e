#pragma once
// A window that waits in one of its pauses takes focus only once its handler has returned.
// The event loop runs through the pause, so a window activated meanwhile (the quiz closing
// over it, the window system) would show its focus frame and caret over a half-played pass;
// its widgets' focus events wait in the handler queue instead and arrive, in their order,
// when they would have arrived had the pause held the whole program still.

#include <QObject>

class QWidget;

namespace cizhen {

class EventLoopPause;
class HandlerQueue;

class FocusAfterPause final : public QObject {
 public:
  FocusAfterPause(QWidget& window, const EventLoopPause& pause, HandlerQueue& afterHandler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  const EventLoopPause& pause_;
  HandlerQueue& afterHandler_;
};

}  // namespace cizhen
