#pragma once
// Sounds through QSoundEffect: it loads and plays in the background, so a missing file or a
// machine without a sound device neither stops nor slows the game.

#include <QSoundEffect>

#include "platform/SoundPlayer.h"

namespace cizhen {

class QtSoundPlayer final : public SoundPlayer {
 public:
  void play(const QString& fileName) override;
  // A sound file anywhere, by its full path.
  void playFile(const QString& path);

 private:
  QSoundEffect effect_;
};

}  // namespace cizhen
