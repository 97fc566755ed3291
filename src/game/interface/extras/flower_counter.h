#pragma once

#include "game/interface/widget.h"

namespace wh {

class FlowerCounter : public Widget {
 public:
  explicit FlowerCounter(Level& level) : Widget(level, "int_bonus") {}

  void Add(double) override {}
};

}  // namespace wh
