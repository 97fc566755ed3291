#pragma once

#include <string>
#include <string_view>

#include "levels/level3/level3_test.h"

namespace wh {

// The terminal hall, entered from a bare stand-in of the square outside with the story done up to
// a given event. What other places hand over is given by hand.
class TerminalTest : public Level3Test {
 protected:
  void StartAt(std::string_view event);
  void OpenZone(std::string_view zone) { Do(Name("tap gzz_terminal_{}", zone)); }
  // Drops without waiting for what follows, once the bar has brought the item into view.
  void DropOn(const std::string& item, std::string_view target);
  int Plays(std::string_view sound);
  const MapRoom& HallOnMap() { return level().game.map_rooms.at("rm_terminal"); }
};

}  // namespace wh
