#pragma once

#include "story/mini_game.h"

namespace wh::level2 {

// The maze of the dream world: a figure walked through clouds, stones, levers and birds, for the
// wedding ring and the bulb.
class Birds : public MiniGame {
 public:
  explicit Birds(Level& level);

  void PreOpen() override;
  void PreClose() override;
};

}  // namespace wh::level2
