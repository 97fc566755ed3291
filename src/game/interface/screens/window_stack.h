#pragma once

#include "game/interface/widget.h"

namespace wh {

class WindowStack : public Widget {
 public:
  explicit WindowStack(Level& level) : Widget(level, "int_window") {}

  void Add(double) override {}
};

}  // namespace wh
