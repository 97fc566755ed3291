#pragma once

#include "story/mini_game.h"

namespace wh::level1 {

// The wiring board under the bar counter. Solved, it brings the light back into the cafe.
class BackSupply : public MiniGame {
 public:
  explicit BackSupply(Level& level);
};

}  // namespace wh::level1
