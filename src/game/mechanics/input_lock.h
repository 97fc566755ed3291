#pragma once

#include "game/core/module.h"

namespace wh {

// Keeps the player out of a scripted sequence.
class InputLock : public Module {
 public:
  explicit InputLock(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
