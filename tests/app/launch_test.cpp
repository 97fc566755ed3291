#include "app/launch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/assets.h"

namespace wh {
namespace {

// What the player is shown when the game cannot start, beside the line on standard error.
std::vector<std::string> BoxesFor(Build build, std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  std::vector<std::string> shown;
  const int status = Main(
      build, static_cast<int>(argv.size()), argv.data(),
      [](const Options&) -> int { throw ContentError("mod_square.xml:2: a broken scene"); },
      [&](const std::string& text) {
        shown.push_back(text);
        return true;
      });
  EXPECT_NE(status, 0);
  return shown;
}

TEST(LaunchTest, AnErrorBeforeTheWindowOpensIsShownInABoxUnlessHeadless) {
  EXPECT_EQ(BoxesFor(Build::kPlayer, {"wickhollow"}),
            std::vector<std::string>{"wickhollow: mod_square.xml:2: a broken scene"});
  EXPECT_EQ(BoxesFor(Build::kDeveloper, {"wickhollow-dev"}).size(), 1);
  EXPECT_TRUE(BoxesFor(Build::kDeveloper, {"wickhollow-dev", "--headless"}).empty());
  // A command line that cannot be read comes from a terminal, which shows the line.
  EXPECT_TRUE(BoxesFor(Build::kPlayer, {"wickhollow", "--no-such-option"}).empty());
}

}  // namespace
}  // namespace wh
