#pragma once

#include "game/core/module.h"

namespace wh {

// The rules that all hidden-object scenes share.
class HiddenObjects : public Module {
 public:
  explicit HiddenObjects(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
