#pragma once

#include "game/core/module.h"

namespace wh::level3 {

// The terminal's suitcases, searched in pairs, which give the rubber gloves. A first outline: the
// screen alone.
class InsideSuitcases : public Room {
 public:
  explicit InsideSuitcases(Level& level) : Room(level, "ho_insidesuitcases") {}
};

}  // namespace wh::level3
