#pragma once

#include "story/mini_game.h"

namespace wh::level4 {

// Outside the nightmare house, the battle with the beast: a symbol traced in one stroke, a duel
// of cards against its hidden ones, and a second symbol. The win drives it off and leads on to
// the old bridge.
class BanishMonster : public MiniGame {
 public:
  explicit BanishMonster(Level& level);
};

}  // namespace wh::level4
