#pragma once

#include "game/interface/widget.h"

namespace wh {

class MenuButton : public Widget {
 public:
  explicit MenuButton(Level& level) : Widget(level, "int_button_menu") {}

  void Add(double) override {}
};

}  // namespace wh
