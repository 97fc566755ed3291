#pragma once

#include "game/interface/widget.h"

namespace wh {

class AchievementPopup : public Widget {
 public:
  explicit AchievementPopup(Level& level) : Widget(level, "int_popup_achievements") {}

  void Add(double) override {}
};

}  // namespace wh
