#pragma once

#include "game/interface/widget.h"

namespace wh {

class LockButton : public Widget {
 public:
  explicit LockButton(Level& level) : Widget(level, "int_button_lock") {}

  void Add(double) override {}
};

}  // namespace wh
