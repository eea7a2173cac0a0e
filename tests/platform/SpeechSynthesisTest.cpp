// The voice's words: a spoken word is a WAV of a word's length that is not silent, and only a
// word's letters are ever read out.

#include <gtest/gtest.h>

#include <QtEndian>
#include <cmath>

#include "platform/SpeechSynthesis.h"

namespace cizhen {
namespace {

struct Heard {
  double seconds = 0;
  double rms = 0;
};

Heard listen(const QByteArray& wave) {
  EXPECT_GT(wave.size(), 44);
  EXPECT_EQ(wave.left(4), "RIFF");
  const int rate = qFromLittleEndian<qint32>(wave.constData() + 24);
  const auto* samples = reinterpret_cast<const qint16*>(wave.constData() + 44);
  const qsizetype count = (wave.size() - 44) / 2;
  double sum = 0;
  for (qsizetype i = 0; i < count; ++i) sum += double(qFromLittleEndian(samples[i])) * qFromLittleEndian(samples[i]);
  return {double(count) / rate, count ? std::sqrt(sum / double(count)) : 0};
}

TEST(SpeechSynthesis, AWordIsSpokenForAWordsLengthAndHeard) {
  const SpeechSynthesis synthesis;
  ASSERT_TRUE(synthesis.hasVoice());
  for (const char* word : {"hello", "responsibility", "ice-cream"}) {
    const Heard heard = listen(synthesis.waveOf(word));
    EXPECT_GE(heard.seconds, 0.2) << word;
    EXPECT_LE(heard.seconds, 3.0) << word;
    EXPECT_GT(heard.rms, 300) << word;
  }
}

TEST(SpeechSynthesis, OnlyTheLettersOfAWordAreRead) {
  const SpeechSynthesis synthesis;
  EXPECT_TRUE(synthesis.waveOf("123").isEmpty());
  EXPECT_TRUE(synthesis.waveOf("").isEmpty());
  // Digits and marks are dropped, not read out: as long as the letters alone.
  EXPECT_EQ(synthesis.waveOf("c4a1t!").size(), synthesis.waveOf("cat").size());
  // A line of a hostile file is cut to a word's length.
  const Heard longest = listen(synthesis.waveOf(QByteArray(5000, 'a')));
  EXPECT_LE(longest.seconds, 10.0);
}

}  // namespace
}  // namespace cizhen
