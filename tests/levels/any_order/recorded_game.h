#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/level.h"
#include "support/game_test.h"

namespace wh {

// What an automatic player has found wrong with the game.
class PlayFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The real game from its first launch on, with every command written to a shell script that plays
// it again. The script is written as the game goes, so it outlives a crash too.
class RecordedGame : public GameTest {
 public:
  // Throws PlayFault on an unknown name or a callback that threw. False when the command failed.
  bool Command(const std::string& line);
  bool ClickAt(Vec2 point) { return Command(Name("click {} {}", point.x, point.y)); }
  bool CanReach(std::string_view name) { return Obj(name).TakesInput() && CanClick(name); }
  // False, and no time passes, when the object is out of reach.
  bool ClickIfInReach(std::string_view name);
  void Pass(double seconds) { Command(Name("wait {}", seconds)); }
  void CloseAndLaunch();

  // Only for looking: nothing but commands may change the game.
  using GameTest::engine;
  using GameTest::Obj;
  using GameTest::status;
  const Level& level() { return *app().level(); }
  const SavedState& state() { return app().state(); }
  // The track of the chapter played: the bonus chapter keeps its own.
  const TrackProgress& progress() { return state().track(track_); }
  bool IsDone(std::string_view event);
  bool IsInChapter();

 protected:
  Track track_ = Track::kStd;
  // `before` are shell commands that make the data folder "$data" that the game starts from.
  void StartRecording(const std::string& name, const std::vector<std::string>& before = {});
  // Keeps the script and says where it is when the test has failed.
  void TearDown() override;

 private:
  void LaunchRecorded();

  std::string script_path_;
  std::ofstream script_;
};

}  // namespace wh
