#pragma once

#include "game/interface/widget.h"

namespace wh {

class TaskPanel : public Widget {
 public:
  explicit TaskPanel(Level& level) : Widget(level, "int_taskpanel") {}

  void Add(double) override {}
};

}  // namespace wh
