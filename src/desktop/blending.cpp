#include "desktop/blending.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "desktop/blending_wide.h"
#include "desktop/pixels.h"
#include "desktop/rects.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace wh {
namespace {

constexpr Uint32 kFull = 255;
constexpr int kAlphaShift = 24;
// Positions in a source picture in sixteenths of sixteen bits of a pixel.
constexpr int kFixedShift = 16;
constexpr double kFixed = 1 << kFixedShift;

// Exact for every product of two bytes.
constexpr Uint32 Div255(Uint32 x) { return x / kFull; }

Uint32 Channel(Uint32 pixel, int shift) { return pixel >> shift & kFull; }

// The renderer's own sums: tint, multiply by alpha, then blend or add.
Uint32 BlendOne(Uint32 source, Uint32 screen, SDL_Color tint, bool additive) {
  const Uint32 alpha = Div255(Channel(source, kAlphaShift) * tint.a);
  const Uint32 mods[] = {tint.b, tint.g, tint.r};
  Uint32 result = 0;
  for (int i = 0; i < 3; ++i) {
    const int shift = i * 8;
    const Uint32 color = Div255(Div255(Channel(source, shift) * mods[i]) * alpha);
    const Uint32 below = Channel(screen, shift);
    const Uint32 blended =
        additive ? std::min(color + below, kFull) : color + Div255((kFull - alpha) * below);
    result |= blended << shift;
  }
  const Uint32 below = Channel(screen, kAlphaShift);
  const Uint32 cover = additive ? below : alpha + Div255((kFull - alpha) * below);
  return result | cover << kAlphaShift;
}

// The sums of the renderer's quicker way for a picture that is neither tinted nor faded, which
// leaves the screen under an invisible pixel and puts an opaque one on it as it is.
Uint32 BlitOne(Uint32 source, Uint32 screen) {
  const Uint32 alpha = Channel(source, kAlphaShift);
  if (alpha == 0) return screen;
  if (alpha == kFull) return source;
  Uint32 result = (alpha * kFull >> 8) + (Channel(screen, kAlphaShift) * (kFull - alpha) >> 8);
  result <<= kAlphaShift;
  for (int shift = 0; shift < kAlphaShift; shift += 8) {
    result |=
        ((Channel(source, shift) * alpha >> 8) + (Channel(screen, shift) * (kFull - alpha) >> 8))
        << shift;
  }
  return result;
}

bool IsPlain(SDL_Color tint) {
  return tint.r == kFull && tint.g == kFull && tint.b == kFull && tint.a == kFull;
}

#ifdef __SSE2__
constexpr int kAllLanes = 0xffff;

// Which of four pixels have no alpha, and which have all of it, as masks of their lanes.
struct Alphas {
  explicit Alphas(__m128i source) {
    const __m128i mask = _mm_set1_epi32(static_cast<int>(0xff000000));
    const __m128i alpha = _mm_and_si128(source, mask);
    none = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
    all = _mm_cmpeq_epi32(alpha, mask);
  }
  bool AllNone() const { return _mm_movemask_epi8(none) == kAllLanes; }
  bool AllAll() const { return _mm_movemask_epi8(all) == kAllLanes; }

  __m128i none;
  __m128i all;
};

__m128i Select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// Two pixels in eight lanes of 16 bits: blue, green, red, alpha and again.
__m128i Div255(__m128i x) {
  return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

struct Lanes {
  explicit Lanes(SDL_Color tint, bool additive)
      : tint(_mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b)),
        additive(additive) {}

  __m128i BlendTwo(__m128i source, __m128i screen) const {
    source = Div255(_mm_mullo_epi16(source, tint));
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)),
                                        _MM_SHUFFLE(3, 3, 3, 3));
    source = Div255(_mm_mullo_epi16(source, _mm_or_si128(alpha, alpha_lanes)));
    if (additive) {
      // Packing to bytes caps the sums.
      return _mm_or_si128(_mm_andnot_si128(alpha_mask, _mm_add_epi16(source, screen)),
                          _mm_and_si128(alpha_mask, screen));
    }
    return _mm_add_epi16(source, Div255(_mm_mullo_epi16(_mm_sub_epi16(full, alpha), screen)));
  }

  __m128i BlendFour(__m128i source, __m128i screen) const {
    // Tinted or not, an invisible pixel leaves the screen as it was.
    if (Alphas(source).AllNone()) return screen;
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(
        BlendTwo(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(screen, zero)),
        BlendTwo(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(screen, zero)));
  }

  const __m128i tint;
  const bool additive;
  const __m128i full = _mm_set1_epi16(kFull);
  const __m128i alpha_lanes = _mm_set_epi16(kFull, 0, 0, 0, kFull, 0, 0, 0);
  const __m128i alpha_mask = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
};

