#include "platform/qt/EventLoopPause.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace cizhen {

void EventLoopPause::wait(int milliseconds) {
  if (present_) present_();
  ++waiting_;
  // Undone however the wait ends, an error in a handler it ran included: a wait inside a wait
  // (a timer's handler) gives the outer one its step back.
  struct Done {
    EventLoopPause& pause;
    QEventLoop* outer;
    ~Done() {
      --pause.waiting_;
      pause.loop_ = outer;
      pause.finishing_ = false;
    }
  } done{*this, loop_};
  finishing_ = false;
  int left = std::max(0, milliseconds);
  do {
    const int step = std::min(left, kStepMs);
    if (ticker_) ticker_(step);
    QEventLoop loop;
    loop_ = &loop;
    QTimer::singleShot(static_cast<int>(std::lround(step * timeScale_)), &loop, &QEventLoop::quit);
    loop.exec();
    left -= step;
  } while (left > 0 && !finishing_);
}

void EventLoopPause::finishEarly() {
  if (!loop_) return;
  finishing_ = true;
  loop_->quit();
}

}  // namespace cizhen
