/*
 * Checks that the back key leads from each of two side rooms to the chapter room, with the flag
 * cleared and the menu button clickable.
 */
#include "game/interface/extras/extras_facade.h"
#include "game/mechanics/achievements.h"
#include "levels/level1/level1_test.h"

namespace wh {
namespace {

using BackKeyInChapterTest = Level1Test;

TEST_F(BackKeyInChapterTest, LeavesTheSideRoomsWithTheWidgetsAlive) {
  platform_ = PlatformName::kAndroid;
  SkipTo("get_blueracer");
  StartIn("rm_neartown");
  for (const char* room : {"rm_achievements", "rm_collectable"}) {
    SCOPED_TRACE(room);
    // Set by hand because the test enters the room directly; the second round starts where the
    // first returned.
    level().achievements.go_acievements = true;
    level().extras.GotoSideRoom(room);
    Settle();
    ASSERT_EQ(status().room, room);
    Do("key 27\nsettle");
    EXPECT_EQ(status().room, "rm_neartown");
    EXPECT_FALSE(level().achievements.go_acievements);
    EXPECT_TRUE(CanClick("int_button_menu"));
  }
}

}  // namespace
}  // namespace wh
