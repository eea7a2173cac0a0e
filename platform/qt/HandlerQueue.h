#pragma once
// Calls that must not run in the middle of one of a window's handlers. The window's pauses let
// the event loop run, so a message from the network, a repaint of the whole board or a close
// can come in while a pass or a fight is half done; what comes in during a pause waits here,
// in the order it came, and runs in that order once the handler (which holds the window's
// input gate) has returned, as it did when a pause held the whole program still. What the
// handler itself sets off between its pauses runs at once, as before.

#include <QObject>
#include <deque>
#include <functional>

namespace cizhen {

class EventLoopPause;
class InputGate;

class HandlerQueue {
 public:
  // `owner` is the window: waiting calls are dropped with it.
  HandlerQueue(InputGate& gate, const EventLoopPause& pause, QObject& owner);

  // At once unless a pause is under way or calls already wait; else after those.
  void run(std::function<void()> call);
  bool hasWaiting() const { return !waiting_.empty(); }

 private:
  void scheduleWaiting();
  void runWaiting();

  InputGate& gate_;
  const EventLoopPause& pause_;
  QObject& owner_;
  std::deque<std::function<void()>> waiting_;
  bool scheduled_ = false;
};

}  // namespace cizhen
