#pragma once

#include "game/interface/widget.h"

namespace wh {

class TextDialog : public Widget {
 public:
  explicit TextDialog(Level& level) : Widget(level, "int_dialog") {}

  void Add(double) override {}
};

}  // namespace wh
