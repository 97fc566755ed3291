/*
 * Reads saved layouts with checks and supplies the defaults and resets of a profile's state. The
 * Layout readers return nothing on a wrong type, size or range, so a puzzle can fall back instead
 * of working on bad data. The name tables are indexed by enum value and serve both directions for
 * tracks. The constructor and ResetTrack share FirstChapter, so a fresh profile and a restarted
 * track begin at the same place.
 */
#include "game/core/saved_state.h"

#include <algorithm>
#include <utility>

namespace wh {

// The type must match exactly: a layout holding 3.0 or true gives no number.
std::optional<int> Layout::number() const {
  const int* number = std::get_if<int>(&value_);
  return number ? std::optional(*number) : std::nullopt;
}

// Whole numbers are widened, so 3 reads as 3.0. A flag still gives nothing.
std::optional<double> Layout::real() const {
  if (const double* real = std::get_if<double>(&value_)) return *real;
  const std::optional<int> whole = number();
  return whole ? std::optional<double>(*whole) : std::nullopt;
}

std::optional<bool> Layout::flag() const {
  const bool* flag = std::get_if<bool>(&value_);
  return flag ? std::optional(*flag) : std::nullopt;
}

// The size must match as well as the index: asking for entry 1 of 3 in a list of four gives null.
// The pointer leads into this layout and ends with it.
const Layout* Layout::Entry(size_t index, size_t size) const {
  const std::vector<Layout>* entries = list();
  return entries && entries->size() == size && index < size ? &(*entries)[index] : nullptr;
}

// All or nothing: with size 3 and range 0 to 2, {0, 2, 1} is returned, while {0, 3, 1} gives none.
// Duplicates pass, so a caller that needs a permutation must check for that itself.
std::optional<std::vector<int>> Layout::Numbers(size_t size, int low, int high) const {
  const std::vector<Layout>* entries = list();
  if (!entries || entries->size() != size) return std::nullopt;
  std::vector<int> numbers;
  for (const Layout& entry : *entries) {
    const std::optional<int> number = entry.number();
    if (!number || *number < low || *number > high) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

std::optional<std::vector<double>> Layout::Reals(size_t size, double low, double high) const {
  const std::vector<Layout>* entries = list();
  if (!entries || entries->size() != size) return std::nullopt;
  std::vector<double> reals;
  for (const Layout& entry : *entries) {
    const std::optional<double> real = entry.real();
    // Phrased as "not within the range" so that NaN is refused too; comparing with each bound for
    // being outside would let it through.
    if (!real || !(*real >= low && *real <= high)) return std::nullopt;
    reals.push_back(*real);
  }
  return reals;
}
namespace {

// The order must follow the Track enum, whose values serve as indices; the same holds for the mode
// names and GameMode below.
constexpr std::array<std::string_view, kTracks.size()> kTrackNames{"std", "ext", "secret"};
constexpr std::array<std::string_view, 4> kGameModeNames{"casual", "advanced", "hardcore",
                                                         "custom"};

// The targets of "seven_" and "fifteen_" are lower than their names say.
constexpr std::pair<const char*, int> kAchievementTargets[] = {
    {"collect_1_flower", 1},
    {"collect_5_flowers", 1},
    {"collect_15_flowers", 1},
    {"collect_30_flowers", 1},
    {"collect_100_flowers", 1},
    {"collect_200_flowers", 1},
    {"collector", 1},
    {"one_mg_without_skip", 1},
    {"three_mg_without_skip", 3},
    {"seven_mg_without_skip", 5},
    {"fifteen_mg_without_skip", 10},
    {"all_mg_without_skip", 32},
    {"one_ho_without_hint", 1},
    {"three_ho_without_hint", 3},
    {"five_ho_without_hint", 5},
    {"ten_ho_without_hint", 10},
    {"all_ho_without_hint", 15},
    {"three_ho_three_min", 1},
    {"five_ho_three_min", 1},
    {"ten_ho_three_min", 1},
    {"one_mg_less_one_min", 1},
    {"one_ho_less_one_min", 1},
    {"one_ho_more_ten_min", 1},
    {"three_item_ho", 1},
    {"five_item_ho", 1},
    {"ten_item_ho", 1},
};

}  // namespace

std::string_view ToString(Track track) { return kTrackNames[static_cast<size_t>(track)]; }

// Matches the whole name, case included; an unknown or empty one gives none.
std::optional<Track> TrackNamed(std::string_view name) {
  for (const Track track : kTracks) {
    if (ToString(track) == name) return track;
  }
  return std::nullopt;
}

std::string_view ToString(GameMode mode) { return kGameModeNames[static_cast<size_t>(mode)]; }

std::string_view FirstChapter(Track track) {
  constexpr std::array<std::string_view, kTracks.size()> kFirst{"level1", "level4", "level"};
  return kFirst[static_cast<size_t>(track)];
}

SavedState::SavedState() {
  // Needed because a track's own default chapter is "level", which suits the "secret" track alone.
  for (const Track which : kTracks) track(which).common.chapter = FirstChapter(which);
  for (const auto& [name, target] : kAchievementTargets) achiev[name].target = target;
}

// The win flag is set aside before the track is replaced and put back after. Records, current room
// and hint timer go with the old track; the other two tracks are not touched.
void SavedState::ResetTrack(Track which) {
  const bool gamewin = track(which).common.gamewin;
  track(which) = {};
  track(which).common.gamewin = gamewin;
  track(which).common.chapter = FirstChapter(which);

  // These fields lie outside the tracks, so resetting any one track clears them. The game mode
  // itself, the achievements and the flowers remain.
  inventory_autohide = false;
  custom_gamemode = {};
  lvl1_tutor_skip = false;
  bonus_tutors_shown = {};
  start_room.clear();
  ho_count = 0;
  global_task_first = 0;

  // Decides which track is played next. "std" takes over at once; "ext" does so only if the main
  // story has been started or won, and otherwise currentprogress stays. Resetting "secret" never
  // changes it. Since a win survives the reset of "std", a player who has won can still move to
  // "ext" afterwards.
  const TrackProgress::Common& story = track(Track::kStd).common;
  if (which == Track::kStd) {
    currentprogress = which;
    new_hint = false;
  } else if (which == Track::kExt && (story.gamewin || story.gamestart)) {
    currentprogress = which;
  }
}

}  // namespace wh
