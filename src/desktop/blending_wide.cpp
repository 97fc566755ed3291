// Built for processors with AVX2 only, and run only where `Available` says so. It includes nothing
// but the intrinsics, so that no function that other files share is built here with them.
#include "desktop/blending_wide.h"

#ifdef __AVX2__
#include <immintrin.h>

namespace wh::wide {
namespace {

// A `short`, since `_mm256_set1_epi16` takes one.
constexpr short kFull = 255;

// Four pixels in sixteen lanes of 16 bits: blue, green, red, alpha, four times over.
__m256i Div255(__m256i x) {
  // Divides each lane by 255, rounding down, exactly for every unsigned 16-bit value: multiplying
  // by 0x8081 and dropping 16 and then 7 bits gives 0 for 254, 1 for 255 and 128 for 32640.
  // Products of two bytes reach 65025, so they fit.
  return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Both shuffles copy lane 3 of a group of four, one in the low and one in the high half of each
// 128 bits, so each pixel gets its own alpha in all its lanes.
__m256i AlphaInEveryLane(__m256i pixels) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)),
                                _MM_SHUFFLE(3, 3, 3, 3));
}

// The intrinsic lists the highest lane first, so `value` lands in lanes 3, 7, 11 and 15, where the
// alphas are.
__m256i AlphaLanes(short value, short others) {
  return _mm256_set_epi16(value, others, others, others, value, others, others, others, value,
                          others, others, others, value, others, others, others);
}

// All ones in each pixel whose alpha is 0, whatever its colours; -16777216 is 0xFF000000, the
// alpha byte alone.
__m256i Invisible(__m256i source) {
  return _mm256_cmpeq_epi32(_mm256_and_si256(source, _mm256_set1_epi32(-16777216)),
                            _mm256_setzero_si256());
}

__m256i Opaque(__m256i source) {
  const __m256i mask = _mm256_set1_epi32(-16777216);
  return _mm256_cmpeq_epi32(_mm256_and_si256(source, mask), mask);
}

// True only if every byte of the mask is set, that is, if all eight pixels passed the test.
bool All(__m256i mask) { return _mm256_movemask_epi8(mask) == -1; }

// Chooses bit by bit, so the mask must be all ones or all zeros across each pixel.
__m256i Select(__m256i mask, __m256i yes, __m256i no) {
  return _mm256_or_si256(_mm256_and_si256(mask, yes), _mm256_andnot_si256(mask, no));
}

// Widens bytes to 16 bits for `four` and packs them again. Unpacking and packing both work within
// 128-bit halves: the low call gets pixels 0, 1, 4, 5 and the high one 2, 3, 6, 7, and packing
// puts them back in order. It reads lanes as signed and caps them to 0 to 255, so `four` must not
// return more than 32767.
template <typename Four>
__m256i Eight(__m256i source, __m256i screen, Four four) {
  const __m256i zero = _mm256_setzero_si256();
  return _mm256_packus_epi16(
      four(_mm256_unpacklo_epi8(source, zero), _mm256_unpacklo_epi8(screen, zero)),
      four(_mm256_unpackhi_epi8(source, zero), _mm256_unpackhi_epi8(screen, zero)));
}

// Needs no alignment, but reads eight whole pixels, which is why the loops stop where fewer are
// left.
__m256i Load(const uint32_t* pixels) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
}

void Store(uint32_t* pixels, __m256i value) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), value);
}

}  // namespace

