// The entry point of libcizhen-sound.so (platform/SoundModule.h): the real sound player and the
// real voice, made on the thread that loads the module, which is the windows' thread.

#include "platform/SoundModule.h"
#include "platform/sound/QtSoundPlayer.h"
#include "platform/sound/SpokenWords.h"

namespace cizhen {

namespace {

class QtSoundModule final : public SoundModule {
 public:
  void playFile(const QString& path) override { sound_.playFile(path); }
  Voice& voice() override { return voice_; }

 private:
  QtSoundPlayer sound_;
  SpokenWords voice_;
};

}  // namespace

}  // namespace cizhen

extern "C" Q_DECL_EXPORT cizhen::SoundModule* cizhen_make_sound_module() { return new cizhen::QtSoundModule; }
