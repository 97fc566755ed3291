#pragma once

#include "game/core/module.h"

namespace wh {

// Scrolls the zones that are larger than their frame.
class ScrollZones : public Module {
 public:
  explicit ScrollZones(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
