#pragma once

#include "game/core/module.h"

namespace wh {

// What touch screens need, on every platform.
class Port : public Module {
 public:
  explicit Port(Level& level) : Module(level, "port") {}
};

}  // namespace wh
