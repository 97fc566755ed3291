/*
 * Keeps a shell script in step with the running game, so that a run can be played again outside
 * the test. Each launch opens a here-document that the commands fill, and it must be closed before
 * the next launch is written, as CloseAndLaunch and TearDown do.
 */
#include "levels/any_order/recorded_game.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "app/folders.h"
#include "engine/base/unknown_names.h"
#include "game/core/level_loader.h"

namespace wh {
namespace {

// Both the here-document's delimiter and its closing line. The newline belongs to it, as the shell
// wants the word alone on its line.
constexpr char kEndOfLaunch[] = "CLOSE\n";

}  // namespace

void RecordedGame::StartRecording(const std::string& name, const std::vector<std::string>& before) {
  // The recorded command line names no extra assets, so any kept here would make the replay
  // differ.
  extra_assets_.clear();
  script_path_ = Name("{}wickhollow_{}_{}.sh", testing::TempDir(), name, getpid());
  script_.open(script_path_);
  script_ << "data=$(mktemp -d)\n";
  for (const std::string& command : before) script_ << command << " >/dev/null\n";
  std::cout << "To play this again: sh " << script_path_ << std::endl;
  LaunchRecorded();
}

void RecordedGame::TearDown() {
  script_ << kEndOfLaunch << std::flush;
  if (HasFailure()) Shot(testing::UnitTest::GetInstance()->current_test_info()->name());
  GameTest::TearDown();
  if (!HasFailure()) std::remove(script_path_.c_str());
}

void RecordedGame::LaunchRecorded() {
  script_ << Name("'{}/wickhollow-dev' --headless --data-dir \"$data\"", ExecutableFolder())
          << Name(" --seed {} --platform {} --screen {}x{}", seed_, ToString(platform_),
                  screen_size_.x, screen_size_.y);
  for (const auto& [key, value] : config_) script_ << Name(" --set {}={}", key, value);
  script_ << " --script - <<" << kEndOfLaunch << std::flush;
  Launch();
}

void RecordedGame::CloseAndLaunch() {
  script_ << kEndOfLaunch;
  Close();
  LaunchRecorded();
}

bool RecordedGame::Command(const std::string& line) {
  // Written and flushed before the command runs, so a command that crashes the game is still in
  // the script.
  script_ << line << std::endl;
  const bool ok = Try(line).empty();
  for (const std::string& name : engine().unknown().names()) {
    throw PlayFault(Name("`{}` met the unknown name {}", line, name));
  }
  if (engine().is_quitting()) throw PlayFault(Name("`{}` ended the game", line));
  return ok;
}

bool RecordedGame::ClickIfInReach(std::string_view name) {
  return CanReach(name) && Command(Name("click {}", name));
}

bool RecordedGame::IsDone(std::string_view event) {
  // An event without a record counts as not done.
  const auto record = progress().records.find(event);
  return record != progress().records.end() && record->second.done;
}

bool RecordedGame::IsInChapter() { return app().level() && level().name != kMenuLevel; }

}  // namespace wh
