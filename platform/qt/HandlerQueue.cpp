#include "platform/qt/HandlerQueue.h"

#include <QTimer>

#include "platform/qt/EventLoopPause.h"
#include "platform/qt/InputGate.h"

namespace cizhen {

HandlerQueue::HandlerQueue(InputGate& gate, const EventLoopPause& pause, QObject& owner) : gate_(gate), pause_(pause), owner_(owner) {
  gate_.setOnRelease([this] { scheduleWaiting(); });
}

void HandlerQueue::run(std::function<void()> call) {
  if (!pause_.isWaiting() && waiting_.empty()) {
    call();
    return;
  }
  waiting_.push_back(std::move(call));
  if (!gate_.isHeld() && !pause_.isWaiting()) scheduleWaiting();
}

// Not from inside the gate's release, which ends a handler: from the event loop, where a
// handler's error reaches the error box like any other.
void HandlerQueue::scheduleWaiting() {
  if (scheduled_ || waiting_.empty()) return;
  scheduled_ = true;
  QTimer::singleShot(0, &owner_, [this] {
    scheduled_ = false;
    runWaiting();
  });
}

void HandlerQueue::runWaiting() {
  // A call that holds the gate itself (a received turn) queues what arrives meanwhile behind
  // the rest; the release at its end schedules them again.
  while (!waiting_.empty() && !gate_.isHeld() && !pause_.isWaiting()) {
    std::function<void()> call = std::move(waiting_.front());
    waiting_.pop_front();
    scheduleWaiting();  // the rest still run should this one fail
    call();
  }
}

}  // namespace cizhen
