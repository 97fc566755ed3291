#pragma once

#include "game/interface/widget.h"

namespace wh {

class PauseScreen : public Widget {
 public:
  explicit PauseScreen(Level& level) : Widget(level, "int_pause") {}

  void Add(double) override {}
};

}  // namespace wh
