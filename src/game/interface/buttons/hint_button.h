#pragma once

#include "game/interface/widget.h"

namespace wh {

class HintButton : public Widget {
 public:
  explicit HintButton(Level& level) : Widget(level, "int_button_hint") {}

  void Add(double) override {}
};

}  // namespace wh
