#pragma once
// A wait that keeps the program alive: paints, timers and network messages go on while the time
// runs. The window that waits holds its input gate, so the player's presses in the meantime are
// dropped rather than kept for later. The time is waited in steps of at most a second, and a
// ticker hears of each step, so that a window can count its busy time down. A presenter, when
// set, shows what has been drawn before the time starts to run.

#include <functional>

#include "platform/Pause.h"

class QEventLoop;

namespace cizhen {

class EventLoopPause final : public Pause {
 public:
  static constexpr int kStepMs = 1000;

  // Called before each step with the step's length in milliseconds.
  void setTicker(std::function<void(int stepMs)> ticker) { ticker_ = std::move(ticker); }
  void setPresenter(std::function<void()> present) { present_ = std::move(present); }
  // A wait of n ms lasts n × scale; tests make the quiz's seconds short.
  void setTimeScale(double scale) { timeScale_ = scale; }

  void wait(int milliseconds) override;
  // True while a wait runs, however deeply the event loop it runs has called back in.
  bool isWaiting() const { return waiting_ > 0; }
  // Ends the innermost wait under way now, as if its time had run out; nothing when none runs.
  // The player's deliberate "go on" (the quiz's 继续).
  void finishEarly();

 private:
  std::function<void(int)> ticker_;
  std::function<void()> present_;
  double timeScale_ = 1.0;
  int waiting_ = 0;
  QEventLoop* loop_ = nullptr;  // the step under way of the innermost wait
  bool finishing_ = false;
};

}  // namespace cizhen
