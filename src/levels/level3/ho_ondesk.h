#pragma once

#include "game/core/module.h"

namespace wh::level3 {

// The voiced hidden-object scene on the tent's desk, which gives the little box. A first outline:
// the screen alone.
class OnDesk : public Room {
 public:
  explicit OnDesk(Level& level) : Room(level, "ho_ondesk") {}
};

}  // namespace wh::level3
