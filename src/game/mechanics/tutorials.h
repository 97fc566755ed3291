#pragma once

#include "game/core/module.h"

namespace wh {

// Shows the tutorial steps and chains them.
class Tutorials : public Module {
 public:
  explicit Tutorials(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
