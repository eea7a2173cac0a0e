#pragma once
// Text is drawn by blending its premultiplied picture over the canvas, whose pixels are always
// opaque. This is the per-pixel rule and a run of pixels at a time; a run goes four pixels at
// a time where the processor allows, with exactly the same results.

#include <QRgb>

namespace cizhen {

// One premultiplied pixel over an opaque one: each colour channel is the source's plus what
// the source's alpha leaves of the destination's, rounded down (and kept to 8 bits); the
// result is opaque. A fully opaque source comes out as itself; a fully clear one (0) leaves
// the destination as it was.
inline QRgb blendOverOpaque(QRgb source, QRgb destination) {
  const unsigned keep = 255u - static_cast<unsigned>(qAlpha(source));
  const auto channel = [keep](int from, int under) {
    return (static_cast<unsigned>(from) + static_cast<unsigned>(under) * keep / 255u) & 0xffu;
  };
  return 0xff000000u | (channel(qRed(source), qRed(destination)) << 16) | (channel(qGreen(source), qGreen(destination)) << 8) |
         channel(qBlue(source), qBlue(destination));
}

// blendOverOpaque for `count` pixels side by side.
void blendRowOverOpaque(const QRgb* source, QRgb* destination, int count);

}  // namespace cizhen
