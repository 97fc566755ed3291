#pragma once

#include <string>

#include "game/core/game_status.h"

namespace wh {

// All that the driver knows of the game. It can only be read.
class GameView {
 public:
  virtual ~GameView() = default;
  virtual GameStatus status() const = 0;
  virtual std::string SavedStateJson() const = 0;
  // The button that scrolls the object towards the screen; empty when it needs none.
  virtual std::string ArrowTowards(const std::string& name) const = 0;
};

}  // namespace wh
