#pragma once

#include "game/interface/widget.h"

namespace wh {

class SkipButton : public Widget {
 public:
  explicit SkipButton(Level& level) : Widget(level, "int_button_skip") {}

  void Add(double) override {}
};

}  // namespace wh
