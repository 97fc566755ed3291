#pragma once

#include <string>
#include <vector>

namespace wh {

// Where the game stands, as the driver reports it.
struct GameStatus {
  std::string level;
  std::string room;
  std::string zone;
  std::vector<std::string> inventory;
  bool locked = false;
  // A player would wait: for a switch, the lock, a story video, a flight or a moving widget.
  bool busy = false;
};

}  // namespace wh
