#pragma once

#include "game/interface/buttons/recharging_button.h"

namespace wh {

// Asks to skip the puzzle on screen.
class SkipButton : public RechargingButton {
 public:
  explicit SkipButton(Level& level);

 private:
  void MouseDown() override;
};

}  // namespace wh