__m128i BlitTwo(__m128i source, __m128i screen) {
  const __m128i full = _mm_set1_epi16(kFull);
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)),
                                            _MM_SHUFFLE(3, 3, 3, 3));
  // The alpha of the result takes all of the picture's alpha.
  const __m128i weights =
      _mm_or_si128(_mm_and_si128(alpha, _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1)),
                   _mm_set_epi16(kFull, 0, 0, 0, kFull, 0, 0, 0));
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(source, weights), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(screen, _mm_sub_epi16(full, alpha)), 8));
}

__m128i BlitFour(__m128i source, __m128i screen) {
  const Alphas alphas(source);
  if (alphas.AllNone()) return screen;
  if (alphas.AllAll()) return source;
  const __m128i zero = _mm_setzero_si128();
  const __m128i blended =
      _mm_packus_epi16(BlitTwo(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(screen, zero)),
                       BlitTwo(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(screen, zero)));
  return Select(alphas.none, screen, Select(alphas.all, source, blended));
}
#endif

// The last pixels of a row that are fewer than eight, given to `eight` as eight, so that a narrow
// picture such as a sparkle is not blended a pixel at a time. Each pixel's sums stand alone, and
// invisible ones leave the screen as it was.
template <typename Eight>
int EightAtTheEnd(const Uint32* source, Uint32* screen, int x, int width, Eight eight) {
  constexpr int kLanes = 8;
  const int left = width - x;
  if (left <= 0) return width;
  Uint32 from[kLanes] = {};
  Uint32 onto[kLanes] = {};
  std::copy_n(source + x, left, from);
  std::copy_n(screen + x, left, onto);
  eight(from, onto);
  std::copy_n(onto, left, screen + x);
  return width;
}

void BlitRow(const Uint32* source, Uint32* screen, int width) {
  static const bool eight_at_once = wide::Available();
  int x = eight_at_once ? wide::BlitRow(source, screen, width) : 0;
  if (eight_at_once) {
    x = EightAtTheEnd(source, screen, x, width,
                      [](const Uint32* from, Uint32* onto) { wide::BlitRow(from, onto, 8); });
  }
#ifdef __SSE2__
  for (; x + 4 <= width; x += 4) {
    const __m128i blended = BlitFour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(screen + x)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(screen + x), blended);
  }
#endif
  for (; x < width; ++x) screen[x] = BlitOne(source[x], screen[x]);
}

void BlendRow(const Uint32* source, Uint32* screen, int width, SDL_Color tint, bool additive) {
  static const bool eight_at_once = wide::Available();
  int x = 0;
  if (eight_at_once) {
    const uint8_t bytes[] = {tint.b, tint.g, tint.r, tint.a};
    x = wide::BlendRow(source, screen, width, bytes, additive);
    x = EightAtTheEnd(source, screen, x, width, [&](const Uint32* from, Uint32* onto) {
      wide::BlendRow(from, onto, 8, bytes, additive);
    });
  }
#ifdef __SSE2__
  const Lanes lanes(tint, additive);
  for (; x + 4 <= width; x += 4) {
    const __m128i blended =
        lanes.BlendFour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x)),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(screen + x)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(screen + x), blended);
  }
#endif
  for (; x < width; ++x) screen[x] = BlendOne(source[x], screen[x], tint, additive);
}

