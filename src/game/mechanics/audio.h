#pragma once

#include "game/core/module.h"

namespace wh {

// The audio channels and the background music.
class Audio : public Module {
 public:
  explicit Audio(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
