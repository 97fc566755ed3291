/*
 * Turns the command line into Options, or into a UsageError that names the bad option.
 * ParseOptions declares the options on a CLI11 parser, whose callbacks convert each value with the
 * small Parse functions and store it in the Options being built. The developer's options are
 * declared only for that build, so the player build refuses them as unknown.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>

#include "engine/base/text.h"

namespace wh {
namespace {

// Both bounds are allowed values, and the error message is built from them.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// Splits at the first "x": "800x600" gives 800 and 600, while "800x600x2" leaves "600x2", which is
// no number and is refused. A side that failed to parse is an empty optional. That compares less
// than any number, so `is_side` rejects it without a test of its own.
WindowSize ParseScreen(std::string_view text) {
  const auto is_side = [](std::optional<int> side) {
    return side >= kSmallestSide && side <= kLargestSide;
  };
  if (const size_t cross = text.find('x'); cross != text.npos) {
    const auto width = ParseNumber<int>(text.substr(0, cross));
    const auto height = ParseNumber<int>(text.substr(cross + 1));
    if (is_side(width) && is_side(height)) return {*width, *height};
  }
  throw UsageError(fmt::format("--screen: \"{}\" is not WxH with sides from {} to {}", text,
                               kSmallestSide, kLargestSide));
}

// The accepted names come from ToString, but the message here and the type name in DeclareCommon
// spell them out. A new platform has to be added in all three places.
PlatformName ParsePlatform(std::string_view text) {
  using enum PlatformName;
  for (PlatformName name : {kPc, kMac, kIos, kAndroid}) {
    if (ToString(name) == text) return name;
  }
  throw UsageError(fmt::format("--platform: \"{}\" is not pc, mac, ios or android", text));
}

// Parsing as an unsigned type refuses "-1" instead of wrapping it round to a huge seed.
uint64_t ParseSeed(std::string_view text) {
  if (const auto seed = ParseNumber<uint64_t>(text)) return *seed;
  throw UsageError(fmt::format("--seed: \"{}\" is not a whole number from 0 up", text));
}

// An empty name would otherwise stand for the user's data folder, which was not asked for.
std::string ParseFolder(const std::string& text) {
  if (text.empty()) throw UsageError("--data-dir: an empty name is not a folder");
  return text;
}

// Only the first equals sign divides: "a=b=c" stores "b=c" under "a", and "a=" stores an empty
// value. When a key is repeated, the last one wins.
void AddSetting(const std::string& text, NameMap<std::string>& config) {
  const size_t equals = text.find('=');
  if (equals == 0 || equals == text.npos) {
    throw UsageError(fmt::format("--set: \"{}\" is not key=value", text));
  }
  config[text.substr(0, equals)] = text.substr(equals + 1);
}

// The callbacks keep a reference to `options`, so it must outlive the parsing. A UsageError thrown
// in one is no CLI::ParseError and leaves ParseOptions unchanged.
void DeclareCommon(CLI::App& parser, Options& options) {
  parser.add_option("--data-dir", "Where profiles and settings are kept")
      ->type_name("DIR")
      ->each([&options](const std::string& text) { options.data_dir = ParseFolder(text); });
  parser.add_option("--assets", options.assets, "Content to lay over the built-in content")
      ->type_name("DIR");
  parser.add_option("--screen", "The window's size")
      ->type_name("WxH")
      ->each([&options](const std::string& text) { options.screen = ParseScreen(text); });
  parser.add_option("--platform", "Behave as on this platform")
      ->type_name("pc|mac|ios|android")
      ->each([&options](const std::string& text) { options.platform = ParsePlatform(text); });
  parser.add_option("--set", "Change the engine's configuration; may be repeated")
      ->type_name("key=value")
      ->take_all()
      ->each([&options](const std::string& text) { AddSetting(text, options.config); });
}

void DeclareDriver(CLI::App& parser, Options& options) {
  parser.add_option("--script", options.script, "Play by these commands; - for standard input")
      ->type_name("FILE");
  parser.add_flag("--headless", options.headless, "Run without a display or a sound card");
  parser.add_option("--seed", "Fix chance")
      ->type_name("N")
      ->each([&options](const std::string& text) { options.seed = ParseSeed(text); });
}

}  // namespace

std::optional<Options> ParseOptions(Build build, std::vector<std::string> arguments,
                                    std::ostream& out) {
  Options options;
  CLI::App parser("Wickhollow, a hidden-object puzzle adventure.",
                  build == Build::kPlayer ? "wickhollow" : "wickhollow-dev");
  parser.set_version_flag("--version", fmt::format("Wickhollow {}", Engine::Version()));
  DeclareCommon(parser, options);
  if (build == Build::kDeveloper) DeclareDriver(parser, options);

  // CLI::Success, which stands for a help or version request, derives from CLI::ParseError. Its
  // handler must stay first, or asking for help would be reported as a usage error.
  try {
    // CLI11 takes its arguments from the back.
    std::ranges::reverse(arguments);
    parser.parse(arguments);
  } catch (const CLI::Success& request) {
    parser.exit(request, out);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw UsageError(error.what());
  }
  return options;
}

}  // namespace wh