// A colour blended as an untinted picture of it would be, with the colour's share of each channel
// worked out once: each becomes `add` plus the screen's value times `keep` over 255, capped at 255,
// in the order of a pixel's bytes. Adding keeps all of the screen, and its alpha.
struct ColorTerms {
  ColorTerms(SDL_Color color, bool additive) {
    const Uint32 alpha = color.a;
    const Uint32 channels[] = {color.b, color.g, color.r};
    for (int i = 0; i < 3; ++i) {
      add[i] = static_cast<uint16_t>(Div255(channels[i] * alpha));
      keep[i] = static_cast<uint16_t>(additive ? kFull : kFull - alpha);
    }
    add[3] = static_cast<uint16_t>(additive ? 0 : alpha);
    keep[3] = static_cast<uint16_t>(additive ? kFull : kFull - alpha);
  }

  Uint32 Apply(Uint32 screen) const {
    Uint32 result = 0;
    for (int i = 0; i < 4; ++i) {
      const int shift = i * 8;
      result |= std::min(add[i] + Div255(keep[i] * Channel(screen, shift)), kFull) << shift;
    }
    return result;
  }

#ifdef __SSE2__
  static __m128i Lanes(const std::array<uint16_t, 4>& terms) {
    return _mm_set_epi16(terms[3], terms[2], terms[1], terms[0], terms[3], terms[2], terms[1],
                         terms[0]);
  }
#endif

  std::array<uint16_t, 4> add{};
  std::array<uint16_t, 4> keep{};
};

void ColorRow(const ColorTerms& terms, Uint32* screen, int width) {
  static const bool eight_at_once = wide::Available();
  int x = eight_at_once ? wide::ColorRow(screen, width, terms.add.data(), terms.keep.data()) : 0;
#ifdef __SSE2__
  const __m128i add = ColorTerms::Lanes(terms.add);
  const __m128i keep = ColorTerms::Lanes(terms.keep);
  const __m128i zero = _mm_setzero_si128();
  const auto two = [&](__m128i below) {
    return _mm_add_epi16(add, Div255(_mm_mullo_epi16(keep, below)));
  };
  for (; x + 4 <= width; x += 4) {
    auto* four = reinterpret_cast<__m128i*>(screen + x);
    const __m128i below = _mm_loadu_si128(four);
    _mm_storeu_si128(four, _mm_packus_epi16(two(_mm_unpacklo_epi8(below, zero)),
                                            two(_mm_unpackhi_epi8(below, zero))));
  }
#endif
  for (; x < width; ++x) screen[x] = terms.Apply(screen[x]);
}

Uint32* Row(SDL_Surface& surface, const SDL_Rect& area, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                   (area.y + y) * surface.pitch) +
         area.x;
}

// What of `target` the source, the screen and the clip leave, and where in the source it begins.
const Uint8* Overlap(const SDL_Surface& source, const SDL_Rect& from, const SDL_Surface& screen,
                     const SDL_Rect& target, const SDL_Rect& clip, SDL_Rect& area) {
  const SDL_Rect whole{target.x, target.y, std::min(from.w, source.w - from.x),
                       std::min(from.h, source.h - from.y)};
  const SDL_Rect bounds{0, 0, screen.w, screen.h};
  SDL_Rect inside{};
  if (!IntersectRects(whole, bounds, inside) || !IntersectRects(inside, clip, area)) {
    return nullptr;
  }
  return static_cast<const Uint8*>(source.pixels) + (from.y + area.y - target.y) * source.pitch +
         (from.x + area.x - target.x) * sizeof(Uint32);
}

// The bits of a pixel that a copy puts on the screen: without alpha where the screen has none.
Uint32 KeptByCopy(const SDL_Surface& screen) {
  return screen.format->Amask ? ~Uint32{0} : ~(kFull << kAlphaShift);
}

void CopyRow(const Uint32* row, Uint32* onto, int width, Uint32 kept) {
  int x = 0;
#ifdef __SSE2__
  const __m128i mask = _mm_set1_epi32(static_cast<int>(kept));
  for (; x + 4 <= width; x += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(onto + x), _mm_and_si128(four, mask));
  }
