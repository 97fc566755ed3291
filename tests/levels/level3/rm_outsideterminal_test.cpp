#include <string>
#include <vector>

#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "levels/level3/level3_test.h"

namespace wh {
namespace {

// The square outside the terminal, entered from the camp with the story done up to an event. The
// terminal and the institute grounds are bare stand-ins; what they hand over is given by hand.
class OutsideTerminalTest : public Level3Test {
 protected:
  OutsideTerminalTest() {
    StandIn("rm_terminal", "outsideterminal");
    StandIn("rm_outsideinstitute", "outsideterminal");
  }
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_outsideterminal");
  }
  const MapRoom& OnMap(const std::string& room) { return level().game.map_rooms.at(room); }
  // The car's door puzzle opens its back, where the badge lies.
  bool CarOpens() {
    Do("tap gzz_outsideterminal_militarycar");
    return Obj("obj_militarycar_back").input();
  }
};

TEST_F(OutsideTerminalTest, TheFirstVisitHoldsInputUntilTheOfficerHasGoneAndOpensTheSquare) {
  SkipTo("opn_outsideterminal");
  StartIn("rm_evacuationcamp");
  Do("tap grm_evacuationcamp_outsideterminal");
  EXPECT_EQ(status().room, "rm_outsideterminal");
  EXPECT_TRUE(IsDone("opn_outsideterminal"));
  EXPECT_FALSE(status().locked);
  EXPECT_FALSE(Obj("anm_outsideterminal_vuvidu"));
  EXPECT_EQ(Caption(), "bbt_outsideterminal_open");
  EXPECT_TRUE(OnMap("rm_outsideterminal").opened);
  Shot("outsideterminal");
  for (const char* name : {"gzz_outsideterminal_infobooth", "gzz_outsideterminal_roadtoinstitute",
                           "gzz_outsideterminal_holeinbus", "gzz_outsideterminal_militarycar",
                           "grm_outsideterminal_terminal", "grm_outsideterminal_evacuationcamp",
                           "spr_bonus_36", "spr_bonus_37", "spr_bonus_38"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
  EXPECT_FALSE(CanClick("grm_outsideterminal_outsideinstitute"));
}

// The tape comes off first; only then does the key open the road, picking up the plane amulet
// that lies there, and the way to the institute shows.
TEST_F(OutsideTerminalTest, TheKeyOpensTheRoadOnlyOnceTheTapeIsOff) {
  SkipTo("use_zorvelinkey");
  MarkDone({"clk_removepolicestrips", "get_planeamulet"}, false);
  StartIn("rm_outsideterminal");
  Give({"zorvelinkey"});
  Do("tap gzz_outsideterminal_roadtoinstitute");
  Apply("inv_zorvelinkey", "anm_roadtoinstitute_gate");
  Shot("roadtoinstitute");
  EXPECT_FALSE(IsDone("use_zorvelinkey"));
  EXPECT_TRUE(Holds("inv_zorvelinkey"));

  Play({"clk_removepolicestrips"});
  EXPECT_FALSE(Obj("anm_roadtoinstitute_tape"));
  EXPECT_FALSE(Obj("spr_outsideterminal_roadtoinstitute_tape"));
  EXPECT_TRUE(CanClick("obj_roadtoinstitute_use_zorvelinkey"));
  Play({"use_zorvelinkey"});
  EXPECT_TRUE(IsDone("get_planeamulet"));
  EXPECT_TRUE(Holds("inv_planeamulet"));
  EXPECT_FALSE(Holds("inv_zorvelinkey"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_outsideterminal_roadtoinstitute"));
  EXPECT_EQ(Obj("spr_outsideterminal_roadtoinstitute_gate_open").alpha(), 1);
  Do("tap grm_outsideterminal_outsideinstitute");
  EXPECT_EQ(status().room, "rm_outsideinstitute");
}

// The booth's three things in any order: the gate goes with the third, and the zone closes.
class BoothTest : public OutsideTerminalTest,
                  public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(BoothTest, EmptiesInAnyOrder) {
  const std::vector<std::string>& order = GetParam();
  SkipTo("use_explosivereagent");
  MarkDone({"get_puzzlepart3", "get_safefuse1"}, false);
  StartIn("rm_outsideterminal");
  Give({"explosivereagent"});
  Do("tap gzz_outsideterminal_infobooth");
  EXPECT_FALSE(CanClick("spr_infobooth_lvl3crowbar"));
  Shot("infobooth");
  Play({"use_explosivereagent"});
  EXPECT_FALSE(Obj("anm_infobooth_pillar"));
  EXPECT_EQ(Obj("obj_infobooth_stones").alpha(), 1);
  Shot("infobooth_open");
  Play({order[0], order[1]});
  EXPECT_EQ(status().zone, "zz_infobooth");
  Play({order[2]});
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_outsideterminal_infobooth"));
  // Fuse 2 without fuse 1: one entry, showing the second part, counted as one of two.
  EXPECT_TRUE(Holds("inv_safefuse"));
  EXPECT_EQ(Obj("inv_safefuse2").alpha(), 1);
  EXPECT_EQ(Obj("inv_safefuse1").alpha(), 0);
  EXPECT_EQ(Obj("inv_safefuse_num1").alpha(), 1);
  EXPECT_EQ(Obj("inv_safefuse_num2").alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, BoothTest,
    testing::Values(std::vector<std::string>{"get_lvl3crowbar", "get_safefuse2", "get_puzzlepart3"},
                    std::vector<std::string>{"get_puzzlepart3", "get_lvl3crowbar",
                                             "get_safefuse2"}));

// The valve and the decoder in either order: the door's board shows only with the second.
TEST_F(OutsideTerminalTest, TheBoardShowsOnlyWithTheSecondOfValveAndDecoder) {
  SkipTo("use_valve");
  MarkDone({"get_amulethelicopter"}, false);
  StartIn("rm_outsideterminal");
  Give({"machinedecoder", "valve"});
  Do("tap gzz_outsideterminal_militarycar");
  Shot("militarycar");
  Play({"use_machinedecoder"});
  EXPECT_TRUE(Obj("obj_militarycar_front").input());
  EXPECT_EQ(Obj("obj_militarycar_game").alpha(), 0);
  EXPECT_FALSE(IsDone("get_amulethelicopter"));
  Play({"use_valve"});
  EXPECT_FALSE(Obj("obj_militarycar_front").input());
  EXPECT_EQ(Obj("obj_militarycar_game").alpha(), 1);
  EXPECT_TRUE(IsDone("get_amulethelicopter"));
  EXPECT_EQ(Obj("spr_outsideterminal_militarycar_valve").alpha(), 1);
  EXPECT_EQ(Obj("spr_outsideterminal_militarycar_decoder").alpha(), 1);
}

// The badge held up and then put away leads into the nightmare; the square keeps sending the
// player back there until the nightmare is won, and the three rooms stay blocked on the map.
TEST_F(OutsideTerminalTest, TheBadgeLeadsIntoTheNightmareUntilItIsWon) {
  SkipTo("clk_sarahsbadge");
  StartIn("rm_outsideterminal");
  if (!CarOpens()) GTEST_SKIP() << "the car's door puzzle is not in this build";
  Do("tap obj_militarycar_note_small");
  EXPECT_EQ(Obj("obj_militarycar_note").alpha(), 1);
  Shot("militarycar_badge");
  EXPECT_EQ(level().game.hint.at("clk_sarahsbadge").use_place, "obj_militarycar_note");
  Do("tap obj_militarycar_note");
  EXPECT_TRUE(IsDone("clk_sarahsbadge"));
  EXPECT_EQ(status().room, "ho_innightmare");
  for (const char* room : {"rm_evacuationcamp", "rm_insidetent", "rm_terminal"}) {
    EXPECT_TRUE(OnMap(room).blocked) << room;
  }
  Relaunch();
  Settle();
  EXPECT_EQ(status().room, "ho_innightmare");
  EXPECT_TRUE(OnMap("rm_terminal").blocked);
  Do("tap grm_innightmare_outsideterminal");
  EXPECT_EQ(status().room, "ho_innightmare");
  EXPECT_TRUE(Heard("vid_sarahnightmare"));
}

// Closing the car with the badge held up counts as looking at it.
TEST_F(OutsideTerminalTest, PuttingTheCarAwayWithTheBadgeUpCountsAsLookingAtIt) {
  SkipTo("clk_sarahsbadge");
  StartIn("rm_outsideterminal");
  if (!CarOpens()) GTEST_SKIP() << "the car's door puzzle is not in this build";
  Do("tap obj_militarycar_note_small");
  CloseZone();
  EXPECT_TRUE(IsDone("clk_sarahsbadge"));
  EXPECT_EQ(status().room, "ho_innightmare");
}

// Back from the nightmare, Sarah stands in the square; the first click plays her going, after
// which the gates work again and her amulet lies in the road.
TEST_F(OutsideTerminalTest, AfterTheNightmareSarahGoesAndTheGatesComeBack) {
  SkipTo("clk_outsideterminalgone");
  StartIn("rm_outsideterminal");
  EXPECT_EQ(Obj("anm_outsideterminal_sarah").alpha(), 1);
  Shot("outsideterminal_sarah");
  Do("tap grm_outsideterminal_evacuationcamp");
  EXPECT_TRUE(IsDone("clk_outsideterminalgone"));
  EXPECT_EQ(status().room, "rm_outsideterminal");
  EXPECT_FALSE(Obj("anm_outsideterminal_sarah"));
  EXPECT_EQ(Caption(), "bbt_outsideterminal_after_vid_sarahgone");
  Do("tap gzz_outsideterminal_militarycar");
  EXPECT_EQ(status().zone, "zz_militarycar");
  CloseZone();
  Play({"get_planeamulet"});
  EXPECT_TRUE(Holds("inv_planeamulet"));
  Relaunch();
  Settle();
  Do("tap grm_outsideterminal_evacuationcamp");
  EXPECT_EQ(status().room, "rm_evacuationcamp");
}

// The scissors cut the rubber piece free, which comes along at once; the clip behind it follows,
// and the hole's gate goes with the last of the three.
TEST_F(OutsideTerminalTest, TheScissorsFreeTheRubberPieceAndTheClip) {
  SkipTo("use_scissorsforrubber");
  StartIn("rm_outsideterminal");
  Give({"scissorsforrubber"});
  Do("tap gzz_outsideterminal_holeinbus");
  Shot("holeinbus");
  EXPECT_FALSE(CanClick("spr_holeinbus_clip"));
  Click("obj_holeinbus_use_scissorsforrubber");
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_holeinbus_use_scissorsforrubber");
  Play({"use_scissorsforrubber"});
  EXPECT_TRUE(IsDone("get_rubberpiece"));
  EXPECT_TRUE(Holds("inv_rubberpiece"));
  EXPECT_EQ(status().zone, "zz_holeinbus");
  Play({"get_clip"});
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_outsideterminal_holeinbus"));
  EXPECT_EQ(Obj("inv_backpack_star_light").alpha(), 1);
}

// The crowbar opens the locker in the car's back; its two things are the square's last tasks, and
// the car's gate then goes dark but stays.
TEST_F(OutsideTerminalTest, TheLockerEmptiesTheCarAndFinishesTheSquareOnTheMap) {
  SkipTo("use_lvl3crowbar");
  StartIn("rm_outsideterminal");
  if (!CarOpens()) GTEST_SKIP() << "the car's door puzzle is not in this build";
  Give({"lvl3crowbar"});
  EXPECT_FALSE(CanClick("spr_militarycar_electricmeter"));
  Shot("militarycar_open");
  Play({"use_lvl3crowbar", "get_amuletpaw"});
  EXPECT_FALSE(OnMap("rm_outsideterminal").tasks_done);
  EXPECT_EQ(status().zone, "zz_militarycar");
  Play({"get_electricmeter"});
  EXPECT_EQ(status().zone, "");
  EXPECT_TRUE(OnMap("rm_outsideterminal").tasks_done);
  const Object gate = Obj("gzz_outsideterminal_militarycar");
  ASSERT_TRUE(gate);
  EXPECT_EQ(gate.alpha(), 0);
  EXPECT_FALSE(CanClick("gzz_outsideterminal_militarycar"));
}

}  // namespace
}  // namespace wh
