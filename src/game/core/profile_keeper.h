#pragma once

#include "game/core/module.h"

namespace wh {

// Loads, checks, resets and saves the current profile.
class ProfileKeeper : public Module {
 public:
  explicit ProfileKeeper(Level& level) : Module(level, "common") {}
};

}  // namespace wh
