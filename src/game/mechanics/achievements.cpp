/*
 * Counts progress towards achievements in the saved state and shows a toast when a count meets its
 * target. Rooms are timed from StartTimePassing to EndTimePassing, which judges the time and the
 * row of fast scenes. Within a scene, StopwatchHoFind records the seconds between finds and looks
 * for quick runs.
 */
#include "game/mechanics/achievements.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/services/phone_bridge.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/interface/extras/extras_facade.h"
#include "game/interface/panels/panel_control.h"
#include "game/mechanics/event_flags.h"
#include "game/port/port.h"

namespace wh {
namespace {

constexpr char kTimer[] = "tmr_common_achiev";
constexpr double kQuickTime = 60;
constexpr double kFastTime = 180;
constexpr double kSlowTime = 600;
constexpr int kPlaceWonReport = 15;

constexpr std::string_view kWithoutHint[] = {"one_ho_without_hint", "three_ho_without_hint",
                                             "five_ho_without_hint", "ten_ho_without_hint",
                                             "all_ho_without_hint"};
constexpr std::string_view kWithoutSkip[] = {"one_mg_without_skip", "three_mg_without_skip",
                                             "seven_mg_without_skip", "fifteen_mg_without_skip",
                                             "all_mg_without_skip"};

// So many fast scenes in a row, or so many finds in as many seconds.
struct Streak {
  int length;
  std::string_view of_scenes;
  std::string_view of_finds;
};
constexpr Streak kStreaks[] = {{3, "three_ho_three_min", "three_item_ho"},
                               {5, "five_ho_three_min", "five_item_ho"},
                               {10, "ten_ho_three_min", "ten_item_ho"}};

}  // namespace

void Achievements::Init() { level_.scene.Create(Kind::kTimer, kTimer); }

void Achievements::CheckAchiev(AchievementGroup group) {
  // Each name has a target of its own, so one call moves the whole group on by one.
  for (const std::string_view name : group == AchievementGroup::kHo ? kWithoutHint : kWithoutSkip) {
    CompleteAchiev(name);
  }
}

void Achievements::CompleteAchiev(std::string_view name) {
  Achievement& achievement = state().achiev.at(std::string(name));
  // Equality, not "at least", gives one toast: the count may go on past its target.
  if (++achievement.count == achievement.target) QueueToast(std::string(name));
}

void Achievements::CompleteOnce(std::string_view name) {
  if (state().achiev.at(std::string(name)).count == 0) CompleteAchiev(name);
}

void Achievements::QueueToast(std::string name) {
  if (pause_achiev_) {
    paused_achiev_tab_.push_back(std::move(name));
  } else {
    level_.extras.ShowAchiev(name);
  }
}

void Achievements::PauseAchiev(bool hold) {
  pause_achiev_ = hold;
  if (hold) return;
  // The hold is already off, so these go straight out. The list is emptied first, so a toast held
  // again meanwhile lands in a fresh one.
  for (std::string& name : std::exchange(paused_achiev_tab_, {})) QueueToast(std::move(name));
}

void Achievements::StartTimePassing(const std::string& room) {
  Obj(kTimer).AttachTo(room);
  std::vector<SavedState::Visit>& entered = state().start_room;
  if (const auto entry = std::ranges::find(entered, room, &SavedState::Visit::room);
      entry != entered.end()) {
    // A return to the room only adds a visit and leaves the countdown alone; EndTimePassing judges
    // the time of single visits only.
    ++entry->visits;
    return;
  }
  entered.push_back({.room = room, .visits = 1});
  Obj(kTimer).StartTimer(kSlowTime, {});
}

void Achievements::EndTimePassing(const std::string& room) {
  std::vector<SavedState::Visit>& entered = state().start_room;
  const auto entry = std::ranges::find(entered, room, &SavedState::Visit::room);
  if (entry == entered.end()) return;
  const int visits = entry->visits;
  // With the entry gone, a second end for the same room does nothing.
  entered.erase(entry);
  const std::string kind = GetObjectPrefix(room);
  std::string name = GetObjectName(room);
  if (name.empty()) name = GetObjectName(level_.rooms.GetCurrent());  // given without its kind
  if (engine().IsPhone()) {
    // Reading the flag also clears it, so it counts for one report only.
    const bool skip_pressed = std::exchange(level_.port.skip_mg, false);
    engine().phone().Analytics(kPlaceWonReport, {name, skip_pressed ? "yes" : "no"});
  }

  const ProgressRecord* win = level_.flags.FindRecord("win_" + name);
  const bool skipped = kind == "mg" && win && win->skip.value_or(false);
  // A skipped minigame is not judged, and leaves the row of fast scenes as it was.
  if (!skipped) {
    StopwatchHoClose();
    if (visits == 1) {
      // The time must be read before the timer is stopped below.
      JudgeTime(kind, Obj(kTimer).time());
    } else {
      state().ho_count = 0;
    }
  }
  Obj(kTimer).Stop();
}

void Achievements::JudgeTime(std::string_view kind, double seconds_left) {
  if (kind != "ho" && kind != "mg") return;
  // The timer counts down from 600: with 450 left, 150 were played, which is within 180 and
  // lengthens the row, but too slow for the one-minute award.
  const double played = kSlowTime - seconds_left;
  if (played <= kQuickTime) CompleteOnce(Name("one_{}_less_one_min", kind));
  if (kind != "ho") return;

  if (seconds_left <= 0) CompleteOnce("one_ho_more_ten_min");
  state().ho_count = played <= kFastTime ? state().ho_count + 1 : 0;
  for (const Streak& streak : kStreaks) {
    // The row grows by one at a time, so it meets 3, 5 and 10 in turn.
    if (state().ho_count == streak.length) CompleteOnce(streak.of_scenes);
  }
}

void Achievements::StopwatchHoFind() {
  const Object stopwatch = Stopwatch();
  if (!stopwatch) {
    // The handle gives its name even when the object is absent, and that name is used to create
    // it.
    level_.scene.Create(Kind::kTimer, stopwatch.name()).AttachTo(level_.rooms.GetCurrent());
  }
  stopwatch_.push_back(stopwatch.time());
  stopwatch.Stop().SetTime(0);

  // Every earlier run of finds was judged when it ended.
  for (const Streak& streak : kStreaks) {
    if (std::ssize(stopwatch_) < streak.length) continue;
    // Only the latest finds are added up. After gaps of 4, 1.2, 0.9 and 0.8 seconds the last three
    // make 2.9, which is within 3; five finds are not there yet.
    const double seconds = std::accumulate(stopwatch_.end() - streak.length, stopwatch_.end(), 0.0);
    if (seconds <= streak.length) CompleteOnce(streak.of_finds);
  }
  // After the last find it stays stopped at zero.
  if (HasObjectsLeft()) stopwatch.StartStopwatch();
}

void Achievements::StopwatchHoClose() {
  stopwatch_.clear();
  Stopwatch().IfPresent().Stop().SetTime(0);
}

bool Achievements::HasObjectsLeft() const {
  const ProgressRecord* win =
      level_.flags.FindRecord("win_" + GetObjectName(level_.rooms.GetCurrent()));
  if (level_.panels.itempanel_countdown > 0) return true;
  // A record with a stage decides alone; the task panel's count is asked only without one.
  if (win && win->stage) return !win->stage->IsPastLast();
  return level_.panels.taskpanel_countdown > 0;
}

Object Achievements::Stopwatch() const {
  return Obj("tmr_{}_object_achiev", GetObjectName(level_.rooms.GetCurrent()));
}

}  // namespace wh
