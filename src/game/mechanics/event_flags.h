#pragma once

#include "game/core/module.h"

namespace wh {

// Marks and tests the story's events.
class EventFlags : public Module {
 public:
  explicit EventFlags(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
