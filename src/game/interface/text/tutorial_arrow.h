#pragma once

#include "engine/base/geometry.h"

namespace wh {

// An arrow beside a tutorial box.
struct TutorialArrow {
  Vec2 pos;        // from the box's centre
  double ang = 0;  // it points up at 0
};

}  // namespace wh
