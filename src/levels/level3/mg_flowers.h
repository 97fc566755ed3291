#pragma once

#include "story/mini_game.h"

namespace wh::level3 {

// Behind the terminal: a stem grown up a board of cells, one a row, keeping the sum within four
// either way. The flower that blooms at the top leaves the memory flower, and the branch beside it
// hides the spoiled tape.
class Flowers : public MiniGame {
 public:
  explicit Flowers(Level& level);

  void Close() override;
};

}  // namespace wh::level3
