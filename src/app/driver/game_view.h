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
    bool busy = false;  // a room switch, or a zone's or window's animation, is running
  };

  virtual ~GameView() = default;
  virtual Status status() const = 0;
  virtual std::string SavedStateJson() const = 0;
};

}  // namespace wh
