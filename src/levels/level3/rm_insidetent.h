#pragma once

#include "game/core/module.h"

namespace wh::level3 {

// The inside of the camp's big tent, with its desk, its radio and its two safes. A first outline:
// the screen alone.
class InsideTent : public Room {
 public:
  explicit InsideTent(Level& level) : Room(level, "rm_insidetent") {}
};

}  // namespace wh::level3
