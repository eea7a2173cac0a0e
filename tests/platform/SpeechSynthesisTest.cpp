// The voice's words: a spoken word is a WAV of a word's length that is not silent, and only a
// word's letters are ever read out.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/SpeechSynthesis.h"

namespace cizhen {
namespace {

struct Heard {
  double seconds = 0;
  double rms = 0;
};

Heard listen(const QByteArray& wave) {
  if (wave.size() <= 44 || !wave.startsWith("RIFF")) {
    ADD_FAILURE() << "not a WAV file of samples (" << wave.size() << " bytes)";
    return {};
  }
  auto byte = [&](qsizetype i) { return static_cast<unsigned char>(wave.at(i)); };
  const int rate = byte(24) | byte(25) << 8 | byte(26) << 16 | byte(27) << 24;
  const qsizetype count = (wave.size() - 44) / 2;
  double sum = 0;
  for (qsizetype i = 0; i < count; ++i) {
    const auto sample = static_cast<qint16>(byte(44 + 2 * i) | byte(45 + 2 * i) << 8);
    sum += double(sample) * sample;
  }
  return {double(count) / rate, std::sqrt(sum / double(count))};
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
