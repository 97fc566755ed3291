#pragma once

#include "game/core/module.h"

namespace wh {

// Finds what the player can do next.
class HintSearch : public Module {
 public:
  explicit HintSearch(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
