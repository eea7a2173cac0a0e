#include "platform/qt/LoadedOnFirstSound.h"

#include <QFileInfo>

#include "platform/DataFiles.h"
#include "platform/GameModules.h"
#include "platform/SoundServer.h"

namespace cizhen {

SoundModuleLoader::SoundModuleLoader(QString path) : library_(std::move(path)) {}

// The module's objects go before the application does; the library itself stays mapped, as
// Qt's own plugins do, so nothing it registered with Qt points into unmapped code.
SoundModuleLoader::~SoundModuleLoader() = default;

QString SoundModuleLoader::defaultPath() { return gameModulePath(QStringLiteral("libcizhen-sound.so")); }

SoundModule* SoundModuleLoader::module() {
  if (tried_) return module_.get();
  tried_ = true;
  if (!library_.load()) return nullptr;
  if (const auto make = reinterpret_cast<MakeSoundModule>(library_.resolve(kSoundModuleEntry))) module_.reset(make());
  return module_.get();
}

void ModuleSoundPlayer::play(const QString& fileName) {
  const QString path = findDataFile(fileName);
  if (!QFileInfo(path).isFile()) return;  // no sound is better than a stopped game
  if (SoundModule* module = loader_.module()) module->playFile(path);
}

void ModuleVoice::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (loader_.isLoaded()) loader_.module()->voice().setEnabled(enabled);
}

QString ModuleVoice::speak(const QByteArray& word) {
  // Switched off or given nothing, the voice has nothing to load for.
  if (!enabled_ || word.isEmpty()) return {};
  if (SoundModule* module = loader_.module()) {
    module->voice().setEnabled(enabled_);
    const QString notice = module->voice().speak(word);
    return toldNoDevice_ && notice == QString::fromUtf8(kNoSoundDevice) ? QString() : notice;
  }
  return missingModule();
}

QString ModuleVoice::takeProblem() {
  if (loader_.isLoaded()) return loader_.module()->voice().takeProblem();
  if (toldNoDevice_ || findSoundServer() != SoundServer::Missing) return {};
  toldNoDevice_ = true;
  return QString::fromUtf8(kNoSoundDevice);
}

QString ModuleVoice::missingModule() {
  if (told_) return {};
  told_ = true;
  return QStringLiteral("没有声音模块，不能读单词");
}

}  // namespace cizhen
