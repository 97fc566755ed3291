#pragma once

#include "game/interface/widget.h"

namespace wh {

class MapButton : public Widget {
 public:
  explicit MapButton(Level& level) : Widget(level, "int_button_map") {}

  void Add(double) override {}
};

}  // namespace wh
