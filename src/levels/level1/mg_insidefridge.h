#pragma once

#include "story/mini_game.h"

namespace wh::level1 {

// The inside of the store's fridge: three boards of frozen food to clear, for the cornflakes.
class InsideFridge : public MiniGame {
 public:
  explicit InsideFridge(Level& level);
};

}  // namespace wh::level1
