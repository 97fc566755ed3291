#pragma once

#include "game/core/module.h"

namespace wh {

// Remarks and notes.
class Texts : public Module {
 public:
  explicit Texts(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
