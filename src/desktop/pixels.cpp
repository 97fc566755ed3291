/*
 * Tests and reshapes 32-bit surfaces by reading each pixel as one word with alpha in the top byte,
 * so the larger of two words never has less alpha. The loops reach their rows through one helper
 * and take the shared pixel format for granted. Resizing and growing return null when a new
 * surface cannot be made; colour bleeding works in place, and resizing runs it before each step.
 */
#include "desktop/pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace wh {
namespace {

constexpr int kAlphaShift = 24;
constexpr int kFull = 255;
constexpr Uint32 kColorMask = 0x00ffffff;

// The pitch counts bytes and may exceed the width, so it is turned into pixels before it moves the
// pointer.
Uint32* Row(const SDL_Surface& surface, int y) {
  return static_cast<Uint32*>(surface.pixels) + y * (surface.pitch / sizeof(Uint32));
}

// A pixel near a covered one, and how much more or less it is covered once the shape has grown.
struct Reach {
  int dx;
  int dy;
  int gain;
};

std::vector<Reach> Brush(double radius) {
  std::vector<Reach> brush;
  const int extent = std::ceil(radius);
  for (int dy = -extent; dy <= extent; ++dy) {
    for (int dx = -extent; dx <= extent; ++dx) {
      // At radius 1.5 the pixel itself gets 382, a direct neighbour 127 and one two steps away
      // -127, which leaves 128 of a full cover of 255. At -255 or less nothing would be left even
      // of that.
      const int gain = kFull * (radius - std::hypot(dx, dy));
      if (gain > -kFull) brush.push_back({dx, dy, gain});
    }
  }
  return brush;
}

}  // namespace

OwnedSurface NewSurface(int width, int height) {
  return OwnedSurface(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1),
                                                     SDL_BITSPERPIXEL(kPixelFormat), kPixelFormat));
}

bool IsOpaque(const SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    const Uint32* row = Row(surface, y);
    for (int x = 0; x < surface.w; ++x) {
      if (row[x] >> kAlphaShift != kFull) return false;
    }
  }
  return true;
}

std::vector<SDL_Rect> PaintedBands(const SDL_Surface& surface, int64_t band_worth) {
  constexpr int kMostBands = 16;
  constexpr int kFewestRows = 16;
  const auto visible = [](Uint32 pixel) { return pixel >> kAlphaShift != 0; };
  const auto area = [](const SDL_Rect& rect) { return int64_t{rect.w} * rect.h; };
  // 100 rows make 6 bands, fewer than 32 a single one, and 256 or more make 16.
  const int bands = std::clamp(surface.h / kFewestRows, 1, kMostBands);
  std::vector<SDL_Rect> painted;
  for (int band = 0; band < bands; ++band) {
    const int top = surface.h * band / bands;
    const int bottom = surface.h * (band + 1) / bands;
    // The edges start inside out, so the first visible row sets them; a band without one keeps
    // `first` at `bottom` and is dropped.
    int left = surface.w;
    int right = 0;
    int first = bottom;
    int last = top;
    for (int y = top; y < bottom; ++y) {
      const Uint32* row = Row(surface, y);
      const Uint32* end = row + surface.w;
      const Uint32* from = std::find_if(row, end, visible);
      if (from == end) continue;
      // The base of a reverse iterator lies one past the pixel found, so `to` is exclusive.
      const Uint32* to =
          std::find_if(std::reverse_iterator(end), std::reverse_iterator(from), visible).base();
      left = std::min<int>(left, from - row);
      right = std::max<int>(right, to - row);
      first = std::min(first, y);
      last = y + 1;
    }
    if (first < last) painted.push_back({left, first, right - left, last - first});
  }
  // Neighbours are joined where a band of its own would spare fewer pixels than it is worth.
  while (painted.size() > 1) {
    size_t cheapest = 0;
    int64_t least_added = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i + 1 < painted.size(); ++i) {
      SDL_Rect both{};
      SDL_UnionRect(&painted[i], &painted[i + 1], &both);
      // Bands of 10 by 16 at x 0 and x 100, one right below the other, join to 110 by 32 and add
      // 3200.
      const int64_t added = area(both) - area(painted[i]) - area(painted[i + 1]);
      if (added < least_added) {
        least_added = added;
        cheapest = i;
      }
    }
    if (least_added >= band_worth) break;
    SDL_UnionRect(&painted[cheapest], &painted[cheapest + 1], &painted[cheapest]);
    painted.erase(painted.begin() + cheapest + 1);
  }
  return painted;
}

std::optional<SDL_Color> PlainColor(const SDL_Surface& surface) {
  const Uint32 first = *Row(surface, 0);
  for (int y = 0; y < surface.h; ++y) {
    const Uint32* row = Row(surface, y);
    // Whole words are compared, so invisible pixels that differ in colour are not alike.
    if (std::count(row, row + surface.w, first) != surface.w) return std::nullopt;
  }
  SDL_Color color{};
  SDL_GetRGBA(first, surface.format, &color.r, &color.g, &color.b, &color.a);
  return color;
}

void BleedColors(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    Uint32* row = Row(surface, y);
    const Uint32* rows[] = {row, Row(surface, std::max(y - 1, 0)),
                            Row(surface, std::min(y + 1, surface.h - 1))};
    for (int x = 0; x < surface.w; ++x) {
      if (row[x] > kColorMask) continue;
      const int left = x > 0 ? x - 1 : x;
      const int right = x + 1 < surface.w ? x + 1 : x;
      Uint32 strongest = 0;
      for (const Uint32* near : rows) {
        for (int column = left; column <= right; ++column) {
          if (near[column] > strongest) strongest = near[column];
        }
      }
      // Alpha stays 0, so a pixel filled here never passes its colour on within the same pass.
      if (strongest > kColorMask) row[x] = strongest & kColorMask;
    }
  }
}

// Halves, rounding up, until the target is in reach: 100 wide goes to 30 by way of 50, while
// enlarging takes one step. A failed allocation makes the surface null, which ends the loop and is
// returned.
OwnedSurface Resize(OwnedSurface surface, int width, int height) {
  // A linear filter skips pixels when it shrinks by more than half.
  while (surface && (surface->w != width || surface->h != height)) {
    BleedColors(*surface);
    OwnedSurface next =
        NewSurface(std::max(width, (surface->w + 1) / 2), std::max(height, (surface->h + 1) / 2));
    if (next) SDL_SoftStretchLinear(surface.get(), nullptr, next.get(), nullptr);
    surface = std::move(next);
  }
  return surface;
}

OwnedSurface GrowShape(const SDL_Surface& surface, double radius) {
  OwnedSurface grown = NewSurface(surface.w, surface.h);
  if (!grown) return nullptr;
  SDL_FillRect(grown.get(), nullptr, kColorMask);
  const std::vector<Reach> brush = Brush(radius);
  for (int y = 0; y < surface.h; ++y) {
    const Uint32* row = Row(surface, y);
    for (int x = 0; x < surface.w; ++x) {
      const int cover = row[x] >> kAlphaShift;
      if (cover == 0) continue;
      for (const auto [dx, dy, gain] : brush) {
        if (x + dx < 0 || x + dx >= surface.w || y + dy < 0 || y + dy >= surface.h) continue;
        const Uint32 alpha = std::clamp(cover + gain, 0, kFull);
        Uint32& pixel = Row(*grown, y + dy)[x + dx];
        // Every word here is white, so the maximum picks the most alpha where several covered
        // pixels reach the same one, in whatever order they come.
        pixel = std::max(pixel, alpha << kAlphaShift | kColorMask);
      }
    }
  }
  return grown;
}

}  // namespace wh
