/*
 * Checks what waveFileBytes() returns, first one tiny file compared byte for byte, then the two
 * size fields for several sample counts, zero among them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/WaveFile.h"

namespace cizhen {
namespace {

std::string bytesOf(const std::vector<std::int16_t>& samples, int sampleRate) {
  const std::vector<char> bytes = waveFileBytes(samples, sampleRate);
  return std::string(bytes.begin(), bytes.end());
}

TEST(WaveFile, HeaderThenSamplesLittleEndian) {
  using namespace std::string_literals;
  // The s suffix keeps each literal's full length; as plain C strings they would end at their
  // first zero byte.
  const std::string expected = "RIFF"s + "\x28\x00\x00\x00"s + "WAVE"s +                                // 36 + 4 sample bytes
                               "fmt "s + "\x10\x00\x00\x00"s + "\x01\x00"s + "\x01\x00"s +              // size 16, PCM, mono
                               "\x22\x56\x00\x00"s + "\x44\xac\x00\x00"s + "\x02\x00"s + "\x10\x00"s +  // 22050 Hz, 44100 B/s, 2, 16 bits
                               "data"s + "\x04\x00\x00\x00"s + "\x01\x02"s + "\xfe\xff"s;               // 0x0201 and -2
  EXPECT_EQ(bytesOf({0x0201, -2}, 22050), expected);
}

TEST(WaveFile, SizesFollowTheSampleCount) {
  for (std::size_t count : {0u, 1u, 1000u}) {
    const std::vector<char> bytes = waveFileBytes(std::vector<std::int16_t>(count, 7), 16000);
    // ASSERT, because the reads below index into the header and need it to be there.
    ASSERT_EQ(bytes.size(), 44 + 2 * count);
    // Goes from the highest byte down: for 1000 samples the bytes f4 07 00 00 at offset 4 give
    // 0x7f4, or 2036. The cast keeps f4 from being sign-extended.
    const auto le32At = [&](std::size_t at) {
      std::uint32_t v = 0;
      for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
      return v;
    };
    EXPECT_EQ(le32At(4), 36 + 2 * count) << count;
    EXPECT_EQ(le32At(40), 2 * count) << count;
  }
}

}  // namespace
}  // namespace cizhen
