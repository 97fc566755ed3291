/*
 * Plays the doll scene twice as a replay: the first run stops with two parts placed, and the
 * second must start from the beginning and reach the win. Both runs click the pieces first, since
 * the doll parts come after them.
 */
#include "levels/level3/ho_innightmare/doll_rules.h"
#include "levels/level3/replay_test.h"

namespace wh {
namespace {

using level3::doll::kPicPos;

class InNightmareReplayTest : public Level3ReplayTest {
 protected:
  void Find(std::string_view item) {
    Click(Name("spr_innightmare_{}", item));
    Rest();
  }
  void FindAll() {
    for (const char* item : {"leg1", "facepart1", "chest", "leg2", "skirt", "facepart2", "hand1",
                             "facepart3", "hat", "necklace", "hand2", "hair"}) {
      Find(item);
    }
  }
  void PlaceOnDoll(int part) {
    const Vec2 at = kPicPos[part - 1].on_doll;
    Drag(Name("spr_innightmare_doll_part_{}", part), Name("{} {}", at.x, at.y));
    // A part that misses flies back for half a second at most, so 0.6 seconds outlasts the flight.
    Do("settle\nwait 0.6\nsettle");
  }
};

TEST_F(InNightmareReplayTest, TheReplayNeedsNoFlowerAndStartsWithTheDollApart) {
  StartOnPageOf("ho_innightmare");
  ExpectReplays(
      "grm_innightmare_outsideterminal",
      [this] {
        FindAll();
        PlaceOnDoll(1);
        // Leaves the doll half done, so that the next run has something to undo: part 1 must be
        // back among the loose parts.
        PlaceOnDoll(2);
      },
      [this] {
        EXPECT_FALSE(Obj("obj_innightmare_back_2"));
        // The turtles take turns in every replay.
        EXPECT_TRUE(Obj("tmr_innightmare_timer").playing());
        EXPECT_EQ(Obj("obj_innightmare_stage_2").alpha(), 0);
        EXPECT_EQ(Obj("spr_innightmare_doll_part_1").parent(), "obj_innightmare_doll_parts");
        EXPECT_TRUE(Obj("spr_innightmare_hat_shadow"));
        FindAll();
        for (int part = 1; part <= 12; ++part) PlaceOnDoll(part);
        EXPECT_TRUE(IsSecretDone("win_innightmare"));
        EXPECT_FALSE(Heard("aud_3lvl_ho_nightmare"));
      });
}

}  // namespace
}  // namespace wh
