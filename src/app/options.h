#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/desktop.h"
#include "engine/engine.h"

namespace wh {

// A bad option or folder, said in one line.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Build { kPlayer, kDeveloper };

// What the command line asks for.
struct Options {
  std::string data_dir;  // the user's data folder when empty
  std::string assets;
  std::optional<WindowSize> screen;
  PlatformName platform = PlatformName::kPc;
  NameMap<std::string> config;

  // The developer build's own.
  std::string script;  // "-" for standard input
  bool headless = false;
  std::optional<uint64_t> seed;
};

// None when the arguments only asked for the help or the version, which went to `out`. Throws
// UsageError.
std::optional<Options> ParseOptions(Build build, std::vector<std::string> arguments,
                                    std::ostream& out);

}  // namespace wh
