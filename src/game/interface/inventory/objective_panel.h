#pragma once

#include "game/interface/widget.h"

namespace wh {

class ObjectivePanel : public Widget {
 public:
  explicit ObjectivePanel(Level& level) : Widget(level, "int_global_task") {}

  void Add(double) override {}
};

}  // namespace wh
