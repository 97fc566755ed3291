#pragma once

#include "levels/level4/rm_outsidenightmarehouse/booth_rules.h"

namespace wh::level4 {

// The booth's lamps, played in the booth's close-up from its first opening. It has the info,
// reset and skip buttons, and a win without a skip counts for the no-skip achievements.
class Booth : public PuzzleOf<BoothRules> {
 public:
  explicit Booth(Place& booth) : PuzzleOf(booth, "booth") {}

  void Init() override;
  // The booth in the yard shows its lamps in the colours that the close-up has left them.
  void DrawYardLamps() const;

 private:
  void Draw() override;
  Steps Finale() override;
  void Proceed() override;
  Step PointHint();
  void OnLampClick(int lamp);
  void FocusLamp(int lamp, bool on);
};

}  // namespace wh::level4
