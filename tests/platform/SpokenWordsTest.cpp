// The game's voice: switched off it says nothing; without a sound device it says so once.

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>

#include "platform/sound/SpokenWords.h"

namespace cizhen {
namespace {

TEST(SpokenWords, SwitchedOffItNeitherSpeaksNorComplains) {
  SpokenWords voice;
  voice.setEnabled(false);
  EXPECT_TRUE(voice.speak("hello").isEmpty());
  EXPECT_TRUE(voice.speak("world").isEmpty());
}

TEST(SpokenWords, WithoutASoundDeviceThePlayerIsToldOnce) {
  SpokenWords voice;
  const QString first = voice.speak("hello");
  if (QMediaDevices::audioOutputs().isEmpty())
    EXPECT_EQ(first, QStringLiteral("没有声音设备，不能读单词"));
  else
    EXPECT_TRUE(first.isEmpty()) << first.toStdString();
  EXPECT_TRUE(voice.speak("world").isEmpty());
}

// Asked at start-up, switched off or not: the notice then, and no second one at the first word.
TEST(SpokenWords, TheProblemAskedAtStartIsNotSaidAgain) {
  SpokenWords voice;
  voice.setEnabled(false);
  const QString atStart = voice.takeProblem();
  if (QMediaDevices::audioOutputs().isEmpty())
    EXPECT_EQ(atStart, QStringLiteral("没有声音设备，不能读单词"));
  else
    EXPECT_TRUE(atStart.isEmpty()) << atStart.toStdString();
  voice.setEnabled(true);
  EXPECT_TRUE(voice.takeProblem().isEmpty());
  EXPECT_TRUE(voice.speak("hello").isEmpty());
}

}  // namespace
}  // namespace cizhen
