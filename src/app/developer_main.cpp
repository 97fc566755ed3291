#include <csignal>
#include <fstream>
#include <iostream>

#include "app/application_view.h"
#include "app/driver/driver.h"
#include "app/launch.h"
#include "cheater/developer_panels.h"
#include "engine/messages.h"
#include "levels/catalogue.h"

namespace wh {
namespace {

Launch LaunchWith(const Options& options) {
  Catalogue catalogue = GameCatalogue();
  AddDeveloperPanels(catalogue);
  return Launch(Build::kDeveloper, options, std::move(catalogue));
}

int RunScript(const Options& options, std::istream& script, Driver::OnFailure on_failure) {
  // A reader that goes away must not end the game before it has saved.
  std::signal(SIGPIPE, SIG_IGN);

  Launch launch = LaunchWith(options);
  Engine& engine = launch.engine();
  // The focus is usually with the terminal that gives the commands, and every level start ends the
  // test mode.
  const auto play_without_focus = [&] {
    if (!options.headless) engine.StartTestMode(0);
  };
  play_without_focus();
  const Subscription each_level = engine.bus().Subscribe<LoadingComplete>(play_without_focus);

  const ApplicationView view(launch.application());
  Driver driver(engine, view, [&] {
    launch.desktop().PumpEvents(engine);
    if (!options.headless) engine.Draw();
  });
  const bool passed = driver.RunScript(script, std::cout, on_failure);
  const int status = launch.Close();
  return passed ? status : EXIT_FAILURE;
}

int RunDeveloperBuild(const Options& options) {
  if (options.script.empty()) return LaunchWith(options).Play();
  if (options.script == "-") return RunScript(options, std::cin, Driver::OnFailure::kGoOn);

  std::ifstream file(options.script);
  file.peek();  // a folder opens, and only fails when read
  if (file.fail()) throw UsageError(fmt::format("--script: cannot read {}", options.script));
  return RunScript(options, file, Driver::OnFailure::kStop);
}

}  // namespace
}  // namespace wh

int main(int argc, char** argv) {
  return wh::Main(wh::Build::kDeveloper, argc, argv, wh::RunDeveloperBuild);
}
