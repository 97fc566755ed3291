#pragma once

#include "game/interface/widget.h"

namespace wh {

class ComplexCloseUp : public Widget {
 public:
  explicit ComplexCloseUp(Level& level) : Widget(level, "int_complex_inv") {}

  void Add(double) override {}
};

}  // namespace wh
