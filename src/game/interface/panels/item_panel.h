#pragma once

#include "game/interface/widget.h"

namespace wh {

class ItemPanel : public Widget {
 public:
  explicit ItemPanel(Level& level) : Widget(level, "int_itempanel") {}

  void Add(double) override {}
};

}  // namespace wh
