#include "platform/PixelBlend.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace cizhen {

#ifdef __SSE2__
namespace {

// Four pixels at once, channels widened to 16 bits. A channel's product with what the source
// leaves is at most 255 * 255, and for every x up to that x / 255 == ((x + 1) * 257) >> 16, so
// the high half of one multiplication divides exactly. Adding bytes wraps as the 8-bit mask does.
__m128i blendFour(__m128i source, __m128i destination) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255), one = _mm_set1_epi16(1), divisor = _mm_set1_epi16(257);
  const auto leftOf = [&](__m128i sourceHalf, __m128i destinationHalf) {
    // Each pixel's alpha (its fourth 16-bit lane) in all four of its lanes.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sourceHalf, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i product = _mm_mullo_epi16(destinationHalf, _mm_sub_epi16(full, alpha));
    return _mm_mulhi_epu16(_mm_add_epi16(product, one), divisor);
  };
  const __m128i low = leftOf(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(destination, zero));
  const __m128i high = leftOf(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(destination, zero));
  const __m128i blended = _mm_add_epi8(source, _mm_packus_epi16(low, high));
  return _mm_or_si128(blended, _mm_set1_epi32(static_cast<int>(0xff000000u)));
}

}  // namespace
#endif

void blendRowOverOpaque(const QRgb* source, QRgb* destination, int count) {
  int i = 0;
#ifdef __SSE2__
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(destination + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i), blendFour(s, d));
  }
#endif
  for (; i < count; ++i) destination[i] = blendOverOpaque(source[i], destination[i]);
}

}  // namespace cizhen
