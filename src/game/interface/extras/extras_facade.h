#pragma once

#include "game/core/module.h"

namespace wh {

// Drives the toasts, the flower counter, the objective and the replay result.
class ExtrasFacade : public Module {
 public:
  explicit ExtrasFacade(Level& level) : Module(level, "interface_impl") {}
};

}  // namespace wh