#endif
  for (; x < width; ++x) onto[x] = row[x] & kept;
}

}  // namespace

bool wide::Available() {
#if defined(__x86_64__) && defined(__GNUC__)
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

bool BlendsLikeTheRenderer(SDL_BlendMode mode) {
  return mode == SDL_BLENDMODE_ADD || mode == SDL_BLENDMODE_BLEND;
}

void CopyPicture(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& screen,
                 const SDL_Rect& target, const SDL_Rect& clip) {
  SDL_Rect area{};
  const Uint8* first = Overlap(source, from, screen, target, clip, area);
  if (!first) return;
  const Uint32 kept = KeptByCopy(screen);
  for (int y = 0; y < area.h; ++y) {
    if (y + kRowsAhead < area.h) {
      PrefetchRow(first + (y + kRowsAhead) * source.pitch, area.w, Use::kRead);
      PrefetchRow(Row(screen, area, y + kRowsAhead), area.w, Use::kWritten);
    }
    CopyRow(reinterpret_cast<const Uint32*>(first + y * source.pitch), Row(screen, area, y), area.w,
            kept);
  }
}

void BlendPicture(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& screen,
                  const SDL_Rect& target, const SDL_Rect& clip, SDL_Color tint,
                  SDL_BlendMode mode) {
  // The part is cut to the source, and then to the screen and the clip.
  SDL_Rect area{};
  const Uint8* first = Overlap(source, from, screen, target, clip, area);
  if (!first) return;
  const bool plain = IsPlain(tint) && mode == SDL_BLENDMODE_BLEND;
  for (int y = 0; y < area.h; ++y) {
    if (y + kRowsAhead < area.h) {
      PrefetchRow(first + (y + kRowsAhead) * source.pitch, area.w, Use::kRead);
      PrefetchRow(Row(screen, area, y + kRowsAhead), area.w, Use::kWritten);
    }
    const auto* row = reinterpret_cast<const Uint32*>(first + y * source.pitch);
    if (plain) {
      BlitRow(row, Row(screen, area, y), area.w);
    } else {
      BlendRow(row, Row(screen, area, y), area.w, tint, mode == SDL_BLENDMODE_ADD);
    }
  }
}

bool BlendMirrored(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& screen,
                   const SDL_Rect& target, const SDL_Rect& clip, SDL_Color tint, SDL_BlendMode mode,
                   SDL_RendererFlip flip, std::vector<Uint32>& scratch) {
  const bool copied = mode == SDL_BLENDMODE_NONE;
  if ((copied && !IsPlain(tint)) || (!copied && !BlendsLikeTheRenderer(mode))) return false;
  if (from.x < 0 || from.y < 0 || from.w <= 0 || from.h <= 0 || from.x + from.w > source.w ||
      from.y + from.h > source.h) {
    return false;
  }
  const SDL_Rect whole{target.x, target.y, from.w, from.h};
  const SDL_Rect bounds{0, 0, screen.w, screen.h};
  SDL_Rect inside{};
  SDL_Rect area{};
  if (!IntersectRects(whole, bounds, inside) || !IntersectRects(inside, clip, area)) return true;
  const bool across = flip & SDL_FLIP_HORIZONTAL;
  const bool down = flip & SDL_FLIP_VERTICAL;
  // The source's columns that land in the area, from its left, and its rows from its top.
  const int left =
      across ? from.x + (whole.x + whole.w) - (area.x + area.w) : from.x + area.x - whole.x;
  const int top =
      down ? from.y + (whole.y + whole.h) - (area.y + area.h) : from.y + area.y - whole.y;
  if (across) scratch.resize(area.w);
  const Uint32 kept = KeptByCopy(screen);
  const bool plain = IsPlain(tint) && mode == SDL_BLENDMODE_BLEND;
  const auto* pixels = static_cast<const Uint8*>(source.pixels);
  for (int y = 0; y < area.h; ++y) {
    const int row_index = down ? top + area.h - 1 - y : top + y;
    const Uint32* row = reinterpret_cast<const Uint32*>(pixels + row_index * source.pitch) + left;
    if (across) {
      std::reverse_copy(row, row + area.w, scratch.data());
      row = scratch.data();
    }
    Uint32* onto = Row(screen, area, y);
    if (copied) {
      CopyRow(row, onto, area.w, kept);
    } else if (plain) {
      BlitRow(row, onto, area.w);
    } else {
      BlendRow(row, onto, area.w, tint, mode == SDL_BLENDMODE_ADD);
    }
  }
  return true;
}

namespace {

// SDL's smooth stretch, in 16.16 fixed point along each axis: where each pixel of the result
// falls in the source, from the middle of the first, and how many at either end lie beyond the
// middles of the source's first and last pixels and so take those alone.
struct StretchAxis {
  StretchAxis(int source, int result) : source(source), result(result) {
    constexpr int kHalf = 1 << 15;
    step = static_cast<int>((int64_t{source} << 16) / result);
    start = static_cast<int>((int64_t{step} * kHalf + kHalf) >> 16) - kHalf;
    for (int i = 0; i < result; ++i) {
      const int at = start + i * step;
      if (at < 0) {
        ++before;
      } else if ((static_cast<uint32_t>(at) >> 16) > static_cast<uint32_t>(source - 2)) {
        ++after;
      }
    }
  }

  // The two source pixels that the result's pixel `i` takes, and the share of the second, of
  // kStretchShare.
  struct Sample {
    int first;
    int second;
    int share;
  };
  Sample At(int i) const {
    if (i < before) return {0, 0, 0};
    if (i >= result - after) return {source - 1, source - 1, 0};
    const auto at = static_cast<uint32_t>(start + i * step);
    const auto first = static_cast<int>(at >> 16);
    return {first, first + 1, static_cast<int>((at >> (16 - kStretchBits)) & (kStretchShare - 1))};
  }

  static constexpr int kStretchBits = 7;
  static constexpr int kStretchShare = 1 << kStretchBits;
  int source;
  int result;
  int step = 0;
  int start = 0;
  int before = 0;
  int after = 0;
};

// Each source row's channels, times its share, as SDL sums them in sixteen bits, sixteen at a time
// where the processor can.
void BlendRowsDown(const Uint8* upper, const Uint8* lower, uint16_t above, uint16_t below,
                   uint16_t* blended, size_t count) {
  size_t i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i upper_share = _mm_set1_epi16(static_cast<short>(above));
  const __m128i lower_share = _mm_set1_epi16(static_cast<short>(below));
  constexpr size_t kBytes = sizeof(__m128i);
  for (; i + kBytes <= count; i += kBytes) {
    const __m128i up = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + i));
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + i));
    const __m128i first = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(up, zero), upper_share),
                                        _mm_mullo_epi16(_mm_unpacklo_epi8(low, zero), lower_share));
    const __m128i second =
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(up, zero), upper_share),
                      _mm_mullo_epi16(_mm_unpackhi_epi8(low, zero), lower_share));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(blended + i), first);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(blended + i + kBytes / 2), second);
  }
