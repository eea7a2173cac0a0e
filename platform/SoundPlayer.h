#pragma once
// The battle's one sound player: it starts a WAV file and returns at once, like a media player
// that is given a file name, opened and played. A new sound cuts the one still playing.

#include <QString>

namespace cizhen {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // `fileName` is a bare name such as "putstone.wav", looked up like every data file.
  virtual void play(const QString& fileName) = 0;
};

}  // namespace cizhen
