#pragma once

#include "game/interface/widget.h"

namespace wh {

class GuideButton : public Widget {
 public:
  explicit GuideButton(Level& level) : Widget(level, "int_button_guide") {}

  void Add(double) override {}
};

}  // namespace wh
