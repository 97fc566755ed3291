#pragma once

#include "game/interface/widget.h"

namespace wh {

class WinDialog : public Widget {
 public:
  explicit WinDialog(Level& level) : Widget(level, "int_dialog_ho") {}

  void Add(double) override {}
};

}  // namespace wh
