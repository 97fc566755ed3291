#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/content/pictures.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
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
  // Where the player is, what they hold, what can be clicked and which of the square's pictures
  // show.
  std::set<std::string> Seen() {
    std::set<std::string> seen = {"room " + status().room, "zone " + status().zone};
    for (const std::string& item : status().inventory) seen.insert("item " + item);
    for (const Pointer::Target& target : engine().pointer().Targets()) {
      if (!target.name.starts_with("int_") && !target.name.starts_with("obj_int_") &&
          !target.name.starts_with("spr_int_")) {
        seen.insert("target " + target.name);
      }
    }
    for (const char* picture :
         {"spr_outsideterminal_roadtoinstitute_gate_open",
          "spr_outsideterminal_roadtoinstitute_gate_close",
          "spr_outsideterminal_roadtoinstitute_tape", "spr_outsideterminal_infobooth_puzzlepart3",
          "spr_outsideterminal_infobooth_lvl3crowbar", "spr_outsideterminal_infobooth_glass",
          "spr_outsideterminal_infobooth_balk", "spr_outsideterminal_infobooth_balk_2",
          "spr_outsideterminal_holeinbus_backpack", "spr_outsideterminal_holeinbus_clip",
          "spr_outsideterminal_holeinbus_rubberpiece",
          "spr_outsideterminal_militarycar_amulethelicopter",
          "spr_outsideterminal_militarycar_decoder", "spr_outsideterminal_militarycar_valve",
          "anm_outsideterminal_sarah", "anm_outsideterminal_vuvidu"}) {
      const Object object = Obj(picture);
      if (object && object.alpha() > 0) seen.insert("shown " + std::string(picture));
    }
    return seen;
  }
  // What shows in the car's locker, and what can be taken there.
  std::set<std::string> InLocker() {
    std::set<std::string> seen;
    for (const char* name :
         {"spr_militarycar_electricmeter", "spr_militarycar_amuletpaw",
          "spr_militarycar_electricmeter_shadow", "spr_militarycar_amuletpaw_shadow",
          "spr_militarycar_locker_lid", "spr_militarycar_crowbar"}) {
      const Object object = Obj(name);
      if (object && object.alpha() > 0) seen.insert(Name("shown {}", name));
      if (CanClick(name)) seen.insert(Name("target {}", name));
    }
    return seen;
  }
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
  Apply("inv_zorvelinkey", "obj_roadtoinstitute_use_zorvelinkey");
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

