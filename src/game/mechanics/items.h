#pragma once

#include "game/core/module.h"

namespace wh {

// Drop tests, multi-part items and complex items.
class Items : public Module {
 public:
  explicit Items(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
