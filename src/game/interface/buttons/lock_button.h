#pragma once

#include "game/interface/widget.h"

namespace wh {

// Rides on the inventory bar, and pins it open or lets it hide by itself.
class LockButton : public Widget {
 public:
  explicit LockButton(Level& level) : Widget(level, "int_button_lock") {}

  // The inventory bar must have been added before.
  void Add(double layer) override;

  // Shows whether the bar hides by itself.
  void SetLock(bool autohide);
  // Asks to toggle the auto-hide, then closes or opens the bar to match.
  void MouseDown();

 private:
  void Hover(bool is_over) const;

  bool state_lock_ = false;
};

}  // namespace wh
