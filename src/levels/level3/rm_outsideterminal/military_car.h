#pragma once

#include "levels/level3/rm_outsideterminal/military_car_rules.h"

namespace wh::level3 {

// The lock on the military car's door: the pieces of a "1", then of a "7", dragged onto the door.
// It becomes playable once the valve and the decoder are both fitted; its win swings the door open.
class MilitaryCar : public PuzzleOf<MilitaryCarRules> {
 public:
  explicit MilitaryCar(Place& car) : PuzzleOf(car, "militarycar") {}

  void Init() override;
  // Only the stage in play goes home.
  void Reset() override;
  // Waits. Fades the board in after the second of the two uses, and raises the buttons.
  Step OpenMg();

 private:
  using Rules = MilitaryCarRules;

  void Draw() override;
  Steps Finale() override;
  Steps ShowSkip(const Rules& before) override;
  // The first stage has just been solved: the second comes in, and input is free at once.
  void Proceed() override;

  void OnPoligonFocus(int piece, bool on) const;
  void StartDrag(int piece);
  void DragPoligon() const;
  void DropPoligon();
  // A drop at `base` (zone coordinates before the touch lift and the offset): onto `target`, or
  // where the snap search finds a place; `home` sends a piece that finds none home at once.
  void Drop(int target, bool home, Vec2 base);

  // The pointer in zone coordinates.
  Vec2 Base() const;
  // Where a carried piece is drawn, and where its drop is tested.
  Vec2 DragPoint(Vec2 base) const;
  Vec2 DropPoint(Vec2 base) const;
  // Waits. The pictures of the second stage come in over those of the first.
  Step ChangeStage();
  // Waits. Each piece of the stage whose place differs flies from where `before` has it.
  Steps FlyPieces(int stage, const Rules& before, const Rules& after) const;

  // Read from the zone once, at Init.
  Vec2 zone_pos_;
  int stage_ = 2;
  int dragged_ = 0;
  Vec2 offset_;
};

}  // namespace wh::level3
