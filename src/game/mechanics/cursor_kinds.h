#pragma once

#include "game/core/module.h"

namespace wh {

// The cursor's shapes.
class CursorKinds : public Module {
 public:
  explicit CursorKinds(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
