/*
 * Turns parsed options into a running game and its outcome into an exit status. Main parses the
 * command line, calls the caller's `run`, and hands an exception caught there to Fail. A Launch
 * first works out the engine's options, which touches the folders, and then builds its members in
 * turn.
 */
#include "app/launch.h"

#include <iostream>
#include <random>

#include "app/folders.h"

namespace wh {
namespace {

constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;

// Braced initializers run in order, so a bad overlay throws before PrepareDataFolder creates
// anything. The seed tests for presence, not value: `--seed 0` is kept, and only a missing seed
// draws a random one.
EngineOptions EngineOptionsFor(Build build, const Options& options) {
  return {.asset_folders = FindAssetFolders(ExecutableFolder(), options.assets),
          .data_folder = PrepareDataFolder(options.data_dir),
          .config = options.config,
          .platform = options.platform,
          .developer_build = build == Build::kDeveloper,
          .seed = options.seed ? *options.seed : std::random_device()(),
          .log = [](std::string_view line) { std::cerr << fmt::format("{}\n", line); }};
}

// The window opens before the engine reads its configuration, so only --set can choose.
std::string RendererSetting(const Options& options) {
  const auto setting = options.config.find("renderer");
  return setting != options.config.end() ? setting->second : "";
}

int Fail(const std::exception& error, int status, const std::optional<Options>& options,
         const std::function<bool(const std::string&)>& show_box) {
  const std::string line = fmt::format("wickhollow: {}", error.what());
  std::cerr << line << '\n';
  if (options && !options->headless) show_box(line);
  return status;
}

}  // namespace

// The folders are checked first, so that no window opens for a bad one.
Launch::Launch(Build build, const Options& options, Catalogue catalogue)
    : Launch(EngineOptionsFor(build, options), options, std::move(catalogue)) {}

// Members are built in the order the class declares them, not the order written here. The lock and
// the desktop read `engine_options` before the engine takes it by move, so `engine_` must stay
// declared after both.
Launch::Launch(EngineOptions engine_options, const Options& options, Catalogue catalogue)
    : lock_(engine_options.data_folder),
      desktop_({.headless = options.headless,
                .window_size = options.screen,
                .renderer = RendererSetting(options),
                .log = engine_options.log}),
      engine_(desktop_.platform(), std::move(engine_options)),
      application_(engine_, std::move(catalogue)) {
  application_.Start();
}

int Launch::Play() {
  desktop_.Run(engine_);
  return Close();
}

// The status is read last, so that it includes whatever closing changes.
int Launch::Close() {
  engine_.Close();
  return engine_.exit_status();
}

int Main(Build build, int argc, char** argv, const std::function<int(const Options&)>& run,
         const std::function<bool(const std::string&)>& show_box) {
  // Declared outside the try block, so that the handlers can see whether parsing got through.
  // UsageError is also a std::exception, so its handler has to come first.
  std::optional<Options> options;
  try {
    options = ParseOptions(build, {argv + 1, argv + argc}, std::cout);
    return options ? run(*options) : 0;
  } catch (const UsageError& error) {
    return Fail(error, kUsageStatus, options, show_box);
  } catch (const std::exception& error) {
    return Fail(error, kFailureStatus, options, show_box);
  }
}

}  // namespace wh
