#pragma once

#include "engine/base/geometry.h"

namespace wh {

// An arrow of a tutorial, placed relative to its box.
struct TutorialArrow {
  Vec2 pos;
  double ang = 0;
};

}  // namespace wh
