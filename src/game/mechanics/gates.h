#pragma once

#include "game/core/module.h"

namespace wh {

// The ways into rooms and zones, and their tooltips.
class Gates : public Module {
 public:
  explicit Gates(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
