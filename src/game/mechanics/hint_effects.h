#pragma once

#include "game/core/module.h"

namespace wh {

// Points at a place on screen.
class HintEffects : public Module {
 public:
  explicit HintEffects(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
