#pragma once

#include "game/core/module.h"

namespace wh {

// Switches rooms through the black screen, and knows where the player is.
class Rooms : public Module {
 public:
  explicit Rooms(Level& level) : Module(level, "room") {}

  // The room on screen; empty before the first switch.
  const std::string& GetCurrent() const;
};

}  // namespace wh
