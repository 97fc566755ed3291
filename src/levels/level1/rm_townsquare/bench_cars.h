#pragma once

#include "levels/level1/rm_townsquare/bench_cars_rules.h"
#include "story/puzzle.h"

namespace wh::level1 {

// The toy-car track on the lid of the box at the bus stop.
class BenchCars : public PuzzleOf<BenchCarsRules> {
 public:
  static constexpr char kBoard[] = "obj_benchonstop_minigame";
  static constexpr char kCover[] = "anm_benchonstop_cover";

  explicit BenchCars(Place& place) : PuzzleOf(place, "benchonstop") {}

  void Init() override;

 private:
  void OnCarFocus(int place, bool on) const;
  void OnCarClick(int place);
  // Fades out the cars that stand elsewhere in `after`, and then fades them in there.
  Steps Rearrange(const BenchCarsRules& before, const BenchCarsRules& after) const;

  void Draw() override;
  Steps ShowReset(const BenchCarsRules& before) override;
  Steps ShowSkip(const BenchCarsRules& before) override;
  Steps Finale() override;
  void Begun() override;
};

}  // namespace wh::level1
