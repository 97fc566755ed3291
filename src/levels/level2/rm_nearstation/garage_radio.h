#pragma once

#include "levels/level2/rm_nearstation/garage_radio_rules.h"

namespace wh::level2 {

// The radio on the garage's bench, tuned by its eight sliders. It opens once the wire and the
// radio are both in place; its win plays the call that `call` waits for.
class GarageRadio : public PuzzleOf<GarageRadioRules> {
 public:
  GarageRadio(Place& garage, Step call) : PuzzleOf(garage, "garage"), call_(std::move(call)) {}

  void Init() override;
  void Reset() override;
  // Zooms into the radio and raises the board: input is locked until it is up.
  Step Open();
  // The zone closes over the board.
  void Close();

 private:
  void Draw() override;
  void ShowMark(int slider, int colour);
  Steps Finale() override;
  Steps ShowReset(const GarageRadioRules& before) override;
  Steps ShowSkip(const GarageRadioRules& before) override;
  // Waits. Every slider slides from its stop in `before` to its stop in `after`.
  Steps Slide(const GarageRadioRules& before, const GarageRadioRules& after, bool lights);
  void Beat();
  void Drop(int slider);
  // The pointer's height on the board, kept between the end stops.
  double PointerY() const;

  Step call_;
  bool beating_ = false;
  bool active_ = false;
  // From the click on the radio until the board is up.
  bool opening_ = false;
  int checked_ = 1;
  int dragged_ = 0;
};

}  // namespace wh::level2
