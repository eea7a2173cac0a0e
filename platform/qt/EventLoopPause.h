#pragma once
// A wait that keeps the program alive: paints, timers and network messages go on while the time
// runs. The window that waits holds its input gate, so the player's presses in the meantime are
// dropped rather than kept for later. The time is waited in steps of at most a second, and a
// ticker hears of each step, so that a window can count its busy time down.

#include <functional>

#include "platform/Pause.h"

namespace cizhen {

class EventLoopPause final : public Pause {
 public:
  static constexpr int kStepMs = 1000;

  // Called before each step with the step's length in milliseconds.
  void setTicker(std::function<void(int stepMs)> ticker) { ticker_ = std::move(ticker); }
  // A wait of n ms lasts n × scale; tests make the quiz's seconds short.
  void setTimeScale(double scale) { timeScale_ = scale; }

  void wait(int milliseconds) override;

 private:
  std::function<void(int)> ticker_;
  double timeScale_ = 1.0;
};

}  // namespace cizhen