#endif
  for (; i < count; ++i) blended[i] = static_cast<uint16_t>(upper[i] * above + lower[i] * below);
}

}  // namespace

bool StretchPart(const SDL_Surface& source, const SDL_Rect& from, int width, int height,
                 const SDL_Rect& part, Uint32* pixels) {
  if (from.w < 2 || from.h < 2 || width <= 0 || height <= 0 || part.x < 0 || part.y < 0 ||
      part.x + part.w > width || part.y + part.h > height) {
    return false;
  }
  constexpr int kShare = StretchAxis::kStretchShare;
  constexpr int kChannels = 4;
  const StretchAxis across(from.w, width);
  const StretchAxis down(from.h, height);
  const int first_column = across.At(part.x).first;
  const int columns_taken = across.At(part.x + part.w - 1).second - first_column + 1;
  // For each pixel of a row, where its two columns' sums begin, and their shares side by side in
  // sixteen bits each, as they are multiplied.
  std::vector<uint32_t> lefts(part.w);
  std::vector<uint32_t> rights(part.w);
  std::vector<uint32_t> shares(part.w);
  for (int x = 0; x < part.w; ++x) {
    const StretchAxis::Sample column = across.At(part.x + x);
    lefts[x] = static_cast<uint32_t>(kChannels * (column.first - first_column));
    rights[x] = static_cast<uint32_t>(kChannels * (column.second - first_column));
    shares[x] =
        static_cast<uint32_t>(column.share) << 16 | static_cast<uint32_t>(kShare - column.share);
  }
  // The source's columns that the part takes, each blended down for the row, its channels kept
  // whole in sixteen bits.
  std::vector<uint16_t> blended(size_t{kChannels} * columns_taken);
  const auto* rows = static_cast<const Uint8*>(source.pixels) + from.y * source.pitch +
                     (from.x + first_column) * sizeof(Uint32);
  for (int y = 0; y < part.h; ++y) {
    const StretchAxis::Sample row = down.At(part.y + y);
    BlendRowsDown(rows + row.first * source.pitch, rows + row.second * source.pitch,
                  static_cast<uint16_t>(kShare - row.share), static_cast<uint16_t>(row.share),
                  blended.data(), blended.size());
    Uint32* out = pixels + size_t{1} * y * part.w;
    int x = 0;
#ifdef __SSE2__
    // Each channel's two sums side by side, multiplied by their shares and added, as SDL's
    // does with SSE2; four pixels are packed and stored at once.
    const auto sum = [&](int at) {
      const __m128i left = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&blended[lefts[at]]));
      const __m128i right = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&blended[rights[at]]));
      const __m128i both = _mm_unpacklo_epi16(left, right);
      const __m128i share = _mm_set1_epi32(static_cast<int>(shares[at]));
      return _mm_srli_epi32(_mm_madd_epi16(both, share), 2 * StretchAxis::kStretchBits);
    };
    for (; x + 4 <= part.w; x += 4) {
      const __m128i low = _mm_packs_epi32(sum(x), sum(x + 1));
      const __m128i high = _mm_packs_epi32(sum(x + 2), sum(x + 3));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < part.w; ++x) {
      const uint16_t* left = &blended[lefts[x]];
      const uint16_t* right = &blended[rights[x]];
      const uint32_t share = shares[x] >> 16;
      Uint32 result = 0;
      for (int channel = 0; channel < kChannels; ++channel) {
        const Uint32 channel_sum =
            Uint32{left[channel]} * (kShare - share) + Uint32{right[channel]} * share;
        result |= (channel_sum >> (2 * StretchAxis::kStretchBits)) << (8 * channel);
      }
      out[x] = result;
    }
  }
  return true;
}