// The pencil in the gutter shows as the pencil that it becomes, and a tap takes it.
TEST_F(OutsideTerminalTest, ThePencilInTheGutterShowsAndIsTaken) {
  StartAt("get_lvl3pencil");
  Do("tap gzz_outsideterminal_roadtoinstitute");
  EXPECT_TRUE(engine().pictures().Exists(Obj("spr_roadtoinstitute_lvl3pencil").picture()));
  engine().Draw();
  Do("tap spr_roadtoinstitute_lvl3pencil");
  EXPECT_TRUE(IsDone("get_lvl3pencil"));
  EXPECT_TRUE(Holds("inv_lvl3pencil"));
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
  ASSERT_TRUE(CarOpens());
  Do("tap obj_militarycar_note_small");
  EXPECT_EQ(Obj("obj_militarycar_note").alpha(), 1);
  Shot("militarycar_badge");
  EXPECT_EQ(level().game.hint.at("clk_sarahsbadge").use_place, "obj_militarycar_note");
  mixer_.played.clear();
  Do("tap obj_militarycar_note");
  EXPECT_TRUE(IsDone("clk_sarahsbadge"));
  EXPECT_EQ(status().room, "ho_innightmare");
  // The zone's closing and the note's click both ask for the video; it plays once.
  EXPECT_EQ(std::ranges::count_if(mixer_.played,
                                  [](const auto& sound) {
                                    return sound.id.find("aud_vid_sarahnightmare_mus") !=
                                           std::string::npos;
                                  }),
            1);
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
  ASSERT_TRUE(CarOpens());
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
  Do("tap gzz_outsideterminal_militarycar");
  EXPECT_EQ(status().zone, "zz_militarycar");
  EXPECT_TRUE(Obj("grd_int_frame_subroom_impl"));
  CloseZone();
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

// The square shows the clip only once the seal that hides it in the hole is cut, also after a load.
TEST_F(OutsideTerminalTest, TheSquareShowsTheClipOnlyOnceTheSealIsCut) {
  SkipTo("use_scissorsforrubber");
  StartIn("rm_outsideterminal");
  EXPECT_EQ(Obj("spr_outsideterminal_holeinbus_clip").alpha(), 0);
  EXPECT_EQ(Obj("spr_outsideterminal_holeinbus_rubberpiece").alpha(), 0);
  Give({"scissorsforrubber"});
  Play({"use_scissorsforrubber"});
  CloseZone();
  EXPECT_EQ(Obj("spr_outsideterminal_holeinbus_clip").alpha(), 1);
  EXPECT_FALSE(Obj("spr_outsideterminal_holeinbus_rubberpiece"));
  Resume();
  EXPECT_EQ(Obj("spr_outsideterminal_holeinbus_clip").alpha(), 1);
}

// The crowbar opens the locker in the car's back; its two things are the square's last tasks, and
// the car's gate then goes dark but stays.
TEST_F(OutsideTerminalTest, TheLockerEmptiesTheCarAndFinishesTheSquareOnTheMap) {
  SkipTo("use_lvl3crowbar");
  StartIn("rm_outsideterminal");
  ASSERT_TRUE(CarOpens());
  Give({"lvl3crowbar"});
  EXPECT_FALSE(CanClick("spr_militarycar_electricmeter"));
  Shot("militarycar_open");
  Play({"use_lvl3crowbar", "get_amuletpaw"});
  EXPECT_FALSE(OnMap("rm_outsideterminal").tasks_done);
  EXPECT_EQ(status().zone, "zz_militarycar");
  // The amulet's shadow goes with it; the meter's stays under the meter.
  EXPECT_FALSE(Obj("spr_militarycar_amuletpaw_shadow"));
  EXPECT_EQ(Obj("spr_militarycar_electricmeter_shadow").alpha(), 1);
  const std::set<std::string> live = InLocker();
  CloseZone();
  Resume();
  ASSERT_TRUE(CarOpens());
  EXPECT_EQ(InLocker(), live);
  Play({"get_electricmeter"});
  EXPECT_FALSE(Obj("spr_militarycar_electricmeter_shadow"));
  EXPECT_EQ(status().zone, "");
  EXPECT_TRUE(OnMap("rm_outsideterminal").tasks_done);
  const Object gate = Obj("gzz_outsideterminal_militarycar");
  ASSERT_TRUE(gate);
  EXPECT_EQ(gate.alpha(), 0);
  EXPECT_FALSE(CanClick("gzz_outsideterminal_militarycar"));
}

// Each group of the square's events, played and then loaded: the square is as live play left it.
struct Group {
  const char* from;
  std::vector<std::string> given;
  // Events played through their hints, or "tap <object>".
  std::vector<std::string> moves;
};

class GroupLoadTest : public OutsideTerminalTest, public testing::WithParamInterface<Group> {};

TEST_P(GroupLoadTest, ALoadRebuildsTheSquareAsPlayLeftIt) {
  const Group& group = GetParam();
  SkipTo(group.from);
  StartIn("rm_outsideterminal");
  Give(group.given);
  for (const std::string& move : group.moves) {
    if (move.starts_with("tap ")) {
      Do(move);
    } else {
      Play({move});
    }
  }
  if (!status().zone.empty()) CloseZone();
  Do("wait 1\nsettle");
  const std::set<std::string> live = Seen();
  Resume();
  Do("wait 1\nsettle");
  EXPECT_EQ(Seen(), live);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, GroupLoadTest,
    testing::Values(
        Group{"clk_removepolicestrips",
              {},
              {"clk_removepolicestrips", "get_lvl3pencil", "get_puzzlepart3", "get_backpack"}},
        Group{"get_amulethelicopter",
              {"valve", "machinedecoder"},
              {"get_amulethelicopter", "use_valve", "use_machinedecoder"}},
        Group{"clk_outsideterminalgone",
              {},
              {"tap obj_outsideterminal_clk_outsideterminalgone", "get_planeamulet"}},
        Group{"use_zorvelinkey", {"zorvelinkey"}, {"use_zorvelinkey"}},
        Group{
            "use_scissorsforrubber", {"scissorsforrubber"}, {"use_scissorsforrubber", "get_clip"}},
        Group{"use_explosivereagent",
              {"explosivereagent"},
              {"use_explosivereagent", "get_safefuse2", "get_lvl3crowbar"}}),
    [](const auto& info) { return std::string(info.param.from); });

// A game closed while the officer walks off, or while Sarah's going plays, goes on with the square
// as the finished sequence leaves it.
TEST_F(OutsideTerminalTest, AGameClosedInTheOfficersWalkGoesOnWithTheSquareOpen) {
  SkipTo("opn_outsideterminal");
  StartIn("rm_evacuationcamp");
  Do("tap grm_evacuationcamp_outsideterminal");
  const std::set<std::string> live = Seen();
  StartOverIn("rm_evacuationcamp");
  Click("grm_evacuationcamp_outsideterminal");
  for (int frame = 0; frame < 60 * 5 && !IsDone("opn_outsideterminal"); ++frame) Wait(1.0 / 60);
  Wait(0.5);
  ASSERT_TRUE(status().locked);
  Resume();
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(OnMap("rm_outsideterminal").opened);
  EXPECT_EQ(Seen(), live);
}

TEST_F(OutsideTerminalTest, AGameClosedDuringSarahsGoingGoesOnWithHerGone) {
  SkipTo("clk_outsideterminalgone");
  StartIn("rm_outsideterminal");
  Do("tap obj_outsideterminal_clk_outsideterminalgone");
  const std::set<std::string> live = Seen();
  StartOverIn("rm_outsideterminal");
  Click("gzz_outsideterminal_holeinbus");
  Wait(1);
  ASSERT_TRUE(IsDone("clk_outsideterminalgone"));
  ASSERT_TRUE(status().busy);
  Resume();
  EXPECT_EQ(Seen(), live);
}

// A click on what wants an item says what it wants, under the lock of its animation.
struct Touch {
  const char* from;
  const char* zone;
  const char* place;
  const char* remark;
};

class TouchTest : public OutsideTerminalTest, public testing::WithParamInterface<Touch> {};

TEST_P(TouchTest, SaysWhatItWantsUnderItsLock) {
  const Touch& touch = GetParam();
  SkipTo(touch.from);
  StartIn("rm_outsideterminal");
  Do(Name("tap gzz_outsideterminal_{}", touch.zone));
  Click(touch.place);
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Caption(), Name("bbt_{}", touch.remark));
  Settle();
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(CanClick(touch.place));
}

