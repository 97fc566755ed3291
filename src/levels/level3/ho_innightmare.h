#pragma once

#include "game/core/module.h"

namespace wh::level3 {

// The nightmare of the doll. A first outline: the screen alone.
class InNightmare : public Room {
 public:
  explicit InNightmare(Level& level) : Room(level, "ho_innightmare") {}
};

}  // namespace wh::level3
