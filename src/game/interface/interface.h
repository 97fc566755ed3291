#pragma once

#include "game/core/module.h"

namespace wh {

// Drives the widgets for game code. A call on a widget that the level lacks does nothing.
class Interface : public Module {
 public:
  explicit Interface(Level& level) : Module(level, "interface") {}
};

}  // namespace wh
