#pragma once

#include <string>
#include <vector>

#include "levels/level3/level3_test.h"

namespace wh {

// The tent, entered from the camp with the story done up to a given event. What other places
// hand over is given by hand.
class TentTest : public Level3Test {
 protected:
  void StartAt(std::string_view event);
  void Give(const std::vector<std::string>& items);
  // Adds the item of parts, with as many as their pick-ups have marked.
  void GiveParts(const std::string& item);
  void OpenZone(std::string_view zone) { Do(Name("tap gzz_insidetent_{}", zone)); }
  std::string Caption();
  int Plays(std::string_view sound);
  // The nine tiles' cells, or the nine slots' pieces, as saved.
  Layout Saved(const std::string& win);
  // The puzzle's handlers are on these, played by the pointer.
  void PushTile(int tile);
  void PressButton(int button);
};

}  // namespace wh
