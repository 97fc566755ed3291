#pragma once

#include <string>
#include <variant>

#include "engine/base/geometry.h"

// What the player can do, whether it comes from the window, a script or automatic play.
namespace wh {

struct PointerMove {
  Vec2 pos;
};
struct PointerPress {};
struct PointerRelease {};
struct Pinch {
  double factor = 1;
};
struct KeyPress {
  int code = 0;
  bool alt = false;
};
struct Typing {
  std::string utf8;
};

using InputEvent = std::variant<PointerMove, PointerPress, PointerRelease, Pinch, KeyPress, Typing>;

}  // namespace wh
