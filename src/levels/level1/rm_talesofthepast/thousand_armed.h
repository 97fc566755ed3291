#pragma once

#include "levels/level1/rm_talesofthepast/thousand_armed_rules.h"

namespace wh::level1 {

// The signet rings on the statue's hands, which open when they are pressed in the tape's order.
class ThousandArmedPuzzle : public PuzzleOf<ThousandArmedRules> {
 public:
  static constexpr char kRingHands[] = "anm_thousandarmed_hands_4";

  explicit ThousandArmedPuzzle(Place& zone) : PuzzleOf(zone, "thousandarmed") {}

  void Init() override;
  // The hands come close, for play: waiting for the move, or at once and with the rings' input on.
  static Step ZoomHands();
  static Step PlaceHands();

 private:
  void Draw() override;
  void Proceed() override;
  Steps ShowReset(const ThousandArmedRules& before) override;
  Steps ShowSkip(const ThousandArmedRules& before) override;
  Steps Finale() override;

  void ClickRing(int number);
};

}  // namespace wh::level1
