/*
 * Plays ho_notwaiting as a chapter replay. ExpectReplays gets the exit's name and two steps: the
 * first checks the fresh scene and leaves it with two things found, the second checks that both
 * are back and wins through Solve. Find lets each click settle before the next.
 */
#include "levels/level3/replay_test.h"

namespace wh {
namespace {

class NotWaitingReplayTest : public Level3ReplayTest {
 protected:
  void Find(std::string_view item) {
    Click(Name("spr_notwaiting_{}", item));
    Rest();
  }
  void Solve() {
    for (const char* item : {"rope", "umbrella", "boot", "scarf", "flask", "bracelet", "tin", "mug",
                             "hat", "glasses", "teddy", "thermos"}) {
      Find(item);
    }
    EXPECT_TRUE(CanClick("spr_notwaiting_knife"));
    Find("knife");
    EXPECT_TRUE(IsSecretDone("win_notwaiting"));
    EXPECT_FALSE(Obj("grm_notwaiting_evacuationcamp").input());
    // A replay's win counts as the secret but hands out no knife, unlike a win in the story.
    EXPECT_FALSE(Holds("inv_lvl3knife"));
  }
};

TEST_F(NotWaitingReplayTest, StartsWholeWithoutItsFlowerAndIsWonTwiceInARow) {
  StartOnPageOf("ho_notwaiting");
  ExpectReplays(
      "grm_notwaiting_evacuationcamp",
      [this] {
        EXPECT_EQ(Obj("spr_bonus_32").alpha(), 0);
        EXPECT_FALSE(Obj("spr_bonus_32").input());
        EXPECT_TRUE(CanClick("int_button_hint"));
        Find("rope");
        Find("boot");
      },
      [this] {
        EXPECT_TRUE(CanClick("spr_notwaiting_rope"));
        EXPECT_TRUE(Obj("spr_notwaiting_boot_shadow"));
        EXPECT_TRUE(Obj("itm_notwaiting_rope"));
        EXPECT_EQ(Obj("anm_notwaiting_knife_2").alpha(), 0);
        EXPECT_TRUE(CanClick("obj_notwaiting_knife_touch"));
        Solve();
      });
}

}  // namespace
}  // namespace wh
