#pragma once

#include "story/mini_game.h"

namespace wh::level4 {

// Outside the station: the garage door's lock of three rings, turned until its four marks glow.
// Behind it lie the folding cane and the marker.
class OnDoor : public MiniGame {
 public:
  explicit OnDoor(Level& level);
};

}  // namespace wh::level4
