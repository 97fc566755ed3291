#pragma once

#include "game/core/module.h"

namespace wh::level3 {

// The last game of the story: the levers, the shots and the fireflies. A first outline: the screen
// alone.
class Final : public Room {
 public:
  explicit Final(Level& level) : Room(level, "mg_final") {}
};

}  // namespace wh::level3
