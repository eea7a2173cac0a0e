/*
 * Blocks the caller in a nested event loop that a one-shot timer ends.
 */
#include "platform/EventLoopPause.h"

#include <QEventLoop>
#include <QTimer>

namespace cizhen {

void EventLoopPause::wait(int milliseconds) {
  QEventLoop loop;
  // Negative waits count as zero.
  QTimer::singleShot(std::max(0, milliseconds), &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace cizhen
