#pragma once

#include "levels/level2/rm_nearbridge/pavement_rules.h"

namespace wh::level2 {

// The jimmy on the suitcase, over the pavement zone once the jimmy is placed. A part is chosen
// with the arrows and turned with the middle button; the second view shows the jimmy's profile.
class Pavement : public PuzzleOf<PavementRules> {
 public:
  explicit Pavement(Place& pavement);

  void Init() override;
  // At the start, in the first view, there is nothing to put back.
  void Reset() override;
  // Zooms in and raises the puzzle over the zone: after the jimmy is placed, and from its gate.
  Step OpenMg();

 private:
  void Draw() override;
  // The parts, the views and the chosen part's glow at once, but for a glow that is fading out.
  void DrawLayout(std::string_view fading = {}) const;
  Steps Finale() override;
  Steps ShowSkip(const PavementRules& before) override;

  void ChangeView();
  void RotatePart();
  void ChangePart(int dir);
  void FocusButton(int number, bool in);
  void ChosenAnim(int part) const;
  void StopGlow(int part, int side) const;
  void SetButton(int number, bool enabled, double seconds) const;
  void SetPartButtons(int chosen, double seconds) const;
  // Back to view 1 and over to `after`, as a reset or a skip shows it, and the wait for that.
  Steps TurnTo(const PavementRules& before, const PavementRules& after);

  bool active_ = false;
  int view_ = 1;
};

}  // namespace wh::level2
