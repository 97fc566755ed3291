#pragma once

#include "game/interface/widget.h"

namespace wh {

// What the info and reset buttons share: they stand by a puzzle while it is open, and slide away.
class SlidingButton : public Widget {
 public:
  void Add(double layer) override;

  void Show();
  void Hide();

 protected:
  using Widget::Widget;

  virtual void MouseDown() = 0;
};

}  // namespace wh
