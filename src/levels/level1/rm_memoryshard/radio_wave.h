#pragma once

#include "levels/level1/rm_memoryshard/radio_wave_rules.h"

namespace wh::level1 {

// The radio's screen in the file cabinet: once the wave is right, it prints the safe's code.
class RadioWave : public PuzzleOf<RadioWaveRules> {
 public:
  explicit RadioWave(Place& cabinet) : PuzzleOf(cabinet, "filecabinet") {}

  void Init() override;
  void Reset() override;

  // Zooms in on the radio and brings its screen up.
  Step OpenMg();

 private:
  void Draw() override;
  Steps ShowReset(const RadioWaveRules& before) override;
  Steps ShowSkip(const RadioWaveRules& before) override;
  Steps Finale() override;

  void ClickSwitch(int number);
};

}  // namespace wh::level1
