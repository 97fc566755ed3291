#pragma once

#include "game/interface/buttons/sliding_button.h"

namespace wh {

// Asks to start the puzzle on screen afresh.
class ResetButton : public SlidingButton {
 public:
  explicit ResetButton(Level& level) : SlidingButton(level, "int_button_reset") {}

 private:
  void MouseDown() override;
};

}  // namespace wh
