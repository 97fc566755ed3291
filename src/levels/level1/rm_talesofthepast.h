#pragma once

#include <string>

#include "story/location.h"

namespace wh::level1 {

// The hospital's operating room, as the nightmare remembers it: the table, the flower lamp, the
// display cases and the thousand-armed statue.
class TalesOfThePast : public Location {
 public:
  explicit TalesOfThePast(Level& level) : Location(level, "level1", "rm_talesofthepast") {}

 private:
  void Declare() override;
  void DeclareFirstVisit();
  void DeclareOperatingTable();
  void DeclareFlowerLamp();
  void DeclareStatue();
  void DeclareFigurines(Place& displays);
  void DeclareTape(Place& displays);
  void DeclareFlashback(Place& displays);
  Step ShowSceneProgress();

  // The end phase of the use that played the tape, which waits for the flashback.
  std::string fb_func_;
};

}  // namespace wh::level1
