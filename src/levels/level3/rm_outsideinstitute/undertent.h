#pragma once

#include <string>

#include "levels/level3/rm_outsideinstitute/undertent_rules.h"

namespace wh::level3 {

// The small search in the boxes under the tent, once the three lab signs have opened them: seven
// things fly onto their silhouettes. It has no buttons, and the hint shows the next thing to
// find. The win shows the explosive reagent in a window, which the grounds hand over.
class Undertent : public PuzzleOf<UndertentRules> {
 public:
  explicit Undertent(Place& tent) : PuzzleOf(tent, "undertent", Frame::kNone) {}

  void Init() override;

 private:
  void Draw() override;
  Steps Finale() override;
  void ChooseItem(int object);
  void FocusButtonOk(bool on) const;
  Step PointHint();
};

}  // namespace wh::level3