int BlendRow(const uint32_t* source, uint32_t* screen, int width, const uint8_t tint[4],
             bool additive) {
  const __m256i tints =
      _mm256_set_epi16(tint[3], tint[2], tint[1], tint[0], tint[3], tint[2], tint[1], tint[0],
                       tint[3], tint[2], tint[1], tint[0], tint[3], tint[2], tint[1], tint[0]);
  const __m256i full = _mm256_set1_epi16(kFull);
  const __m256i alpha_lanes = AlphaLanes(kFull, 0);
  const __m256i alpha_mask = AlphaLanes(-1, 0);
  const auto four = [&](__m256i from, __m256i onto) {
    // The tint comes first, so that the colours are then weighted by the tinted alpha. The alpha
    // itself is multiplied by 255 and divided again, which leaves it as it is.
    from = Div255(_mm256_mullo_epi16(from, tints));
    const __m256i alpha = AlphaInEveryLane(from);
    from = Div255(_mm256_mullo_epi16(from, _mm256_or_si256(alpha, alpha_lanes)));
    if (additive) {
      // Packing to bytes caps the sums.
      return _mm256_or_si256(_mm256_andnot_si256(alpha_mask, _mm256_add_epi16(from, onto)),
                             _mm256_and_si256(alpha_mask, onto));
    }
    // For a colour of 200 with alpha 128 over 50, untinted: 200 * 128 / 255 gives 100, 127 * 50 /
    // 255 gives 24, and the sum is 124.
    return _mm256_add_epi16(from, Div255(_mm256_mullo_epi16(_mm256_sub_epi16(full, alpha), onto)));
  };
  // A pixel whose alpha the tint's takes to nothing leaves the screen as it was, added or
  // blended: a faint glow leaves most of its pixels so.
  const int least_seen = tint[3] == 0 ? 256 : (kFull + tint[3] - 1) / tint[3];
  const __m256i unseen_below = _mm256_set1_epi32(least_seen);
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    const __m256i from = Load(source + x);
    if (All(_mm256_cmpgt_epi32(unseen_below, _mm256_srli_epi32(from, 24)))) continue;
    Store(screen + x, Eight(from, Load(screen + x), four));
  }
  // Skipped eights count as done: a width of 19 gives 16, and the last three pixels are left to
  // the caller.
  return x;
}

// Divides by 256 with a shift, unlike BlendRow, so its sums run slightly lower. Pixels that are
// wholly invisible or opaque must therefore go round them: with alpha 0 a screen value of 100
// would become 25500 >> 8, which is 99, and an opaque 255 would become 254.
int BlitRow(const uint32_t* source, uint32_t* screen, int width) {
  const __m256i full = _mm256_set1_epi16(kFull);
  const __m256i colour_lanes = AlphaLanes(0, -1);
  const __m256i alpha_lanes = AlphaLanes(kFull, 0);
  const auto four = [&](__m256i from, __m256i onto) {
    const __m256i alpha = AlphaInEveryLane(from);
    // The alpha of the result takes all of the picture's alpha.
    const __m256i weights = _mm256_or_si256(_mm256_and_si256(alpha, colour_lanes), alpha_lanes);
    return _mm256_add_epi16(
        _mm256_srli_epi16(_mm256_mullo_epi16(from, weights), 8),
        _mm256_srli_epi16(_mm256_mullo_epi16(onto, _mm256_sub_epi16(full, alpha)), 8));
  };
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    const __m256i from = Load(source + x);
    const __m256i invisible = Invisible(from);
    if (All(invisible)) continue;
    const __m256i opaque = Opaque(from);
    if (All(opaque)) {
      // Nothing of the screen shows through, so it is not even read.
      Store(screen + x, from);
      continue;
    }
    const __m256i onto = Load(screen + x);
    // In a mixed eight the sums are made for all the pixels, but used only for the translucent
    // ones.
    Store(screen + x, Select(invisible, onto, Select(opaque, from, Eight(from, onto, four))));
  }
  return x;
}

// With `add` 100 and `keep` 127, a screen value of 50 becomes 100 + 24 = 124. `keep` may be at
// most 257, or its product with 255 no longer fits in 16 bits.
int ColorRow(uint32_t* screen, int width, const uint16_t add[4], const uint16_t keep[4]) {
  const auto lanes = [](const uint16_t terms[4]) {
    return _mm256_setr_epi16(terms[0], terms[1], terms[2], terms[3], terms[0], terms[1], terms[2],
                             terms[3], terms[0], terms[1], terms[2], terms[3], terms[0], terms[1],
                             terms[2], terms[3]);
  };
  const __m256i adds = lanes(add);
  const __m256i keeps = lanes(keep);
  const __m256i zero = _mm256_setzero_si256();
  const auto four = [&](__m256i onto) {
    return _mm256_add_epi16(adds, Div255(_mm256_mullo_epi16(keeps, onto)));
  };
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    const __m256i onto = Load(screen + x);
    Store(screen + x, _mm256_packus_epi16(four(_mm256_unpacklo_epi8(onto, zero)),
                                          four(_mm256_unpackhi_epi8(onto, zero))));
  }
  return x;
}

}  // namespace wh::wide

#else

namespace wh::wide {

// Without AVX2 these do no pixels and leave the screen alone, so 0 tells the caller that the whole
// width is still to be done.
int BlendRow(const uint32_t*, uint32_t*, int, const uint8_t[4], bool) { return 0; }
int BlitRow(const uint32_t*, uint32_t*, int) { return 0; }
int ColorRow(uint32_t*, int, const uint16_t[4], const uint16_t[4]) { return 0; }

}  // namespace wh::wide

#endif
