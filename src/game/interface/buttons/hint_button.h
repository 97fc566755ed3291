#pragma once

#include "game/interface/buttons/recharging_button.h"

namespace wh {

// Asks for a hint.
class HintButton : public RechargingButton {
 public:
  explicit HintButton(Level& level);

 private:
  void MouseDown() override;
};

}  // namespace wh
