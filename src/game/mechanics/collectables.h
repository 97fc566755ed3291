#pragma once

#include "game/core/module.h"

namespace wh {

// The morphing objects hidden in the locations.
class Collectables : public Module {
 public:
  explicit Collectables(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
