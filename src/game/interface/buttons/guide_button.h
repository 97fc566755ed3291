#pragma once

#include "game/interface/widget.h"

namespace wh {

// Asks for the strategy guide.
class GuideButton : public Widget {
 public:
  explicit GuideButton(Level& level) : Widget(level, "int_button_guide") {}

  void Add(double layer) override;
};

}  // namespace wh