INSTANTIATE_TEST_SUITE_P(
    Places, TouchTest,
    testing::Values(Touch{"use_explosivereagent", "infobooth", "obj_infobooth_use_explosivereagent",
                          "obj_infobooth_use_explosivereagent"},
                    Touch{"use_zorvelinkey", "roadtoinstitute", "obj_roadtoinstitute_gate",
                          "obj_roadtoinstitute_use_zorvelinkey"},
                    Touch{"use_valve", "militarycar", "obj_militarycar_use_machinedecoder",
                          "obj_militarycar_use_machinedecoder"},
                    Touch{"use_valve", "militarycar", "obj_militarycar_use_valve",
                          "obj_militarycar_use_valve"}),
    [](const auto& info) { return Name("{}_{}", info.param.zone, info.index); });

// With the valve in, the decoder's socket shakes the door and the valve with it.
TEST_F(OutsideTerminalTest, TheDoorShakesWhatIsFittedInIt) {
  SkipTo("use_machinedecoder");
  StartIn("rm_outsideterminal");
  Do("tap gzz_outsideterminal_militarycar");
  mixer_.played.clear();
  Click("obj_militarycar_use_machinedecoder");
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Caption(), "bbt_obj_militarycar_use_machinedecoder");
  EXPECT_TRUE(Heard("aud_xx_zz_militarycar_machinedecoder"));
  EXPECT_TRUE(Heard("aud_xx_zz_militarycar_valve_insert"));
  EXPECT_TRUE(Obj("anm_militarycar_door").playing());
  EXPECT_TRUE(Obj("anm_militarycar_valve").playing());
  EXPECT_EQ(Obj("anm_militarycar_valve").clip(), "func_touch_door_valve");
  EXPECT_FALSE(Obj("anm_militarycar_decoder").playing());
  Settle();
  EXPECT_FALSE(status().locked);
}

