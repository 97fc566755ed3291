#pragma once

#include "game/interface/widget.h"

namespace wh {

class Tooltip : public Widget {
 public:
  explicit Tooltip(Level& level) : Widget(level, "int_popup") {}

  void Add(double) override {}
};

}  // namespace wh
