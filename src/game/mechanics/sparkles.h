#pragma once

#include "game/core/module.h"

namespace wh {

// Turns the highlights of gates and items on and off with the game mode.
class Sparkles : public Module {
 public:
  explicit Sparkles(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
