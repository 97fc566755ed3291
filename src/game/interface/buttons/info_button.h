#pragma once

#include "game/interface/buttons/sliding_button.h"

namespace wh {

// Asks for the rules of the puzzle on screen.
class InfoButton : public SlidingButton {
 public:
  explicit InfoButton(Level& level) : SlidingButton(level, "int_button_info") {}

  // Blinks twice, to say that the rules have changed.
  void AnimChangeInfo() const;

 private:
  void MouseDown() override;
};

}  // namespace wh
