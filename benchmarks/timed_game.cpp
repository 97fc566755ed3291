#include "timed_game.h"

#include <ctime>
#include <fstream>
#include <stdexcept>

#include "app/folders.h"
#include "levels/catalogue.h"

namespace wh {

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

TimedGame::TimedGame(const std::string& data_folder, std::function<void(TimedGame&)> after_frame,
                     const DesktopOptions& desktop)
    : desktop_(desktop),
      engine_(desktop_.platform(), {.asset_folders = FindAssetFolders(ExecutableFolder(), ""),
                                    .data_folder = data_folder,
                                    .seed = 1,
                                    .log = [](std::string_view) {}}),
      application_(engine_, GameCatalogue()) {
  application_.Start();
  driver_.emplace(engine_, view_, [this, after_frame = std::move(after_frame)] {
    if (after_frame && driver_) after_frame(*this);
  });
}

void TimedGame::Do(const std::string& command) {
  const Driver::Answer answer = driver_->Execute(command);
  if (!answer.ok()) throw std::runtime_error(Name("`{}` failed: {}", command, answer.error));
}

void TimedGame::PlayWalkthrough(const std::function<bool()>& done) {
  std::ifstream script(WALKTHROUGH);
  if (!script) throw std::runtime_error("cannot read " WALKTHROUGH);
  for (std::string line; std::getline(script, line) && !(done && done());) Do(line);
}

}  // namespace wh
