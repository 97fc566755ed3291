#pragma once

#include <string>

#include "levels/level3/rm_terminal/fountain_search_rules.h"

namespace wh::level3 {

// The small search round the drinking fountain, once the raccoon sleeps and the water is off:
// the list below names seven things, each found by a click. It has no buttons; the hint shows the
// first thing still on the list. Its win lays the bent wire out on a panel, to be taken from
// there or by leaving the zone.
class FountainSearch : public PuzzleOf<FountainSearchRules> {
 public:
  explicit FountainSearch(Place& fountain) : PuzzleOf(fountain, "drinkingfountain", Frame::kNone) {}

  void Init() override;

  // Points one hint record at the wire on the panel, or back where it was: the paint brush's, the
  // valve's, or else the tent's use of the wire.
  Step PointHintAtWire(bool at_wire) const;

  // Points the hint at the first thing still on the list, from the moment the valve is turned.
  Step PointHint() const;

  // From the win until the wire is taken; a load starts without it.
  bool win_shown = false;

 private:
  void Draw() override;
  Steps Finale() override;
  void Proceed() override;
  void ItemFind(const std::string& name);
};

}  // namespace wh::level3
