#include "platform/qt/EventLoopPause.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace cizhen {

void EventLoopPause::wait(int milliseconds) {
  if (present_) present_();
  ++waiting_;
  // Counted down however the wait ends, an error in a handler it ran included.
  struct Done {
    int& waiting;
    ~Done() { --waiting; }
  } done{waiting_};
  int left = std::max(0, milliseconds);
  do {
    const int step = std::min(left, kStepMs);
    if (ticker_) ticker_(step);
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(std::lround(step * timeScale_)), &loop, &QEventLoop::quit);
    loop.exec();
    left -= step;
  } while (left > 0);
}

}  // namespace cizhen
