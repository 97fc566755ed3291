#pragma once

#include "game/interface/widget.h"

namespace wh {

class NotificationPanel : public Widget {
 public:
  explicit NotificationPanel(Level& level) : Widget(level, "int_panel_notification") {}

  void Add(double) override {}
};

}  // namespace wh
