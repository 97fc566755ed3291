/*
 * Sends engine messages and key presses into a running fixture level and checks what the room, the
 * dialogs and the log make of them. A change of screen mode reaches the open room, while a refused
 * one waits for the menu. Jump keys and the trace depend on the kind of build as well as on the
 * configuration.
 */
#include <gmock/gmock.h>

#include "engine/messages.h"
#include "engine/services/settings.h"
#include "game/core/log_trace.h"
#include "game/fixture_level.h"

namespace wh {
namespace {

using MessageRouterTest = FixtureLevelTest;

// Counts the calls, so a message delivered twice would show as well as one that is lost.
class WidthAwareRoom : public Room {
 public:
  explicit WidthAwareRoom(Level& level) : Room(level, "rm_wide") {}

  void ScreenModeChanged() override { ++changes; }

  int changes = 0;
};

TEST_F(MessageRouterTest, AChangeOfScreenModeReachesTheRoomOnScreen) {
  AddRoom<WidthAwareRoom>("rm_wide", R"(<obj name="rm_wide"/>)");
  profile_.played().common.currentroom = "rm_wide";
  StartChapter();
  engine().settings().SetWideScreen(false);
  EXPECT_EQ(level().Find<WidthAwareRoom>()->changes, 1);
}

TEST_F(MessageRouterTest, ARefusedScreenModeIsReportedOnlyOnceTheMenuHasOpened) {
  const auto is_reported = [this] {
    // A message with its default values stands for a refusal here.
    engine().bus().Send(ScreenModeToggled{});
    Settle();
    return CanClick("dialog_togglescreen_button_center");
  };
  Launch();
  EXPECT_FALSE(is_reported());
  EXPECT_EQ(level().Find<FixtureMenuRoom>()->placements, 1);
  Close();
  StartMenu();
  EXPECT_TRUE(is_reported());
}

TEST_F(MessageRouterTest, ThePlayersBuildHasNoJumpKeysAndNoTrace) {
  config_["editor"] = "1";
  StartChapter();
  // With the editor entry set but no developer build, the key must leave the level as it is.
  Do("key 113");
  Settle();
  EXPECT_EQ(status().level, kFixtureLevel);
  EXPECT_FALSE(Logged("[ cmn."));
}

TEST_F(MessageRouterTest, TheEditorsTraceLeavesOutInfo) {
  config_["editor"] = "1";
  developer_build_ = true;
  Launch();
  // Drops the lines of the start, so the list below can be exact.
  log_.clear();
  LogTrace(engine(), "plain");
  LogTrace(engine(), "chatter", TraceLevel::kInfo);
  LogTrace(engine(), "trouble", TraceLevel::kError);
  // A trace without a level is logged as UNKNOWN. Shorter level names are padded so that the bars
  // line up.
  EXPECT_THAT(log_, testing::ElementsAre("[ cmn.UNKNOWN ] || plain", "[ cmn.ERROR ]   || trouble"));
}

}  // namespace
}  // namespace wh
