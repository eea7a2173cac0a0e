#pragma once
// The game's sound player and voice, standing in for the ones in the sound module
// (platform/SoundModule.h) until the first sound or the first spoken word loads it. A machine
// where the module is missing or cannot load plays no sounds; the voice says why, once, as it
// does when the machine has no sound device.

#include <QLibrary>
#include <memory>

#include "platform/SoundModule.h"
#include "platform/SoundPlayer.h"
#include "platform/Voice.h"

namespace cizhen {

class SoundModuleLoader {
 public:
  // `path` is the module's file; by default the one installed with the game.
  explicit SoundModuleLoader(QString path = defaultPath());
  ~SoundModuleLoader();
  SoundModuleLoader(const SoundModuleLoader&) = delete;
  SoundModuleLoader& operator=(const SoundModuleLoader&) = delete;

  // The module, loaded on the first call; null when it cannot be loaded (tried only once).
  SoundModule* module();
  bool isLoaded() const { return module_ != nullptr; }

  // lib/cizhen/libcizhen-sound.so beside the executable's bin/, in the build tree and once
  // installed.
  static QString defaultPath();

 private:
  QLibrary library_;
  bool tried_ = false;
  std::unique_ptr<SoundModule> module_;
};

class ModuleSoundPlayer final : public SoundPlayer {
 public:
  explicit ModuleSoundPlayer(SoundModuleLoader& loader) : loader_(loader) {}
  void play(const QString& fileName) override;

 private:
  SoundModuleLoader& loader_;
};

class ModuleVoice final : public Voice {
 public:
  explicit ModuleVoice(SoundModuleLoader& loader) : loader_(loader) {}
  QString speak(const QByteArray& word) override;
  // Asked before the first sound: the module stays unloaded (the start window's memory and
  // time are kept for what it shows), so only a missing sound server is told now; the module
  // then says no more about it at the first word.
  QString takeProblem() override;
  void setEnabled(bool enabled) override;
  bool isEnabled() const override { return enabled_; }

 private:
  QString missingModule();

  SoundModuleLoader& loader_;
  bool enabled_ = true;
  bool told_ = false;          // the player heard once that there is no voice
  bool toldNoDevice_ = false;  // the player heard before the first word that there is no device
};

}  // namespace cizhen