bool BlendStretched(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& screen,
                    const SDL_Rect& target, const SDL_Rect& clip, SDL_Color tint,
                    SDL_BlendMode mode, std::vector<Uint32>& scratch) {
  if (mode == SDL_BLENDMODE_NONE ? !IsPlain(tint) : !BlendsLikeTheRenderer(mode)) return false;
  const SDL_Rect bounds{0, 0, screen.w, screen.h};
  SDL_Rect inside{};
  SDL_Rect area{};
  if (!IntersectRects(target, bounds, inside) || !IntersectRects(inside, clip, area)) return true;
  const auto blend = [&](const SDL_Rect& stretched, const SDL_Rect& onto) {
    const OwnedSurface pixels(SDL_CreateRGBSurfaceWithFormatFrom(
        scratch.data(), stretched.w, stretched.h, SDL_BITSPERPIXEL(kPixelFormat),
        stretched.w * static_cast<int>(sizeof(Uint32)), kPixelFormat));
    if (!pixels) return false;
    if (mode == SDL_BLENDMODE_NONE) {
      CopyPicture(*pixels, {0, 0, stretched.w, stretched.h}, screen, onto, clip);
    } else {
      BlendPicture(*pixels, {0, 0, stretched.w, stretched.h}, screen, onto, clip, tint, mode);
    }
    return true;
  };
  // Only what the clip leaves is stretched, to the pixels that it has in the whole stretch.
  const SDL_Rect part{area.x - target.x, area.y - target.y, area.w, area.h};
  // Only ever grown, so that what is kept from one frame to the next is not filled again.
  const auto room_for = [&](int pixels_across, int rows) {
    const size_t pixels = size_t{1} * pixels_across * rows;
    if (scratch.size() < pixels) scratch.resize(pixels);
  };
  room_for(part.w, part.h);
  if (StretchPart(source, from, target.w, target.h, part, scratch.data())) {
    return blend(part, area);
  }
  room_for(target.w, target.h);
  const OwnedSurface whole(SDL_CreateRGBSurfaceWithFormatFrom(
      scratch.data(), target.w, target.h, SDL_BITSPERPIXEL(kPixelFormat),
      target.w * static_cast<int>(sizeof(Uint32)), kPixelFormat));
  if (!whole ||
      SDL_SoftStretchLinear(const_cast<SDL_Surface*>(&source), &from, whole.get(), nullptr) != 0) {
    return false;
  }
  return blend({0, 0, target.w, target.h}, target);
}

