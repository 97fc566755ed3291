#pragma once

#include "game/interface/widget.h"

namespace wh {

class TeleportDialog : public Widget {
 public:
  explicit TeleportDialog(Level& level) : Widget(level, "int_dialog_hint") {}

  void Add(double) override {}
};

}  // namespace wh