// On a narrow screen every way in and every flower is within reach.
TEST_F(OutsideTerminalTest, EverythingIsInReachOnANarrowScreen) {
  screen_size_ = {1024, 768};
  StartAt("clk_removepolicestrips");
  Shot("outsideterminal_narrow");
  for (const char* name : {"gzz_outsideterminal_infobooth", "gzz_outsideterminal_roadtoinstitute",
                           "gzz_outsideterminal_holeinbus", "gzz_outsideterminal_militarycar",
                           "grm_outsideterminal_terminal", "grm_outsideterminal_evacuationcamp",
                           "spr_bonus_36", "spr_bonus_37", "spr_bonus_38"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
}

// An item dropped on its zone's gate in the square opens the zone and does nothing else: the car
// in the free-standing frame, the others in the ordinary one. Elsewhere it is a wrong use.
struct GateDrop {
  const char* from;
  const char* item;
  const char* zone;
  bool free_standing;
};

class GateDropTest : public OutsideTerminalTest, public testing::WithParamInterface<GateDrop> {};

TEST_P(GateDropTest, OpensTheZoneAndNothingElse) {
  const GateDrop& drop = GetParam();
  SkipTo(drop.from);
  StartIn("rm_outsideterminal");
  Give({drop.item});
  const std::string item = Name("inv_{}", drop.item);
  Apply(item, "grm_outsideterminal_terminal");
  EXPECT_EQ(Caption(), "bbt_wrongapply");
  EXPECT_EQ(status().zone, "");
  Apply(item, Name("gzz_outsideterminal_{}", drop.zone));
  EXPECT_EQ(status().zone, Name("zz_{}", drop.zone));
  EXPECT_EQ(static_cast<bool>(Obj("grd_int_frame_subroom_impl")), drop.free_standing);
  EXPECT_TRUE(Holds(item));
  EXPECT_FALSE(IsDone(Name("use_{}", drop.item)));
}

INSTANTIATE_TEST_SUITE_P(
    Items, GateDropTest,
    testing::Values(GateDrop{"use_explosivereagent", "explosivereagent", "infobooth", false},
                    GateDrop{"use_zorvelinkey", "zorvelinkey", "roadtoinstitute", false},
                    GateDrop{"use_scissorsforrubber", "scissorsforrubber", "holeinbus", false},
                    GateDrop{"use_valve", "valve", "militarycar", true},
                    GateDrop{"use_machinedecoder", "machinedecoder", "militarycar", true}),
    [](const auto& info) { return std::string(info.param.item); });

}  // namespace
}  // namespace wh