namespace {

// The screen's pixels that the parallelogram `to` covers, and within them those that `clip`
// leaves: each row of the first gives `row(y, first, pixels, count)` the source pixels that it
// takes within the second. False where it covers none of the screen.
template <typename Row>
bool TurnedRows(const SDL_Surface& source, Rect from, SDL_Point screen, const Quad& to,
                const SDL_Rect& clip, std::vector<Uint32>& scratch, SDL_Rect& rows, Row row) {
  // Where a point lies along the two sides from the first corner, each from 0 to 1.
  const Vec2 across = to[1] - to[0];
  const Vec2 down = to[2] - to[0];
  const double det = across.x * down.y - across.y * down.x;
  if (std::abs(det) < 1e-9) return false;
  const Vec2 step{down.y / det, -across.y / det};  // along the sides, for a pixel to the right

  const Rect bounds = BoundsOf(to);
  SDL_Rect area{static_cast<int>(std::floor(bounds.x)), static_cast<int>(std::floor(bounds.y)),
                static_cast<int>(std::ceil(bounds.x + bounds.w) - std::floor(bounds.x)),
                static_cast<int>(std::ceil(bounds.y + bounds.h) - std::floor(bounds.y))};
  const SDL_Rect screen_area{0, 0, screen.x, screen.y};
  if (!IntersectRects(area, screen_area, area)) return false;
  // Each row is stepped through from where it enters the screen, and only then cut by the clip,
  // so that a pixel takes the same source pixel whichever part of the screen is drawn.
  rows = area;
  if (!IntersectRects(area, clip, area)) return true;
  const auto inside = [](Vec2 along) {
    return along.x >= 0 && along.x < 1 && along.y >= 0 && along.y < 1;
  };
  const int last_column = source.w - 1;
  const int last_row = source.h - 1;
  scratch.resize(area.w);
  for (int y = area.y; y < area.y + area.h; ++y) {
    const Vec2 centre = Vec2{rows.x + 0.5, y + 0.5} - to[0];
    const Vec2 start{(centre.x * down.y - centre.y * down.x) / det,
                     (across.x * centre.y - across.y * centre.x) / det};
    const auto along_at = [&](int x) { return start + step * (x - rows.x); };
    // The pixels inside a parallelogram make one run in each row. It is found from where each side
    // crosses the row, and then to the pixel.
    double lowest = 0;
    double highest = rows.w;
    for (const auto& [from_corner, per_pixel] : {std::pair{start.x, step.x}, {start.y, step.y}}) {
      if (per_pixel == 0) {
        if (from_corner < 0 || from_corner >= 1) highest = lowest;
        continue;
      }
      const double enters = -from_corner / per_pixel;
      const double leaves = (1 - from_corner) / per_pixel;
      lowest = std::max(lowest, std::min(enters, leaves));
      highest = std::min(highest, std::max(enters, leaves));
    }
    if (highest < lowest) continue;
    int first = rows.x + std::max(0, static_cast<int>(std::floor(lowest)) - 1);
    int end = rows.x + std::min(rows.w, static_cast<int>(std::ceil(highest)) + 1);
    while (first < end && !inside(along_at(first))) ++first;
    while (end > first && !inside(along_at(end - 1))) --end;
    if (first == end) continue;

    // In fixed point, which keeps the inner loop to sums.
    const Vec2 along = along_at(first);
    int64_t u = std::llround((from.x + along.x * from.w) * kFixed);
    int64_t v = std::llround((from.y + along.y * from.h) * kFixed);
    const int64_t du = std::llround(step.x * from.w * kFixed);
    const int64_t dv = std::llround(step.y * from.h * kFixed);
    const int cut = std::max(first, area.x);
    u += (cut - first) * du;
    v += (cut - first) * dv;
    first = cut;
    end = std::min(end, area.x + area.w);
    if (first >= end) continue;
    const auto* pixels = static_cast<const Uint8*>(source.pixels);
    for (int x = first; x < end; ++x, u += du, v += dv) {
      const auto column = std::clamp<int64_t>(u >> kFixedShift, 0, last_column);
      const auto row = std::clamp<int64_t>(v >> kFixedShift, 0, last_row);
      scratch[x - first] = reinterpret_cast<const Uint32*>(pixels + row * source.pitch)[column];
    }
    row(y, first, scratch.data(), end - first);
  }
  return true;
}

}  // namespace

