#pragma once

#include "story/mini_game.h"

namespace wh::level4 {

// By the old bridge: deer against the computer's bears on an upright board, four in a line to
// win. The field that opens leaves the crossbow butt and the dove amulet.
class DeerAndBears : public MiniGame {
 public:
  explicit DeerAndBears(Level& level);

  void Close() override;
};

}  // namespace wh::level4
