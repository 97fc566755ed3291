#pragma once

#include "game/core/module.h"

namespace wh {

// The info, reset and skip buttons around a puzzle.
class MiniGames : public Module {
 public:
  explicit MiniGames(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
