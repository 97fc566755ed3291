#pragma once

#include "game/core/module.h"

namespace wh::level3 {

// The camp by the road where the chapter begins. A first outline: the screen alone.
class EvacuationCamp : public Room {
 public:
  explicit EvacuationCamp(Level& level) : Room(level, "rm_evacuationcamp") {}
};

}  // namespace wh::level3
