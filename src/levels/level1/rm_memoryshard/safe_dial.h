#pragma once

#include "levels/level1/rm_memoryshard/safe_dial_rules.h"

namespace wh::level1 {

// The code box in the file cabinet. It has no buttons of the frame, so the hint leads through it.
class SafeDial : public PuzzleOf<SafeDialRules> {
 public:
  explicit SafeDial(Place& cabinet) : PuzzleOf(cabinet, "filecabinet2", Frame::kNone) {}

  void Init() override;

 private:
  void Draw() override;
  void Begun() override { UpdateHint(); }
  Steps Finale() override;

  void ClickSafeButton(SafeDialRules::Button button);
  void UpdateHint();
};

}  // namespace wh::level1
