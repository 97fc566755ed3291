#pragma once

#include "game/core/module.h"

namespace wh::level3 {

// The path of flowers that leads to the memory flower. A first outline: the screen alone.
class Flowers : public Room {
 public:
  explicit Flowers(Level& level) : Room(level, "mg_flowers") {}
};

}  // namespace wh::level3
