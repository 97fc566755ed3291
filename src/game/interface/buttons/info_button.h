#pragma once

#include "game/interface/widget.h"

namespace wh {

class InfoButton : public Widget {
 public:
  explicit InfoButton(Level& level) : Widget(level, "int_button_info") {}

  void Add(double) override {}
};

}  // namespace wh
