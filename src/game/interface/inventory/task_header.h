#pragma once

#include "game/interface/widget.h"

namespace wh {

class TaskHeader : public Widget {
 public:
  explicit TaskHeader(Level& level) : Widget(level, "int_taskheader") {}

  void Add(double) override {}
};

}  // namespace wh
