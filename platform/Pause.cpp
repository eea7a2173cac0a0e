/*
 * Presents before blocking; the sign check keeps a negative wait from becoming a huge unsigned
 * sleep.
 */
#include "platform/Pause.h"

#include <QThread>

namespace cizhen {

void BlockingPause::wait(int milliseconds) {
  if (present_) present_();
  if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

}  // namespace cizhen
