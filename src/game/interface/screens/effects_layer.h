#pragma once

#include "game/interface/widget.h"

namespace wh {

class EffectsLayer : public Widget {
 public:
  explicit EffectsLayer(Level& level) : Widget(level, "int_effects") {}

  void Add(double) override {}
};

}  // namespace wh
