#pragma once

#include <algorithm>

#include "desktop/sdl.h"

// SDL's tests on rectangles, with its answers, inline: a frame's bookkeeping asks them thousands
// of times, and a call into the library costs more than the sums.
namespace wh {

// As SDL_HasIntersection.
inline bool RectsMeet(const SDL_Rect& a, const SDL_Rect& b) {
  if (SDL_RectEmpty(&a) || SDL_RectEmpty(&b)) return false;
  return std::max(a.x, b.x) < std::min(a.x + a.w, b.x + b.w) &&
         std::max(a.y, b.y) < std::min(a.y + a.h, b.y + b.h);
}

// As SDL_IntersectRect: `inside` is what they share, and may be left empty or negative in size
// where they share nothing. It may be one of the two.
inline bool IntersectRects(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& inside) {
  if (SDL_RectEmpty(&a) || SDL_RectEmpty(&b)) {
    inside.w = 0;
    inside.h = 0;
    return false;
  }
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  inside = {left, top, std::min(a.x + a.w, b.x + b.w) - left, std::min(a.y + a.h, b.y + b.h) - top};
  return !SDL_RectEmpty(&inside);
}

// As SDL_UnionRect.
inline SDL_Rect UnionOf(const SDL_Rect& a, const SDL_Rect& b) {
  if (SDL_RectEmpty(&a)) return SDL_RectEmpty(&b) ? SDL_Rect{} : b;
  if (SDL_RectEmpty(&b)) return a;
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

}  // namespace wh
