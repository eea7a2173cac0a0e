#pragma once
// Speaks English words aloud. `speak` returns at once; the word is spoken in the background,
// and a new word cuts off the one still being spoken.

#include <QByteArray>
#include <QString>

namespace cizhen {

// What a voice says, once, on a machine without a sound device.
inline constexpr char kNoSoundDevice[] = "没有声音设备，不能读单词";

class Voice {
 public:
  virtual ~Voice() = default;
  // `word` is the word as the word table holds it (ASCII letters). Returns a notice for the
  // player when the word cannot be spoken and the player has not been told so yet; empty
  // otherwise, also while speaking is switched off.
  virtual QString speak(const QByteArray& word) = 0;
  // Asked at start-up, before any word: the same notice as `speak` gives when no word can be
  // spoken (no sound device, no English voice), so that the player hears of it at once and
  // only once. Empty when words can be spoken or the player was told already; switched off
  // or not, since the player may switch it on later.
  virtual QString takeProblem() = 0;
  // The player's switch: a voice switched off speaks nothing and says nothing.
  virtual void setEnabled(bool enabled) = 0;
  virtual bool isEnabled() const = 0;
};

}  // namespace cizhen
