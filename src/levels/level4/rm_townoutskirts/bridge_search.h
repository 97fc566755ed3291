#pragma once

#include "story/search_rules.h"

namespace wh::level4 {

// The six things of the control box.
using BridgeSearchRules = SearchRules<6>;

// The item search that the mended control box turns into: a click on one of its six things flies
// it to its place on the panel, and once all six are there the mechanism starts. It has no buttons
// and counts for no achievement; the hint points at the lowest-numbered thing still lying about.
class BridgeSearch : public PuzzleOf<BridgeSearchRules> {
 public:
  explicit BridgeSearch(Place& box) : PuzzleOf(box, "bridgemechanism", Frame::kNone) {}

  void Init() override;
  // Flight time from one place to another, in seconds: 333 units a second, one second at most.
  static double FlightTime(Vec2 from, Vec2 to);

 private:
  void Draw() override;
  Steps Finale() override;
  void Proceed() override;
  void ChooseItem(int item);
  Step PointHint();
};

}  // namespace wh::level4
