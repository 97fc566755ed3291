#pragma once

#include "game/interface/widget.h"

namespace wh {

class TutorialBox : public Widget {
 public:
  explicit TutorialBox(Level& level) : Widget(level, "int_tutorial") {}

  void Add(double) override {}
};

}  // namespace wh
