#pragma once
// Keeps the mouse and the keys away from one window while one of its handlers is busy: a press
// made during a fight's animation, the computer's turn or a wait of the quiz is dropped, not
// queued to act later on a board or a question the player no longer sees. Paints, timers and
// network messages are not input and go on as before; other windows (a message box) are not
// touched.

#include <QElapsedTimer>
#include <QObject>
#include <functional>

class QWidget;

namespace cizhen {

class InputGate final : public QObject {
 public:
  explicit InputGate(QWidget& window);

  bool isHeld() const { return holds_ > 0; }
  // Told each time the last hold ends, after the dropped input has been taken.
  void setOnRelease(std::function<void()> released) { released_ = std::move(released); }

  // While held, input that `passes` accepts still reaches the window: the one deliberate action
  // a wait listens for (the quiz's 继续 and its key). Everything else stays dropped.
  void setPassage(std::function<bool(QObject* watched, QEvent* event)> passes) { passage_ = std::move(passes); }

  // Input for the window is dropped while a Hold lives. When the last one ends, the input that
  // came in while the handler slept (it waits in the window system's queue) is taken and
  // dropped before the window listens again.
  //
  // A hold may drop only what waited long: input that came in during a handler that took less
  // than kLongHoldMs (a read of the network that replayed nothing) is a fresh press and goes
  // through once the hold ends, so that a peer sending without pause cannot shut the player out.
  enum class Drop { Always, AfterLongHold };
  static constexpr int kLongHoldMs = 50;

  class Hold {
   public:
    explicit Hold(InputGate& gate, Drop drop = Drop::Always);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    InputGate& gate_;
    Drop drop_;
    QElapsedTimer held_;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool isForWindow(QObject* watched) const;

  QWidget& window_;
  int holds_ = 0;
  std::function<void()> released_;
  std::function<bool(QObject*, QEvent*)> passage_;
};

}  // namespace cizhen
