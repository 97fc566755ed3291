/*
 * Works out how each piece of a three-stage picture looks from three slider positions, and when
 * the picture is whole. The tables give, per stage and cloud, where a piece belongs and how
 * strongly it strays; Response applies one table row, PieceLook gathers the rows of one piece, and
 * Fits compares the sliders with the solution. An object holds only the progress: slider pixels,
 * current stage and begun flags. From and ToLayout carry that progress in and out of a saved
 * layout and have to agree on its order.
 */
#include "levels/level2/mg_memories/memories_rules.h"

#include <algorithm>
#include <cmath>

#include "story/puzzle.h"

namespace wh::level2 {
namespace {

using Drives = std::vector<MemoriesRules::Drive>;

// [stage][cloud]: piece, target, direction, travel.
const std::array<std::array<Drives, 3>, 3> kDrives = {{
    {{
        {{1, 271, 1, 230},
         {2, 488, -1, 260},
         {4, 336, -1, 280},
         {6, 271, 1, 150},
         {8, 151, -1, 100}},
        {{1, 286, -1, 400},
         {2, 545, 1, 300},
         {3, 391, -1, 310},
         {5, 593, -1, 150},
         {7, 806, 1, 220},
         {8, 832, -1, 100}},
        {{1, 1, -1}, {3, 1, 1}, {4, 1, 1}, {5, 1, -1}, {7, 0, 1}, {8, 0, -1}},
    }},
    {{
        {{2, 216, -1, 200},
         {3, 303, -1, 120},
         {5, 354, 1, 100},
         {6, 333, -1, 220},
         {7, 490, 1, 160},
         {9, 92, 1, 230},
         {10, 301, -1, 100},
         {12, 489, -1, 300}},
        {{1, 441, 1, 300},
         {3, 772, -1, 250},
         {4, 628, -1, 320},
         {5, 486, 1, 200},
         {7, 382, 1, 100},
         {9, 751, -1, 140},
         {11, 277, -1, 240}},
        {{1, 1, -1},
         {2, 1, -1},
         {4, 1, 1},
         {5, 1, 1},
         {6, 1, 1},
         {8, 1, -1},
         {9, 0, 1},
         {10, 0, -1},
         {11, 0, 1},
         {12, 0, -1}},
    }},
    {{
        {{1, 230, 1, 200},
         {2, 94, -1, 120},
         {4, 366, -1, 100},
         {6, 230, 1, 180},
         {8, 366, -1, 220},
         {11, 371, 1, 160},
         {12, 174, -1, 200},
         {15, 530, -1, 130},
         {16, 70, -1, 80}},
        {{2, 449, -1, 200},
         {3, 492, -1, 320},
         {5, 659, -1, 240},
         {6, 793, 1, 280},
         {7, 777, -1, 100},
         {8, 639, 1, 200},
         {9, 677, 1, 160},
         {10, 541, -1, 220},
         {12, 926, -1, 80},
         {14, 326, 1, 200}},
        {{1, 1, 1},
         {3, 1, 1},
         {4, 1, -1},
         {5, 1, 1},
         {7, 1, -1},
         {8, 1, 1},
         {11, 0, -1},
         {12, 0, -1},
         {13, 0, -1},
         {14, 0, 1},
         {15, 0, 1},
         {16, 0, 1}},
    }},
}};

// In 160ths, as every start and target is.
constexpr std::array<std::array<int, 3>, 3> kStart = {
    {{112, 32, 96}, {112, 16, 32}, {112, 32, 48}}};
// The nearest start lies 32 pixels from its target (stage 1, cloud 1: 112 against 144), far
// outside the tolerance, so no stage opens already solved. Keep that distance when changing either
// table.
constexpr std::array<std::array<int, 3>, 3> kTarget = {
    {{144, 80, 32}, {32, 128, 80}, {48, 96, 128}}};

// Divides by the track length: stage 1 starts at {112, 32, 96}, which gives 0.7, 0.2 and 0.6.
MemoriesRules::Values ToValues(const std::array<int, 3>& pixels) {
  return {pixels[0] / double(MemoriesRules::kTrack), pixels[1] / double(MemoriesRules::kTrack),
          pixels[2] / double(MemoriesRules::kTrack)};
}

}  // namespace

// Checked access: a stage outside 1 to 3 throws instead of reading past the array.
int MemoriesRules::Pieces(int stage) { return std::array{8, 12, 16}.at(stage - 1); }

// Refers into the static table, so the result stays valid and is not copied. A stage or cloud out
// of range throws.
const std::vector<MemoriesRules::Drive>& MemoriesRules::Drives(int stage, int cloud) {
  return kDrives.at(stage - 1).at(cloud - 1);
}

MemoriesRules::Values MemoriesRules::StartValues(int stage) {
  return ToValues(kStart.at(stage - 1));
}

MemoriesRules::Values MemoriesRules::TargetValues(int stage) {
  return ToValues(kTarget.at(stage - 1));
}

// At the cloud's target value a piece sits exactly on `target`. Stage 1, piece 1, cloud 1 at its
// start: 0.7 - 0.9 = -0.2, so y = 271 + 230 * -0.2 = 225. Cloud 3 ignores `travel` and is clamped,
// as a fade must stay within 0 to 1: the decoy piece 8 would get -0.4 at the start and stays at 0.
double MemoriesRules::Response(int stage, int cloud, const Drive& drive, double value) {
  const double off_target = value - TargetValues(stage)[cloud - 1];
  if (cloud < 3) return drive.target + drive.direction * drive.travel * off_target;
  return std::clamp(drive.target + drive.direction * off_target, 0.0, 1.0);
}

// Collects the rows of all three clouds that name this piece. Stage 1, piece 4 has no row for
// cloud 2, so its x stays empty and the caller has to place it otherwise.
MemoriesRules::Look MemoriesRules::PieceLook(int stage, int piece, const Values& values) {
  Look look;
  double darkness[2] = {0, 0};
  for (int cloud = 1; cloud <= kClouds; ++cloud) {
    for (const Drive& drive : Drives(stage, cloud)) {
      if (drive.piece != piece) continue;
      const double response = Response(stage, cloud, drive, values[cloud - 1]);
      if (cloud == 1) look.y = response;
      if (cloud == 2) look.x = response;
      if (cloud == 3) look.fade = response;
      if (cloud < 3)
        darkness[cloud - 1] = std::abs(values[cloud - 1] - TargetValues(stage)[cloud - 1]);
    }
  }
  // Averages only when both clouds are off target: 0.2 and 0.3 give 0.25. If one is exactly right
  // or does not drive the piece, the other counts in full, so 0 and 0.3 give 0.3.
  const bool both = darkness[0] > 0 && darkness[1] > 0;
  look.darkness = both ? (darkness[0] + darkness[1]) / 2 : darkness[0] + darkness[1];
  return look;
}

bool MemoriesRules::Drives(int stage, int cloud, int piece) {
  return std::ranges::any_of(Drives(stage, cloud),
                             [piece](const Drive& drive) { return drive.piece == piece; });
}

// A piece without a row for cloud 3, such as piece 2 of stage 1, is no decoy: it simply never
// fades.
bool MemoriesRules::IsDecoy(int stage, int piece) {
  return std::ranges::any_of(Drives(stage, 3), [piece](const Drive& drive) {
    return drive.piece == piece && drive.target == 0;
  });
}

// All three clouds must be close at the same time; one that is too far off fails the stage.
bool MemoriesRules::Fits(int stage, const Values& values) {
  const Values target = TargetValues(stage);
  for (int cloud = 0; cloud < kClouds; ++cloud) {
    // Whole pixels: 9 away passes, 10 away does not.
    if (std::abs(values[cloud] - target[cloud]) > kTolerance + 1e-9) return false;
  }
  return true;
}

// Gives nothing if an entry is absent or the stage is outside 1 to 3, so the checked table lookups
// that rely on stage_ cannot throw for a loaded game.
std::optional<MemoriesRules> MemoriesRules::From(const Layout& layout) {
  const Layout* cloud_list = layout.Entry(0, 3);
  const Layout* stage_entry = layout.Entry(1, 3);
  const Layout* begun_list = layout.Entry(2, 3);
  if (!cloud_list || !stage_entry || !begun_list) return std::nullopt;
  const auto clouds = cloud_list->Reals(kClouds, 0, 1);
  const auto stage = stage_entry->number();
  const auto begun = begun_list->Numbers(kStages, 0, 1);
  if (!clouds || !stage || *stage < 1 || *stage > kStages || !begun) return std::nullopt;
  MemoriesRules rules;
  // The values are kept as whole pixels of the cloud's track.
  for (int cloud = 0; cloud < kClouds; ++cloud) {
    // Rounds rather than cuts: a value read back as 0.69999 still gives pixel 112, not 111.
    rules.pixels_[cloud] = static_cast<int>(std::lround((*clouds)[cloud] * kTrack));
  }
  rules.stage_ = *stage;
  for (int index = 0; index < kStages; ++index) rules.begun_[index] = (*begun)[index] != 0;
  return rules;
}

// Takes the targets of the third stage to match stage_, so IsSolved holds at once.
MemoriesRules MemoriesRules::Solved() {
  MemoriesRules rules;
  rules.pixels_ = kTarget[2];
  rules.stage_ = kStages;
  rules.begun_ = {true, true, true};
  return rules;
}

// The order clouds, stage, begun is the one From reads by index; change both together.
Layout MemoriesRules::ToLayout() const {
  return {std::vector<Layout>{Layout(value(1)), Layout(value(2)), Layout(value(3))}, stage_,
          std::vector<int>{begun_[0], begun_[1], begun_[2]}};
}

void MemoriesRules::SetCloud(int cloud, int pixels) {
  pixels_.at(cloud - 1) = std::clamp(pixels, 0, kTrack);
}

// On the last stage the number stays at 3 but the clouds still return to their start, which undoes
// a solution. Check IsSolved before calling.
void MemoriesRules::NextStage() {
  stage_ = std::min(stage_ + 1, kStages);
  pixels_ = kStart.at(stage_ - 1);
}

// Clears the begun flag of the current stage only; earlier stages keep theirs.
void MemoriesRules::Restart() {
  pixels_ = kStart.at(stage_ - 1);
  begun_.at(stage_ - 1) = false;
}

}  // namespace wh::level2
