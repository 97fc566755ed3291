#pragma once

#include "game/core/module.h"

namespace wh {

// Opens and closes the close-ups that lie over a room.
class Zones : public Module {
 public:
  explicit Zones(Level& level) : Module(level, "subroom") {}
};

}  // namespace wh
