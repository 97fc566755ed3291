#pragma once

#include "game/core/module.h"

namespace wh {

// Adds the level's widgets, and switches them and the whole interface on and off.
class Widgets : public Module {
 public:
  explicit Widgets(Level& level) : Module(level, "interface") {}
};

}  // namespace wh
