#pragma once
// A wait that keeps the program alive: paints and network messages go on, but no key or mouse
// press is taken until the time is up. The quiz waits this way.

#include "platform/Pause.h"

namespace cizhen {

class EventLoopPause final : public Pause {
 public:
  void wait(int milliseconds) override;
};

}  // namespace cizhen
