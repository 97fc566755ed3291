#pragma once

#include <algorithm>

#include "engine/base/geometry.h"

namespace wh {

// From the field to a screen that shows all of `view`, as large as it fits and centred.
inline Transform Letterbox(Rect view, Vec2 screen) {
  const double scale = std::min(screen.x / view.w, screen.y / view.h);
  const Vec2 origin = screen * 0.5 - view.centre() * scale;
  return Transform::From({std::round(origin.x), std::round(origin.y)}, {scale, scale}, 0);
}

}  // namespace wh
