#pragma once

#include "levels/level1/rm_cafe/letter_lock_rules.h"

namespace wh::level1 {

// The lock of the case on the cafe's table. It has no buttons: the hint shows the wheel to turn.
class LetterLock : public PuzzleOf<LetterLockRules> {
 public:
  explicit LetterLock(Place& table) : PuzzleOf(table, "table", Frame::kNone) {}

  void Init() override;

 private:
  void Draw() override;
  Steps Finale() override;
  void OnClick(int wheel);
};

}  // namespace wh::level1
