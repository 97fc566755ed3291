#pragma once

#include "story/mini_game.h"

namespace wh::level2 {

// The police station's safe, opened by steering a pointer through its lock, heard through a
// stethoscope. Open, it holds a gun and a knife.
class InSafe : public MiniGame {
 public:
  explicit InSafe(Level& level);
};

}  // namespace wh::level2
