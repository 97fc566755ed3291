#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "desktop/sdl.h"

// Work on surfaces. All of them are in one format, whose colours are not multiplied by alpha.
namespace wh {

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Each row of a large surface begins on another page, where the processor's own prefetching starts
// afresh, so loops over rows ask for the row `kRowsAhead` ahead while they work on this one.
inline constexpr int kRowsAhead = 2;
enum class Use { kRead, kWritten };
inline void PrefetchRow(const void* row, int pixels, Use use) {
  constexpr int kLine = 64;
  const auto* bytes = static_cast<const char*>(row);
  for (int offset = 0; offset < pixels * 4; offset += kLine) {
    if (use == Use::kWritten) {
      __builtin_prefetch(bytes + offset, 1);
    } else {
      __builtin_prefetch(bytes + offset, 0);
    }
  }
}

// Transparent; null when there is no memory for it.
OwnedSurface NewSurface(int width, int height);

bool IsOpaque(const SDL_Surface& surface);
// Where the surface is not wholly transparent: a few bands of its rows, each cut to the rows and
// columns that hold a visible pixel, and kept apart from its neighbours only where that spares at
// least `band_worth` pixels. None where nothing is visible.
std::vector<SDL_Rect> PaintedBands(const SDL_Surface& surface, int64_t band_worth);
// The colour of a surface whose pixels are all alike.
std::optional<SDL_Color> PlainColor(const SDL_Surface& surface);

// Gives invisible pixels the colour of a visible neighbour, so that filtering leaves no dark rim.
void BleedColors(SDL_Surface& surface);

// Smoothly, however much smaller the result is.
OwnedSurface Resize(OwnedSurface surface, int width, int height);

// The surface's shape in white, with its edges moved out by `radius` pixels.
OwnedSurface GrowShape(const SDL_Surface& surface, double radius);

}  // namespace wh
