#pragma once

#include "game/interface/widget.h"

namespace wh {

// Asks for the options window.
class MenuButton : public Widget {
 public:
  explicit MenuButton(Level& level) : Widget(level, "int_button_menu") {}

  void Add(double layer) override;
};

}  // namespace wh