void BlendTurned(const SDL_Surface& source, Rect from, SDL_Surface& screen, const Quad& to,
                 const SDL_Rect& clip, SDL_Color tint, SDL_BlendMode mode,
                 std::vector<Uint32>& scratch) {
  SDL_Rect rows{};
  TurnedRows(
      source, from, {screen.w, screen.h}, to, clip, scratch, rows,
      [&](int y, int first, const Uint32* pixels, int count) {
        BlendRow(pixels, Row(screen, {first, y, 0, 0}, 0), count, tint, mode == SDL_BLENDMODE_ADD);
      });
}

OwnedSurface TurnedCopy(const SDL_Surface& source, Rect from, SDL_Point screen, const Quad& to,
                        SDL_Point& at, std::vector<Uint32>& scratch) {
  // The rows are not known before they are taken, so they are taken twice, the first time to find
  // them.
  SDL_Rect rows{};
  if (!TurnedRows(source, from, screen, to, {0, 0, 0, 0}, scratch, rows,
                  [](int, int, const Uint32*, int) {})) {
    return nullptr;
  }
  OwnedSurface copy = NewSurface(rows.w, rows.h);
  if (!copy) return nullptr;
  TurnedRows(source, from, screen, to, rows, scratch, rows,
             [&](int y, int first, const Uint32* pixels, int count) {
               std::copy_n(pixels, count, Row(*copy, {first - rows.x, y - rows.y, 0, 0}, 0));
             });
  at = {rows.x, rows.y};
  return copy;
}

void BlendTurnedCopy(const SDL_Surface& copy, SDL_Point at, SDL_Surface& screen,
                     const SDL_Rect& clip, SDL_Color tint, SDL_BlendMode mode) {
  SDL_Rect area{};
  const Uint8* first =
      Overlap(copy, {0, 0, copy.w, copy.h}, screen, {at.x, at.y, copy.w, copy.h}, clip, area);
  if (!first) return;
  for (int y = 0; y < area.h; ++y) {
    BlendRow(reinterpret_cast<const Uint32*>(first + y * copy.pitch), Row(screen, area, y), area.w,
             tint, mode == SDL_BLENDMODE_ADD);
  }
}

void BlendColor(SDL_Color color, SDL_Surface& screen, const SDL_Rect& area, SDL_BlendMode mode) {
  // The renderer fills as it would blend a picture of that colour, untinted.
  const ColorTerms terms(color, mode == SDL_BLENDMODE_ADD);
  for (int y = 0; y < area.h; ++y) ColorRow(terms, Row(screen, area, y), area.w);
}

}  // namespace wh
