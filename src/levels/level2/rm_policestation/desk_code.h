#pragma once

#include "levels/level2/rm_policestation/desk_code_rules.h"

namespace wh::level2 {

// The code lock of Vuvidu's computer: digits typed on the desk's keyboard, each tested at once. It
// has no buttons; the hint points at the key to press next.
class DeskCode : public PuzzleOf<DeskCodeRules> {
 public:
  explicit DeskCode(Place& desk) : PuzzleOf(desk, "vuvidusdesk", Frame::kNone) {}

  void Init() override;

 private:
  void Draw() override;
  Steps Finale() override;
  // The entry is tested: a wrong digit clears it, a right one points the hint at the next key.
  void Proceed() override;
  void Press(int digit);
  void Focus(int digit, bool on);
  Step ShowEntry(int last);
};

}  // namespace wh::level2
