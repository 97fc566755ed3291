#pragma once

#include "game/interface/widget.h"

namespace wh {

class Toasts : public Widget {
 public:
  explicit Toasts(Level& level) : Widget(level, "int_achiev") {}

  void Add(double) override {}
};

}  // namespace wh
