#pragma once
// The waits of the game (fight animation steps, pauses between network messages, the quiz's
// waits). The real one shows what has been drawn and then blocks; tests add the time up.

#include <functional>

namespace cizhen {

class Pause {
 public:
  virtual ~Pause() = default;
  virtual void wait(int milliseconds) = 0;
};

// Shows the drawing through `present`, then sleeps on the calling thread.
class BlockingPause final : public Pause {
 public:
  explicit BlockingPause(std::function<void()> present = {}) : present_(std::move(present)) {}
  void setPresenter(std::function<void()> present) { present_ = std::move(present); }
  void wait(int milliseconds) override;

 private:
  std::function<void()> present_;
};

}  // namespace cizhen
