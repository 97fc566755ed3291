#pragma once

#include "game/interface/widget.h"

namespace wh {

class ResetButton : public Widget {
 public:
  explicit ResetButton(Level& level) : Widget(level, "int_button_reset") {}

  void Add(double) override {}
};

}  // namespace wh
