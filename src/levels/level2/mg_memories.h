#pragma once

#include "story/mini_game.h"

namespace wh::level2 {

// By the swamp: Charles's broken memories, put together again with three clouds. The last one
// leaves a happy picture behind.
class Memories : public MiniGame {
 public:
  explicit Memories(Level& level);
};

}  // namespace wh::level2
