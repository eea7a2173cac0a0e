#pragma once
// The game's sounds and its voice live in a module of their own (libcizhen-sound.so): Qt's
// multimedia library, the sound server's client with its codecs and the speech synthesizer
// with its voice are loaded the first time the game makes a sound or speaks a word, not before
// the start window is on the screen. The module makes one of these; the game reaches it only
// through this interface.

#include <QString>

namespace cizhen {

class Voice;

class SoundModule {
 public:
  virtual ~SoundModule() = default;
  // The battle's sounds: a WAV file by its full path; a new sound cuts off the one playing.
  virtual void playFile(const QString& path) = 0;
  // The voice that speaks the words, with a sound player of its own.
  virtual Voice& voice() = 0;
};

// The module's one exported function, looked up by this name when it is loaded.
inline constexpr char kSoundModuleEntry[] = "cizhen_make_sound_module";
using MakeSoundModule = SoundModule* (*)();

}  // namespace cizhen
