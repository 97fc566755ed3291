#pragma once

#include "game/core/module.h"

namespace wh {

// Counts achievements and queues their toasts.
class Achievements : public Module {
 public:
  explicit Achievements(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
