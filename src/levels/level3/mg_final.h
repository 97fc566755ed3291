#pragma once

#include "story/mini_game.h"

namespace wh::level3 {

// Under the dome, the last fight: three levers, three shots at the monster and four fireflies for
// the jar. Its win ends the story with the outro and the credits.
class Final : public MiniGame {
 public:
  explicit Final(Level& level);

  void PreOpen() override;
  void Open() override;
  void PreClose() override;
};

}  // namespace wh::level3
