#pragma once

#include "game/interface/widget.h"

namespace wh {

// What the info and reset buttons share: they slide in from the right while a puzzle is open.
class SlidingButton : public Widget {
 public:
  void Add(double layer) override;

  void Show();
  void Hide();

 protected:
  using Widget::Widget;

  virtual void MouseDown() = 0;

 private:
  void Slide(double from, double to, Callback done) const;
};

}  // namespace wh
