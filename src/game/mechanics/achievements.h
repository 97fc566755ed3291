#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/module.h"

namespace wh {

enum class AchievementGroup { kHo, kMg };

// Counts achievements, keeps the time rules, and holds toasts back while an ending plays.
class Achievements : public Module {
 public:
  explicit Achievements(Level& level) : Module(level, "common_impl") {}

  void Init() override;

  // A scene was won without a hint, or a puzzle without a skip.
  void CheckAchiev(AchievementGroup group);
  // Raises the count. Only the call that reaches the target asks for a toast, so whoever shows it
  // must not test the count again.
  void CompleteAchiev(std::string_view name);

  // Shows a toast now, or when the hold ends.
  void QueueToast(std::string name);
  // Holds are not counted.
  void PauseAchiev(bool hold);

  // As a scene or mini-game is entered, and won, on its chapter's own track.
  void StartTimePassing(const std::string& room);
  void EndTimePassing(const std::string& room);

  // After each object found in the scene on screen; the first starts the stopwatch.
  void StopwatchHoFind();
  // As the scene is left.
  void StopwatchHoClose();

  // The player is on a visit to the achievements or the collectables room.
  bool go_acievements = false;

 private:
  void CompleteOnce(std::string_view name);
  void JudgeTime(std::string_view kind, double seconds_left);
  bool HasObjectsLeft() const;
  Object Stopwatch() const;

  bool pause_achiev_ = false;
  std::vector<std::string> paused_achiev_tab_;
  std::vector<double> stopwatch_;  // the seconds between this visit's finds
};

}  // namespace wh
