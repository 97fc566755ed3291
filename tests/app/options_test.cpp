/*
 * Runs argument lists through ParseOptions for both builds and checks the values read, the error
 * messages and the printed texts. Parse is for lists that yield options, Printed for those that
 * print something and yield none.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include <sstream>

namespace wh {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using testing::ThrowsMessage;

Options Parse(Build build, std::vector<std::string> arguments) {
  std::ostringstream out;
  // value() throws if the parser returned no options, so a list that merely prints fails the test
  // here.
  return ParseOptions(build, std::move(arguments), out).value();
}

std::string Printed(Build build, std::string argument) {
  std::ostringstream out;
  EXPECT_FALSE(ParseOptions(build, {std::move(argument)}, out));
  return out.str();
}

TEST(OptionsTest, ReadsEveryOption) {
  // Values come both after a space and after an equals sign. "a" is set twice and the later, empty
  // value wins; "url" is split at its first equals sign, so its value keeps the second one.
  const Options options =
      Parse(Build::kDeveloper, {"--data-dir", "my saves", "--assets=art", "--screen", "800x600",
                                "--platform", "ios", "--set", "a=1", "--set", "url=x?y=[1,2]",
                                "--set", "a=", "--script", "-", "--headless", "--seed", "0"});

  EXPECT_EQ(options.data_dir, "my saves");
  EXPECT_EQ(options.assets, "art");
  EXPECT_EQ(options.screen.value().width, 800);
  EXPECT_EQ(options.screen.value().height, 600);
  EXPECT_EQ(options.platform, PlatformName::kIos);
  EXPECT_THAT(options.config, ElementsAre(Pair("a", ""), Pair("url", "x?y=[1,2]")));
  EXPECT_EQ(options.script, "-");
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.seed, 0u);
}

TEST(OptionsTest, NamesABadOptionInOneLine) {
  // Among them are a missing value, a zero width, a third dimension, a number too large for an int
  // and a setting without a name.
  const std::vector<std::string> kCases[] = {
      {"--bogus"},           {"stray"},
      {"--screen"},          {"--screen", "800"},
      {"--screen", "0x600"}, {"--screen", "800x600x2"},
      {"--platform", "tv"},  {"--screen", "99999999999x600"},
      {"--set", "novalue"},  {"--set", "=1"},
      {"--seed", "-1"},      {"--seed", "1.5"},
      {"--data-dir", ""},
  };
  for (const auto& arguments : kCases) {
    // The message has to contain the first argument, which is the option itself, and stay on one
    // line.
    EXPECT_THAT([&] { Parse(Build::kDeveloper, arguments); },
                ThrowsMessage<UsageError>(AllOf(HasSubstr(arguments[0]), Not(HasSubstr("\n")))))
        << arguments.back();
  }
}

TEST(OptionsTest, ThePlayersGameHasNoDriverOptions) {
  for (const char* option : {"--script=-", "--headless", "--seed=1"}) {
    // The developer build accepts these same options, so the refusal depends on the build alone.
    EXPECT_THROW(Parse(Build::kPlayer, {option}), UsageError) << option;
  }
}

TEST(OptionsTest, HelpAndVersionOnlyPrint) {
  EXPECT_THAT(Printed(Build::kPlayer, "--help"), HasSubstr("--data-dir"));
  EXPECT_THAT(Printed(Build::kDeveloper, "--help"), HasSubstr("--script"));
  EXPECT_THAT(Printed(Build::kPlayer, "--version"), HasSubstr(Engine::Version()));
}

}  // namespace
}  // namespace wh
