#pragma once

#include <string>
#include <vector>

namespace wh {

// All that the driver knows of the game. It can only be read.
class GameView {
 public:
  struct Status {
    std::string level;
    std::string room;
    std::string zone;
    std::vector<std::string> inventory;
    bool locked = false;
    bool busy = false;  // something is running that a player would wait for
  };

  virtual ~GameView() = default;
  virtual Status status() const = 0;
  virtual std::string SavedStateJson() const = 0;
  // The button that scrolls the object towards the screen; empty when it needs none.
  virtual std::string ArrowTowards(const std::string& name) const = 0;
};

}  // namespace wh
