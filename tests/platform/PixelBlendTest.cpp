// Text blending, four pixels at a time, gives exactly the per-pixel rule for every source
// alpha, every source channel value and every destination value.

#include <gtest/gtest.h>

#include <vector>

#include "platform/PixelBlend.h"

namespace cizhen {
namespace {

// The rule written out on its own: colour channels of the source plus the destination's scaled
// by what the source's alpha leaves, rounded down, kept to 8 bits; opaque.
QRgb expectedBlend(QRgb source, QRgb destination) {
  const int keep = 255 - qAlpha(source);
  const auto channel = [keep](int from, int under) { return (from + under * keep / 255) & 0xff; };
  return qRgb(channel(qRed(source), qRed(destination)), channel(qGreen(source), qGreen(destination)),
              channel(qBlue(source), qBlue(destination)));
}

TEST(PixelBlend, EveryAlphaChannelAndDestinationValueGivesTheRule) {
  // A row of 259 pixels: 64 groups of four and a tail of three, so both ways are taken.
  constexpr int kRow = 259;
  std::vector<QRgb> source(kRow), destination(kRow), blended(kRow);
  int mismatches = 0;
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int value = 0; value < 256; ++value) {
      for (int i = 0; i < kRow; ++i) {
        const int under = i % 256;
        source[i] = qRgba(value, (value + 85) % 256, (value + 170) % 256, alpha);
        destination[i] = qRgb(under, 255 - under, (under + 128) % 256);
      }
      blended = destination;
      blendRowOverOpaque(source.data(), blended.data(), kRow);
      for (int i = 0; i < kRow; ++i)
        if (blended[i] != expectedBlend(source[i], destination[i]) && ++mismatches <= 5)
          ADD_FAILURE() << "alpha " << alpha << " value " << value << " destination " << std::hex << destination[i];
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(PixelBlend, OpaqueSourceComesOutAsItselfAndClearOneLeavesTheDestination) {
  EXPECT_EQ(blendOverOpaque(0xff123456u, 0xffabcdefu), 0xff123456u);
  EXPECT_EQ(blendOverOpaque(0x00000000u, 0xffabcdefu), 0xffabcdefu);
}

}  // namespace
}  // namespace cizhen
