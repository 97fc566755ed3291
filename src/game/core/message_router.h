#pragma once

#include "game/core/module.h"

namespace wh {

// Hands the widgets' and the engine's messages to the mechanics.
class MessageRouter : public Module {
 public:
  explicit MessageRouter(Level& level) : Module(level, "common") {}
};

}  // namespace wh
