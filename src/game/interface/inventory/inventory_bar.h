#pragma once

#include "game/interface/widget.h"

namespace wh {

class InventoryBar : public Widget {
 public:
  explicit InventoryBar(Level& level) : Widget(level, "int_inventory") {}

  void Add(double) override {}
};

}  // namespace wh
