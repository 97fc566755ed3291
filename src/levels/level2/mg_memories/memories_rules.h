#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/core/saved_state.h"

namespace wh::level2 {

// A broken picture that three cloud sliders put together: cloud 1 moves pieces up and down,
// cloud 2 left and right, cloud 3 fades and shrinks them. Three stages of 8, 12 and 16 pieces.
// Stages, clouds and pieces count from 1. A cloud's value runs from 0 to 1 over kTrack pixels, and
// is kept in whole pixels.
class MemoriesRules {
 public:
  static constexpr int kStages = 3;
  static constexpr int kClouds = 3;
  static constexpr int kTrack = 160;
  static constexpr double kTolerance = 0.06;
  static constexpr double kSmallest = 0.2;

  // How a cloud drives one piece: clouds 1 and 2 to `target` pixels, with that direction and
  // travel; cloud 3 to `target` 0 or 1, with that direction.
  struct Drive {
    int piece;
    double target;
    int direction;
    double travel = 1;
  };
  // What the clouds make of a piece. A property that no cloud drives is missing.
  struct Look {
    std::optional<double> x, y, fade;
    double darkness = 0;
    // The scale that goes with the fade.
    double scale() const { return fade ? std::max(*fade, kSmallest) : 1; }
  };
  using Values = std::array<double, kClouds>;

  static int Pieces(int stage);
  static const std::vector<Drive>& Drives(int stage, int cloud);
  static Values StartValues(int stage);
  static Values TargetValues(int stage);
  static double Response(int stage, int cloud, const Drive& drive, double value);
  static Look PieceLook(int stage, int piece, const Values& values);
  static bool Drives(int stage, int cloud, int piece);
  // A piece that belongs to no picture: cloud 3 fades it out at the solution.
  static bool IsDecoy(int stage, int piece);
  static bool Fits(int stage, const Values& values);

  static std::optional<MemoriesRules> From(const Layout& layout);
  // What a skip leaves: the last stage solved, every stage begun.
  static MemoriesRules Solved();
  Layout ToLayout() const;

  int stage() const { return stage_; }
  int offset(int cloud) const { return pixels_.at(cloud - 1); }
  double value(int cloud) const { return offset(cloud) / double(kTrack); }
  Values values() const { return {value(1), value(2), value(3)}; }
  bool has_begun(int stage) const { return begun_.at(stage - 1); }

  // The current stage is solved.
  bool IsStageSolved() const { return Fits(stage_, values()); }
  bool IsSolved() const { return stage_ == kStages && IsStageSolved(); }

  // Pixels above the bottom of the track, kept on it.
  void SetCloud(int cloud, int pixels);
  void Begin() { begun_.at(stage_ - 1) = true; }
  // On to the next stage's start.
  void NextStage();
  // The stage's start again, not yet begun.
  void Restart();

 private:
  std::array<int, kClouds> pixels_ = {112, 32, 96};
  int stage_ = 1;
  std::array<bool, kStages> begun_{};
};

}  // namespace wh::level2
