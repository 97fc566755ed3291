#pragma once

#include "game/core/module.h"

namespace wh::level3 {

// The camp's hidden-object scene, which gives the knife. A first outline: the screen alone.
class NotWaiting : public Room {
 public:
  explicit NotWaiting(Level& level) : Room(level, "ho_notwaiting") {}
};

}  // namespace wh::level3
