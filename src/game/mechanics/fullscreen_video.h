#pragma once

#include "game/core/module.h"

namespace wh {

// Plays a story video over the scene.
class FullscreenVideo : public Module {
 public:
  explicit FullscreenVideo(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
