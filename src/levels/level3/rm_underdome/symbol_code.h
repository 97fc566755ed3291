#pragma once

#include "levels/level3/rm_underdome/symbol_code_rules.h"

namespace wh::level3 {

// The password of the computers under the dome, entered on a keypad of symbols. It has no buttons:
// the hint shows the next key, and the keypad takes presses once the code number is in its slot.
// Its win puts up the power screen, whose power-off closes the zone for good.
class SymbolCode : public PuzzleOf<SymbolCodeRules> {
 public:
  explicit SymbolCode(Place& computers) : PuzzleOf(computers, "computers", Frame::kNone) {}

  void Init() override;

 private:
  void Draw() override;
  Steps Finale() override;
  // After each press: a wrong entry blinks and clears, a right one moves the hint on.
  void Proceed() override;
  void OnClick(int key);
  void OnButtonHover(int key, bool on) const;
  void OnScreenClick(int button);
  void OnScreenHover(int button, bool on) const;
  void PointHintAt(const SymbolCodeRules& code);
};

}  // namespace wh::level3
