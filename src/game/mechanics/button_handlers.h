#pragma once

#include "game/core/module.h"

namespace wh {

// What the interface's buttons and the developer keys do.
class ButtonHandlers : public Module {
 public:
  explicit ButtonHandlers(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
