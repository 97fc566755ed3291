#pragma once

#include "game/core/module.h"

namespace wh {

// Switches levels, and loads a chapter or the menu.
class LevelLoader : public Module {
 public:
  explicit LevelLoader(Level& level) : Module(level, "common") {}
};

}  // namespace wh
