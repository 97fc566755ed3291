/*
 * Checks how the settings in assets/config.xml combine with the options laid over them, and what a
 * caller reads back. The tests write the file and options_ first, because engine() reads both when
 * it builds the engine. Number and Flag take a fallback from the caller, used when the value is
 * empty or does not parse.
 */
#include "engine/services/config.h"

#include <gmock/gmock.h>

#include "engine/content/assets.h"
#include "support/engine_test.h"

namespace wh {
namespace {

using ConfigTest = EngineTest;

TEST_F(ConfigTest, OptionsLieOverTheFile) {
  WriteAsset("assets/config.xml", R"(<config>
    <set key="url.a" value="file"/> <set key="url.b" value="file"/>
    <set key="project_version" value=""/>
  </config>)");
  options_.config = {{"url.b", "option"}};
  EXPECT_EQ(engine().config().Text("url.a"), "file");
  EXPECT_EQ(engine().config().Text("url.b"), "option");
  EXPECT_EQ(engine().config().Text("project_version"), Engine::Version());
}

// Each line that a refused --set writes names the key; the value the file gave stays.
TEST_F(ConfigTest, AnUnknownKeyOrAValueOfTheWrongTypeIsRefusedByName) {
  WriteAsset("assets/config.xml", R"(<config>
    <set key="slots" type="number" value="7"/> <set key="bonus" type="flag" value="1"/>
    <set key="name" value="file"/> <set key="project_version" value=""/>
  </config>)");
  // The first three are refused, each for its own reason: no number, no flag, no such key in the
  // file. One bad option does not stop the good one after it.
  options_.config = {{"slots", "seven"}, {"bonus", "maybe"}, {"nmae", "x"}, {"name", "option"}};
  EXPECT_EQ(engine().config().Number("slots", 0), 7);
  EXPECT_TRUE(engine().config().Flag("bonus", false));
  EXPECT_EQ(engine().config().Text("name"), "option");
  EXPECT_EQ(engine().config().Text("nmae"), "");
  for (const char* key : {"--set: \"slots\"", "--set: \"bonus\"", "setting \"nmae\""}) {
    EXPECT_EQ(CountLogged(key), 1) << key;
  }
  EXPECT_EQ(CountLogged("\"name\""), 0);
}

TEST_F(ConfigTest, AnEmptyValueOfAnyTypeAsksForTheDefault) {
  WriteAsset("assets/config.xml", R"(<config><set key="slots" type="number" value="7"/></config>)");
  options_.config = {{"slots", ""}};
  // The empty option still hides the file's 7, so the caller's 5 comes back.
  EXPECT_EQ(engine().config().Number("slots", 5), 5);
  EXPECT_EQ(CountLogged("--set"), 0);
}

TEST_F(ConfigTest, WhatIsNoNumberOrFlagGivesTheFallback) {
  Config config;
  // The whole text has to be a number, so "7 slots" gives 60 and not 7. A plain 0, below, is a
  // value and not a gap.
  for (const char* value : {"", "7 slots", "nan", "2 3"}) {
    config.Set("key", value);
    EXPECT_EQ(config.Number("key", 60), 60) << value;
    EXPECT_TRUE(config.Flag("key", true)) << value;
  }
  config.Set("key", "0");
  EXPECT_EQ(config.Number("key", 60), 0);
  EXPECT_FALSE(config.Flag("key", true));
}

TEST_F(ConfigTest, AMalformedFileNamesItsLine) {
  WriteAsset("assets/config.xml", "<config>\n<set value='1'/>\n</config>");
  EXPECT_THAT([&] { engine(); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("config.xml:2")));
}

}  // namespace
}  // namespace wh
