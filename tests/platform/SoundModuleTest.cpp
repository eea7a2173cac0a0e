// The game's sounds and voice come from a module loaded at the first sound: the module that
// the build made loads and speaks as the voice does, and a missing one leaves the game silent
// and says so once.

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>

#include "platform/qt/LoadedOnFirstSound.h"

namespace cizhen {
namespace {

TEST(SoundModule, NothingIsLoadedUntilTheFirstSoundOrWord) {
  SoundModuleLoader loader(QStringLiteral(CIZHEN_SOUND_MODULE));
  ModuleSoundPlayer sound(loader);
  ModuleVoice voice(loader);
  voice.setEnabled(false);
  EXPECT_TRUE(voice.speak("hello").isEmpty());      // switched off: nothing to load for
  sound.play(QStringLiteral("no-such-sound.wav"));  // no file: nothing to play
  EXPECT_FALSE(loader.isLoaded());
}

TEST(SoundModule, TheBuiltModuleLoadsAndSpeaksAsTheVoiceDoes) {
  SoundModuleLoader loader(QStringLiteral(CIZHEN_SOUND_MODULE));
  ModuleVoice voice(loader);
  const QString first = voice.speak("hello");
  ASSERT_TRUE(loader.isLoaded());
  if (QMediaDevices::audioOutputs().isEmpty())
    EXPECT_EQ(first, QStringLiteral("没有声音设备，不能读单词"));
  else
    EXPECT_TRUE(first.isEmpty()) << first.toStdString();
  EXPECT_TRUE(voice.speak("world").isEmpty());
  voice.setEnabled(false);
  EXPECT_FALSE(loader.module()->voice().isEnabled());
}

TEST(SoundModule, WithoutTheModuleTheGameIsSilentAndTheVoiceSaysSoOnce) {
  SoundModuleLoader loader(QStringLiteral("/nonexistent/libcizhen-sound.so"));
  ModuleSoundPlayer sound(loader);
  ModuleVoice voice(loader);
  sound.play(QStringLiteral("newgame.wav"));
  EXPECT_EQ(voice.speak("hello"), QStringLiteral("没有声音模块，不能读单词"));
  EXPECT_TRUE(voice.speak("world").isEmpty());
  EXPECT_FALSE(loader.isLoaded());
}

// Asked at start-up with no sound server, the voice says so without loading the module, and
// the module, loaded at the first word, says it no more.
TEST(SoundModule, NoSoundServerIsToldAtStartWithoutLoadingTheModule) {
  const QByteArray before = qgetenv("PULSE_SERVER");
  qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
  SoundModuleLoader loader(QStringLiteral(CIZHEN_SOUND_MODULE));
  ModuleVoice voice(loader);
  EXPECT_EQ(voice.takeProblem(), QStringLiteral("没有声音设备，不能读单词"));
  EXPECT_FALSE(loader.isLoaded());
  EXPECT_TRUE(voice.takeProblem().isEmpty());
  const QString atFirstWord = voice.speak("hello");
  EXPECT_TRUE(atFirstWord.isEmpty()) << atFirstWord.toStdString();
  EXPECT_TRUE(loader.isLoaded());
  if (before.isNull())
    qunsetenv("PULSE_SERVER");
  else
    qputenv("PULSE_SERVER", before);
}

}  // namespace
}  // namespace cizhen
