#pragma once

#include "game/interface/widget.h"

namespace wh {

// Holds the side notifications out of view, at the screen's left edge. The game shows none.
class NotificationPanel : public Widget {
 public:
  explicit NotificationPanel(Level& level) : Widget(level, "int_panel_notification") {}

  void Add(double layer) override {
    LoadImplementation({.direction = -1, .position = 0});
    Mount(layer);
  }
};

}  // namespace wh
