#pragma once

#include "game/interface/widget.h"

namespace wh {

class ResultWindow : public Widget {
 public:
  explicit ResultWindow(Level& level) : Widget(level, "int_dialog_secretroom") {}

  void Add(double) override {}
};

}  // namespace wh
