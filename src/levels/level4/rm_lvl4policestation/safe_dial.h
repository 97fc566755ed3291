#pragma once

#include "levels/level4/rm_lvl4policestation/safe_dial_rules.h"

namespace wh::level4 {

// The dial on the station's safe, played once the code plate is on the door. It has no buttons and
// counts for no achievement; the hint points at the arrow that reaches the next digit soonest.
class SafeDial : public PuzzleOf<SafeDialRules> {
 public:
  explicit SafeDial(Place& safe) : PuzzleOf(safe, "lvl4safe2", Frame::kNone) {}

  void Init() override;
  // What the triangles' reset does to the dial, solved or not.
  void Zero() const { record().state = SafeDialRules().ToLayout(); }

 private:
  void Draw() override;
  Steps Finale() override;
  void Proceed() override;
  void OnArrowClick(int step);
  Step PointHint();
  Step SetKnob();
};

}  // namespace wh::level4
