#pragma once

#include "game/interface/widget.h"

namespace wh {

class StrategyGuide : public Widget {
 public:
  explicit StrategyGuide(Level& level) : Widget(level, "int_strategy_guide") {}

  void Add(double) override {}
};

}  // namespace wh
