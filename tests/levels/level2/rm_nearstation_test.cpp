#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include "engine/base/names.h"
#include "engine/services/profiles.h"
#include "game/core/saved_state.h"

#include "game/interface/interface.h"
#include "game/mechanics/items.h"
#include "levels/level2/level2_test.h"
#include "levels/level2/rm_nearstation/garage_radio_rules.h"
#include "levels/level2/story_order.h"

namespace wh {
namespace {

using level2::GarageRadioRules;

TEST(GarageRadioRulesTest, TheLayoutIsTheStopsAndTheGreenMarks) {
  const Layout start{{2, 1, 4, 5, 5, 3, 2, 1}, {0, 0, 0, 0, 0, 0, 0, 0}};
  EXPECT_EQ(GarageRadioRules().ToLayout(), start);
  ASSERT_TRUE(GarageRadioRules::From(start));
  EXPECT_EQ(GarageRadioRules::From(GarageRadioRules::Solved().ToLayout())->IsSolved(), true);
  // A green mark stands only on its stop (slider 1 is tuned at 5).
  for (const Layout& bad : {Layout{}, Layout{{2, 1, 4, 5, 5, 3, 2}, {0, 0, 0, 0, 0, 0, 0, 0}},
                            Layout{{2, 1, 4, 5, 5, 3, 2, 6}, {0, 0, 0, 0, 0, 0, 0, 0}},
                            Layout{{2, 1, 4, 5, 5, 3, 2, 1}, {2, 0, 0, 0, 0, 0, 0, 0}},
                            Layout{{2, 1, 4, 5, 5, 3, 2, 1}, {1, 0, 0, 0, 0, 0, 0, 0}},
                            Layout{{2, 1, 4, 5, 5, 3, 2, 1}}}) {
    EXPECT_FALSE(GarageRadioRules::From(bad));
  }
}

class NearStationTest : public Level2Test {
 protected:
  // Arrives from the raft crossing, with the bridge behind.
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_nearstation");
  }
  void ExpectEveryCornerOpens(const std::string& sprite, const std::string& zone) {
    const Object drawn = Obj(sprite);
    ASSERT_TRUE(drawn);
    const Vec2 at = drawn.AbsolutePos();
    const Vec2 half = drawn.DrawnSize() * 0.5 - Vec2{3, 3};
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
      SCOPED_TRACE(corner.x * 10 + corner.y);
      Do(Name("click {} {}\nsettle", at.x + corner.x * half.x, at.y + corner.y * half.y));
      EXPECT_EQ(status().room, "rm_nearstation");
      EXPECT_EQ(status().zone, zone);
      CloseZone();
    }
  }
  void GiveParts(const std::string& item, int count) {
    level().interface.InventoryItemAdd(
        "inv_" + item, {}, [this, item, count] { level().items.GetMultyObject(item, count); });
    Settle();
  }
};

TEST_F(NearStationTest, TheFirstVisitOpensTheStreetOnTheMap) {
  StartAt("opn_nearstation");
  Shot("nearstation");
  EXPECT_TRUE(IsDone("opn_nearstation"));
  EXPECT_EQ(Caption(), "bbt_nearstation_open");
  EXPECT_EQ(level().game.map_rooms.at("rm_nearstation").opened, true);
}

// Each thing that waits for an item says which, and plays its own answer.
TEST_F(NearStationTest, TouchesAnswerWithWhatTheyWaitFor) {
  StartAt("get_pencil");
  for (const auto& [zone, area, remark] :
       {std::tuple{"gzz_nearstation_stationdoors", "obj_stationdoors_door_touch",
                   "bbt_obj_stationdoors_door_touch"},
        {"gzz_nearstation_garage", "obj_garage_use_saw", "bbt_obj_garage_use_saw"},
        {"gzz_nearstation_memorial", "obj_memorial_use_tweezers", "bbt_obj_memorial_use_tweezers"},
        {"gzz_nearstation_jeep", "obj_jeep_winch_touch", "bbt_jeep_winch_bare"},
        {"gzz_nearstation_jeep", "obj_jeep_use_emptycan", "bbt_obj_jeep_use_emptycan"}}) {
    SCOPED_TRACE(area);
    if (!status().zone.empty()) CloseZone();
    Do(Name("tap {}\nsettle\nclick {}", zone, area));
    EXPECT_TRUE(status().locked);
    Settle();
    EXPECT_EQ(Caption(), remark);
  }
}

// A close-up of the street takes the item whose drop on its gate opened it.
TEST_F(NearStationTest, AnItemDroppedOnAZoneOfTheStreetIsUsedAsItOpens) {
  // In the story's order, each skipped to in turn.
  StartAt("use_shovel");
  for (const auto& [event, item, zone] : {std::tuple{"use_shovel", "inv_shovel", "memorial"},
                                          {"use_boxbutton", "inv_boxbutton", "jeep"},
                                          {"use_saw", "inv_saw", "garage"},
                                          {"use_woodenfork", "inv_woodenfork", "garage"},
                                          {"use_hook", "inv_hook", "jeep"}}) {
    SCOPED_TRACE(event);
    SkipTo(event);
    StartOverIn("rm_nearstation");
    ASSERT_TRUE(Holds(item));
    Do(Name("put {} on gzz_nearstation_{}\nsettle", item, zone));
    EXPECT_EQ(status().zone, Name("zz_{}", zone));
    EXPECT_TRUE(IsDone(event));
    EXPECT_FALSE(Holds(item));
  }
}

// Before the branch is sawn the fork still only opens the garage, and stays in hand.
TEST_F(NearStationTest, TheForkDroppedOnTheGarageBeforeTheSawOnlyOpensIt) {
  StartAt("use_saw");
  Give({"woodenfork"});
  Do("put inv_woodenfork on gzz_nearstation_garage\nsettle");
  EXPECT_EQ(status().zone, "zz_garage");
  EXPECT_FALSE(IsDone("use_woodenfork"));
  EXPECT_TRUE(Holds("inv_woodenfork"));
}

TEST_F(NearStationTest, TheWireDroppedBeforeTheAntennaPullsItOutFirst) {
  StartAt("clk_wire");
  Give({"lvl2radio"});
  Play({"use_wire"});
  EXPECT_TRUE(IsDone("clk_wire"));
  EXPECT_FALSE(Obj("gmg_garage_radio").active());
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Obj("obj_garage_game").alpha(), 0);

  // The second of the two opens the tuning board at once.
  Play({"use_lvl2radio"});
  Shot("garage_radio");
  EXPECT_TRUE(Obj("gmg_garage_radio").active());
  EXPECT_EQ(Obj("obj_garage_game").alpha(), 1);
}

TEST_F(NearStationTest, TheRadioTouchedFirstPullsOutTheAntenna) {
  StartAt("clk_wire");
  Do("tap gzz_nearstation_garage\nsettle\nclick obj_garage_use_wire\nsettle");
  EXPECT_TRUE(IsDone("clk_wire"));
  EXPECT_EQ(Caption(), "bbt_obj_garage_use_wire");
}

// The hint points at the pencil on the note, so a click there takes it.
TEST_F(NearStationTest, ThePencilOnTheNoteTakesItsClick) {
  StartAt("get_pencil");
  Do("tap gzz_nearstation_memorial spr_memorial_note_small");
  const std::string pencil = level().game.hint.at("get_pencil").get_obj;
  ASSERT_TRUE(CanClick(pencil));
  Click(pencil);
  Settle();
  EXPECT_TRUE(Holds("inv_pencil"));
  EXPECT_FALSE(CanClick("obj_memorial_note"));
  EXPECT_EQ(status().zone, "zz_memorial");
}

// The note's caption goes with the note, where it stayed over every close-up opened after it.
TEST_F(NearStationTest, TheMemorialNotesCaptionGoesWithTheNote) {
  StartAt("get_pencil");
  Do("tap gzz_nearstation_memorial spr_memorial_note_small");
  ASSERT_EQ(Caption(), "bbt_obj_memorial_note");
  ASSERT_GT(Obj("int_blackbartext_impl").alpha(), 0);
  Do("tap spr_memorial_note_pencil");
  ASSERT_TRUE(Holds("inv_pencil"));
  EXPECT_TRUE(Caption() != "bbt_obj_memorial_note" || Obj("int_blackbartext_impl").alpha() == 0);
}

TEST_F(NearStationTest, ClosingTheMemorialWithTheNoteOpenTakesThePencil) {
  StartAt("get_pencil");
  Do("tap gzz_nearstation_memorial\nsettle");
  EXPECT_FALSE(status().locked);
  Click("spr_memorial_note_small");
  Settle();
  EXPECT_EQ(level().game.hint.at("get_pencil").get_obj, "spr_memorial_note_pencil");
  mixer_.played.clear();
  CloseZone();
  EXPECT_TRUE(IsDone("get_pencil"));
  EXPECT_TRUE(Holds("inv_pencil"));
  EXPECT_TRUE(Heard("aud_game_take_stuff"));
}

// The note reads the same before and after the pencil beside it is taken, so it never speaks of
// a pencil that is gone.
TEST_F(NearStationTest, TheNoteSaysNothingOfThePencilOnceItIsTaken) {
  StartAt("use_shovel");
  ASSERT_TRUE(IsDone("get_pencil"));
  Do("tap gzz_nearstation_memorial\nsettle\nclick spr_memorial_note_small\nsettle");
  const std::string text = Obj("txt_int_blackbartext").ShownText();
  EXPECT_EQ(Caption(), "bbt_obj_memorial_note");
  EXPECT_EQ(text.find("pencil"), std::string::npos) << text;
}

TEST_F(NearStationTest, TheFirstLookAtTheMemorialShowsTheBoyOnce) {
  StartAt("opn_memorial");
  Do("tap gzz_nearstation_memorial\nsettle");
  Shot("memorial");
  EXPECT_TRUE(IsDone("opn_memorial"));
  EXPECT_EQ(Caption(), "bbt_memorial_open");
  CloseZone();
  mixer_.played.clear();
  Do("tap gzz_nearstation_memorial\nsettle");
  EXPECT_FALSE(Heard("break_glass"));
}

TEST_F(NearStationTest, TheSecondNoteTurnedOverGivesThePictureWhenTheZoneCloses) {
  StartAt("get_memorialpicture");
  Do("tap gzz_nearstation_memorial\nsettle");
  Shot("memorial_frame");
  Click("obj_memorial_frame");
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_memorial_note_2");
  Click("obj_memorial_note_2_1");
  Settle();
  Shot("memorial_note");
  CloseZone();
  EXPECT_TRUE(IsDone("get_memorialpicture"));
  EXPECT_TRUE(Holds("inv_memorialpicture"));
  Shot("memorial_photo_taken");
}

TEST_F(NearStationTest, TheSecondNoteLeftOnItsFirstPageLeavesThePictureInTheFrame) {
  StartAt("get_memorialpicture");
  Do("tap gzz_nearstation_memorial\nsettle");
  Click("obj_memorial_frame");
  Settle();
  CloseZone();
  EXPECT_FALSE(IsDone("get_memorialpicture"));
  EXPECT_EQ(Obj("spr_memorial_memorialpicture").alpha(), 1);
  EXPECT_EQ(level().game.hint.at("get_memorialpicture").get_obj, "spr_memorial_memorialpicture");
  Play({"get_memorialpicture"});
}

TEST_F(NearStationTest, BothAngelsAfterALoadLeaveTheFrameOpen) {
  StartAt("get_memorialpicture");
  Do("tap gzz_nearstation_memorial\nsettle");
  EXPECT_TRUE(CanClick("obj_memorial_frame"));
  EXPECT_FALSE(Obj("anm_memorial_frame"));
  const std::optional<Rect> crop = Obj("anm_memorial_angel2").crop();
  ASSERT_TRUE(crop);
  EXPECT_EQ(crop->w, 150);
  EXPECT_EQ(crop->h, 200);
}

TEST_F(NearStationTest, TheBoxTakesTheButtonsOnlyAllThreeTogether) {
  SkipTo("use_boxbutton");
  MarkDone({"get_boxbutton3"}, false);
  StartIn("rm_nearstation");
  Apply("inv_boxbutton", "gzz_nearstation_jeep");
  Apply("inv_boxbutton", "obj_jeep_use_boxbutton");
  EXPECT_FALSE(IsDone("use_boxbutton"));
  EXPECT_TRUE(Holds("inv_boxbutton"));
  EXPECT_EQ(Obj("inv_boxbutton_num2").alpha(), 1);
}

// The branch, the door and the earth only shake at a touch; the saw, the fork and the shovel are
// what move them.
TEST_F(NearStationTest, TouchingTheGarageAndTheMemorialLeavesThemAsTheyWere) {
  StartAt("use_shovel");
  Do("tap gzz_nearstation_memorial\nclick obj_memorial_use_shovel\nsettle");
  EXPECT_EQ(Caption(), "bbt_obj_memorial_use_shovel");
  EXPECT_EQ(Obj("spr_memorial_earth").scale().y, 1);
  EXPECT_EQ(Obj("spr_memorial_spade").alpha(), 0);

  SkipTo("use_saw");
  StartOverIn("rm_nearstation");
  Do("tap gzz_nearstation_garage\nclick obj_garage_use_saw\nsettle");
  EXPECT_EQ(Caption(), "bbt_obj_garage_use_saw");
  EXPECT_EQ(Obj("spr_garage_branch").alpha(), 1);
  EXPECT_EQ(Obj("spr_garage_branch").pos().y, 0);
  Do("click obj_garage_door_touch\nsettle");
  EXPECT_EQ(Caption(), "bbt_obj_garage_use_saw");
  EXPECT_EQ(Obj("anm_garage_door").pos().y, -20);
}

// The first line the garage gives names the branch, wherever the branch or the shut door is
// clicked, and the door asks for a lever only once the branch is gone.
TEST_F(NearStationTest, TheGarageNamesTheBranchBeforeTheLever) {
  StartAt("use_saw");
  Do("tap gzz_nearstation_garage\nsettle");
  std::vector<Vec2> points = PointsOn("spr_garage_branch");
  points.push_back(Obj("obj_garage_door_touch").AbsolutePos());
  for (const Vec2 point : points) {
    SCOPED_TRACE(Name("{} {}", point.x, point.y));
    mixer_.played.clear();
    Do(Name("click {} {}\nsettle", point.x, point.y));
    EXPECT_TRUE(Heard("aud_xx_zz_garage_tree"));
    EXPECT_EQ(Caption(), "bbt_obj_garage_use_saw");
  }
  Give({"saw"});
  Apply("inv_saw", "obj_garage_use_saw");
  ASSERT_TRUE(IsDone("use_saw"));
  Do("click obj_garage_door_touch\nsettle");
  EXPECT_EQ(Caption(), "bbt_obj_garage_use_woodenfork");
}

// The heap of loose earth answers a click anywhere that it is drawn, and so does its place in the
// room's memorial until the shovel has dug it flat.
TEST_F(NearStationTest, TheWholeHeapOfEarthSaysWhatItHides) {
  StartAt("use_shovel");
  Do("tap gzz_nearstation_memorial\nsettle");
  const Object heap = Obj("spr_memorial_earth");
  const Vec2 centre = heap.AbsolutePos();
  const Vec2 half = {heap.DrawnSize().x * heap.AbsoluteScale().x / 2 - 3,
                     heap.DrawnSize().y * heap.AbsoluteScale().y / 2 - 3};
  for (const Vec2 at : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{0, -1}}) {
    const Vec2 point = {centre.x + at.x * half.x, centre.y + at.y * half.y};
    SCOPED_TRACE(Name("{} {}", point.x, point.y));
    mixer_.played.clear();
    Do(Name("click {} {}\nsettle", point.x, point.y));
    EXPECT_TRUE(Heard("aud_xx_zz_memorial_ground"));
    EXPECT_EQ(Caption(), "bbt_obj_memorial_use_shovel");
  }
  EXPECT_EQ(Obj("spr_nearstation_mound").alpha(), 1);
  Play({"use_shovel"});
  EXPECT_FALSE(Obj("spr_nearstation_mound"));
  EXPECT_EQ(Obj("spr_nearstation_ground").alpha(), 1);
}

// A touch on the shut box, or on its locked inner lid, only rattles it: what lies inside stays
// covered until its items are put in.
TEST_F(NearStationTest, TouchingTheBoxAndItsInnerLidLeavesThemShut) {
  StartAt("use_boxbutton");
  Do("tap gzz_nearstation_jeep\nclick obj_jeep_use_boxbutton\nsettle");
  EXPECT_EQ(Caption(), "bbt_obj_jeep_use_boxbutton");
  EXPECT_EQ(Obj("spr_jeep_box_front").pos().y, 0);
  EXPECT_EQ(Obj("spr_jeep_box_front").scale().y, 1);
  CloseZone();

  SkipTo("use_masteremblempart");
  StartOverIn("rm_nearstation");
  Do("tap gzz_nearstation_jeep\nclick obj_jeep_use_masteremblempart\nsettle");
  EXPECT_EQ(Caption(), "bbt_obj_jeep_use_masteremblempart");
  EXPECT_EQ(Obj("spr_jeep_inside_lid").scale().y, 1);
  EXPECT_FALSE(CanClick("spr_jeep_paint"));
  Shot("jeep_inner_lid_shut");
  Apply("inv_masteremblempart", "obj_jeep_use_masteremblempart");
  EXPECT_EQ(Obj("spr_jeep_inside_emblem").alpha(), 1);
  EXPECT_TRUE(CanClick("spr_jeep_paint"));
}

// The strongbox stands between the frame's border, which runs about twelve in from the close-up's
// top, and the open tool box's lid, with air on both sides, and its lid lifts inside that.
TEST_F(NearStationTest, TheStrongboxAndItsLidStayInsideTheFrame) {
  StartAt("use_masteremblempart");
  Do("tap gzz_nearstation_jeep");
  const Object zone = Obj("zz_jeep");
  const double top = zone.AbsolutePos().y - 225 * zone.AbsoluteScale().y + 12 + 6;
  const auto top_of = [](const Object& thing) {
    return thing.AbsolutePos().y - thing.DrawnSize().y * thing.AbsoluteScale().y / 2;
  };
  const Object box = Obj("anm_jeep_inside_box");
  // Its body is 160 by 80 about its middle.
  const double half = 40 * box.AbsoluteScale().y;
  EXPECT_GE(box.AbsolutePos().y - half, top);
  const double box_bottom = box.AbsolutePos().y + half;
  EXPECT_LE(box_bottom, top_of(Obj("spr_jeep_box_lid")) - 6);
  Do("put inv_masteremblempart on obj_jeep_use_masteremblempart");
  EXPECT_EQ(Obj("spr_jeep_inside_lid").scale().y, 0.1);
  EXPECT_GE(top_of(Obj("spr_jeep_inside_lid")), top);
}

// The hook and the lever in either order end alike: the winch pulls the hook to the doors.
class WinchOrderTest : public NearStationTest,
                       public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(WinchOrderTest, TheSecondOfHookAndLeverSetsTheWinchGoing) {
  StartAt("use_hook");
  const auto [first, second] = GetParam();
  Play({first});
  EXPECT_FALSE(IsDone("use_leverhook"));
  EXPECT_EQ(status().zone, "zz_jeep");
  mixer_.played.clear();
  Play({second});
  Settle();
  EXPECT_TRUE(Heard("aud_zz_jeep_goes_mech"));
  EXPECT_TRUE(Heard("aud_rm_nearstation_anim_hook"));
  EXPECT_TRUE(IsDone("use_leverhook"));
  EXPECT_EQ(status().zone, "");
  EXPECT_EQ(Obj("anm_nearstation_hook").alpha(), 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, WinchOrderTest,
                         testing::Values(std::pair{"use_hook", "use_lever"},
                                         std::pair{"use_lever", "use_hook"}));

// What glints in a close-up is what a click there takes now; the bullet waits for the tweezers.
TEST_F(NearStationTest, OnlyWhatAClickTakesNowGlints) {
  StartAt("get_pencil");
  ExpectOnlyTakeableGlints({"gzz_nearstation_memorial", "gzz_nearstation_stationdoors",
                            "gzz_nearstation_jeep", "gzz_nearstation_garage"});
}

// The lever stands beside the fuel tank: a click on its socket, or on the lever once it is in,
// answers for the winch and names what the winch still lacks.
TEST_F(NearStationTest, AClickOnTheLeversSocketSaysWhatTheWinchLacks) {
  StartAt("use_hook");
  Do("tap gzz_nearstation_jeep\nsettle");
  const auto click_socket = [this] {
    const Vec2 socket = Obj("spr_jeep_lever_socket").AbsolutePos();
    Do(Name("click {} {}\nsettle", socket.x, socket.y));
    return Caption();
  };
  EXPECT_EQ(click_socket(), "bbt_obj_jeep_use_lever");
  Play({"use_lever"});
  EXPECT_EQ(click_socket(), "bbt_obj_jeep_use_hook") << "the lever is in; the hook is not";
}

// The winch drags the hook to the doors, where it hangs beside the chain on the jeep's side, as
// their close-up shows it; only the click in the close-up puts it on the chain.
TEST_F(NearStationTest, TheHookLiesBesideTheChainUntilItIsHookedOn) {
  StartAt("clk_hookthechain");
  Shot("nearstation_hook_brought");
  const Vec2 hook = Obj("spr_nearstation_hook_end").AbsolutePos();
  const Vec2 chain = Obj("spr_nearstation_chain").AbsolutePos();
  EXPECT_GT((hook - chain).Length(), 50);
  Do("tap gzz_nearstation_stationdoors\nsettle");
  EXPECT_GT(
      (Obj("spr_stationdoors_hook").AbsolutePos() - Obj("spr_stationdoors_chain").AbsolutePos())
          .Length(),
      100);
  // Both lie on the jeep's side of the chain.
  EXPECT_GT(hook.x, chain.x);
  EXPECT_GT(Obj("spr_stationdoors_hook").AbsolutePos().x,
            Obj("spr_stationdoors_chain").AbsolutePos().x);
}

// The saw lies on the doors' steps and the pencil on the memorial's base, clear of the way-back
// arrow: every part of them that the street draws opens their close-up.
TEST_F(NearStationTest, TheSawOnTheStepsOpensTheDoorsCloseUpWhereverItIsClicked) {
  StartAt("get_rustysaw");
  ExpectEveryCornerOpens("spr_nearstation_rustysaw", "zz_stationdoors");
}

TEST_F(NearStationTest, ThePencilOnTheMemorialOpensItsCloseUpWhereverItIsClicked) {
  StartAt("get_pencil");
  ExpectEveryCornerOpens("spr_nearstation_pencil", "zz_memorial");
}

TEST_F(NearStationTest, AWinchLeftHalfWayFinishesOnComingBack) {
  StartAt("use_leverhook");
  EXPECT_TRUE(IsDone("use_leverhook"));
  EXPECT_FALSE(Obj("obj_nearstation_winch"));
}

// The hook that the winch has brought lies beside the doors: a click on it hooks the chain, as a
// click on the chain does.
TEST_F(NearStationTest, AClickOnTheWinchsHookHooksTheChain) {
  StartAt("clk_hookthechain");
  Do("tap gzz_nearstation_stationdoors\nsettle");
  const Vec2 hook = Obj("spr_stationdoors_hook").AbsolutePos();
  Do(Name("click {} {}\nsettle", hook.x, hook.y));
  EXPECT_TRUE(IsDone("clk_hookthechain"));
}

TEST_F(NearStationTest, TheHookedChainTearsTheDoorsOpen) {
  StartAt("clk_hookthechain");
  Play({"clk_hookthechain"});
  Settle();
  Shot("nearstation_open");
  EXPECT_TRUE(IsDone("opn_nearstationdoor"));
  EXPECT_FALSE(Obj("gzz_nearstation_stationdoors"));
  EXPECT_TRUE(CanClick("grm_nearstation_policestation"));
}

// While the hook tears at the chain the jeep strains back on its winch, and then stands where it
// stood; the hook and its slack rope end on the cobbles below the open doors, not in mid-air.
TEST_F(NearStationTest, TheJeepPullsTheDoorsOpenAndTheHookFallsToTheGround) {
  StartAt("clk_hookthechain");
  const Vec2 jeep = Obj("obj_nearstation_jeep").AbsolutePos();
  Do("tap gzz_nearstation_stationdoors\nsettle");
  const Vec2 hook = Obj("spr_stationdoors_hook").AbsolutePos();
  Do(Name("click {} {}", hook.x, hook.y));
  double strain = 0;
  for (int i = 0; i < 120 && !IsDone("opn_nearstationdoor"); ++i) {
    Wait(0.05);
    strain = std::max(strain, double(Obj("obj_nearstation_jeep").AbsolutePos().x - jeep.x));
  }
  Settle();
  ASSERT_TRUE(IsDone("opn_nearstationdoor"));
  EXPECT_GT(strain, 3);
  EXPECT_EQ(Obj("obj_nearstation_jeep").AbsolutePos().x, jeep.x);
  const Object door = Obj("spr_nearstation_open_door");
  const double door_bottom = door.AbsolutePos().y + door.DrawnSize().y * 0.5;
  EXPECT_GT(Obj("spr_nearstation_hook_end").AbsolutePos().y, door_bottom + 10);
}

TEST_F(NearStationTest, TheTornDoorsLeadIntoThePoliceStation) {
  StartAt("opn_policestation");
  Click("grm_nearstation_policestation");
  Settle();
  EXPECT_EQ(status().level, "level2");
  EXPECT_EQ(status().room, "rm_policestation");
  EXPECT_TRUE(IsDone("opn_policestation"));
  SavedState stored = SavedStateFromJson(engine().profiles().Load().json).value();
  EXPECT_EQ(stored.played().common.chapter, "level2");
  EXPECT_EQ(stored.played().common.currentroom, "rm_policestation");
  EXPECT_TRUE(stored.played().records.at("opn_nearstationdoor").done);
}

class GarageRadioTest : public NearStationTest {
 protected:
  void OpenRadio() {
    StartAt("win_garage");
    GoToPlaceOf("win_garage");
    Click("gmg_garage_radio");
    Settle();
  }
  // Slides a slider to a stop by pointer, as a player would.
  void SlideTo(int slider, int stop) {
    const Vec2 board = Obj("obj_garage_game").AbsolutePos();
    const Vec2 from = Obj(Name("spr_garage_slider_{}", slider)).AbsolutePos();
    Do(Name("drag {} {} to {} {}\nsettle", from.x, from.y, from.x, board.y - 120 + 40 * stop));
  }
  void TuneAll() {
    for (const auto& [slider, stop] :
         {std::pair{1, 5}, {2, 3}, {3, 2}, {4, 3}, {5, 2}, {6, 1}, {7, 3}, {8, 4}}) {
      SlideTo(slider, stop);
    }
  }
  // One of the two lists of the saved layout: 0 the stops, 1 the green marks.
  std::vector<int> Saved(size_t list) {
    const Layout* entry = state().played().records["win_garage"].state.Entry(list, 2);
    return entry ? entry->Numbers(8, 0, 5).value_or(std::vector<int>()) : std::vector<int>();
  }
  std::vector<int> Stops() { return Saved(0); }
};

// A lamp keeps a core of its last reading after the flash until its slider moves, and a reset
// clears them all.
TEST_F(GarageRadioTest, ALampKeepsTheColourOfItsLastReading) {
  OpenRadio();
  Wait(4);
  // Slider 1 starts three stops from its goal: red, and nothing else.
  EXPECT_EQ(Obj("spr_garage_mark_1_4").alpha(), 1);
  EXPECT_EQ(Obj("spr_garage_mark_1_2").alpha(), 0);
  EXPECT_EQ(Obj("spr_garage_color_1_4").alpha(), 0);
  SlideTo(1, 4);
  // Moved, the slider's lamp no longer shows the reading of its old stop.
  EXPECT_EQ(Obj("spr_garage_mark_1_4").alpha(), 0);
  Wait(4);
  EXPECT_EQ(Obj("spr_garage_mark_1_2").alpha(), 1);
  EXPECT_EQ(Obj("spr_garage_mark_1_4").alpha(), 0);
  PressReset();
  Settle();
  for (int colour = 2; colour <= 4; ++colour)
    EXPECT_EQ(Obj(Name("spr_garage_mark_1_{}", colour)).alpha(), 0);
}

// A ring of light goes round the lamps with the beat, showing which slider is read now.
TEST_F(GarageRadioTest, TheRingOfLightGoesRoundTheLampsWithTheBeat) {
  OpenRadio();
  std::set<long> visited;
  for (int beat = 0; beat < 10; ++beat) {
    visited.insert(std::lround(Obj("spr_garage_beat").ToField().origin.x));
    Wait(60.0 / 130);
  }
  EXPECT_EQ(visited.size(), 8u);
  std::set<long> lamps;
  for (int slider = 1; slider <= 8; ++slider)
    lamps.insert(std::lround(Obj(Name("spr_garage_color_{}_1", slider)).ToField().origin.x));
  EXPECT_EQ(visited, lamps);
}

TEST_F(GarageRadioTest, ASliderLandsOnTheNearestStop) {
  OpenRadio();
  EXPECT_EQ(Obj("obj_garage_game").alpha(), 1);
  SlideTo(1, 4);
  EXPECT_EQ(Stops().front(), 4);
  // Past the ends it stays on the end stops.
  SlideTo(2, 9);
  SlideTo(3, -3);
  EXPECT_EQ(Stops().at(1), 5);
  EXPECT_EQ(Stops().at(2), 1);
}

TEST_F(GarageRadioTest, TuningItBringsTheCallAndTheCanAndTheHook) {
  OpenRadio();
  TuneAll();
  Shot("garage_tuned");
  Wait(4);
  EXPECT_EQ(Caption(), "bbt_dlg_garage_answer_1");
  EXPECT_TRUE(status().locked);
  // The board glows with the signal while the call comes through.
  EXPECT_TRUE(Obj("anm_garage_radio_big").playing());
  Shot("garage_call");
  mixer_.played.clear();
  // Each click moves on at once, long before the line's own time.
  for (int line = 2; line <= 7; ++line) Do("click obj_garage_game_continue\nwait 1");
  EXPECT_EQ(Caption(), "bbt_dlg_garage_phrase_3");
  Do("click obj_garage_game_continue");
  Settle();
  Shot("garage_after_call");
  EXPECT_TRUE(IsDone("win_garage"));
  EXPECT_TRUE(Holds("inv_emptycan"));
  EXPECT_TRUE(Holds("inv_hook"));
  EXPECT_EQ(Caption(), "bbt_garage_after_talk");
  EXPECT_TRUE(state().noskipgames.contains("win_garage"));
  Play({"get_lvl2radio2", "get_lever"});
  EXPECT_FALSE(Obj("gzz_nearstation_garage"));
}

TEST_F(GarageRadioTest, LeavingKeepsTheSlidersAndHidesTheBoard) {
  OpenRadio();
  SlideTo(1, 5);
  Wait(4);
  CloseZone();
  GoToPlaceOf("win_garage");
  EXPECT_EQ(Obj("obj_garage_game").alpha(), 0);
  EXPECT_EQ(Stops().front(), 5);
  EXPECT_EQ(Saved(1).at(0), 1);
}

TEST_F(GarageRadioTest, TheResetPutsEverySliderBackAndClearsTheGreen) {
  OpenRadio();
  SlideTo(1, 5);
  Wait(4);
  PressReset();
  Settle();
  EXPECT_EQ(Stops(), (std::vector<int>{2, 1, 4, 5, 5, 3, 2, 1}));
  EXPECT_EQ(Saved(1), std::vector<int>(8, 0));
  EXPECT_EQ(Obj("spr_garage_color_1_1").alpha(), 0);
  EXPECT_FALSE(status().locked);
}

// A slider held by the pointer while the beat turns another one green stays in hand, and lands
// where it is let go.
TEST_F(GarageRadioTest, ASliderHeldWhileAnotherTurnsGreenStaysInHand) {
  OpenRadio();
  SlideTo(2, 3);
  const Vec2 board = Obj("obj_garage_game").AbsolutePos();
  const Vec2 from = Obj("spr_garage_slider_1").AbsolutePos();
  Do(Name("move {} {}\npress\nmove {} {}", from.x, from.y, from.x, board.y));
  EXPECT_GT(Obj("spr_garage_slider_1_focus").alpha(), 0);
  Wait(0.4);
  // The glow goes while the slider is in hand.
  EXPECT_EQ(Obj("spr_garage_slider_1_focus").alpha(), 0);
  Wait(4);
  const Layout& layout = state().played().records["win_garage"].state;
  ASSERT_TRUE(layout.Entry(1, 2));
  ASSERT_EQ(layout.Entry(1, 2)->Numbers(8, 0, 1).value_or(std::vector<int>(8)).at(1), 1);
  Do(Name("move {} {}\nrelease", from.x, board.y + 80));
  Settle();
  EXPECT_EQ(Stops().front(), 5);
  EXPECT_EQ(Obj("spr_garage_slider_1").pos().y, 80);
  EXPECT_FALSE(status().locked);
}

// The sliders are dragged in the zone, so a phone's own drag is off while they are there.
TEST_F(GarageRadioTest, ThePhoneDragIsOffInTheGarageUntilTheRadioIsTuned) {
  StartAt("win_garage");
  log_.clear();
  GoToPlaceOf("win_garage");
  EXPECT_TRUE(Logged("phone: drag mode off"));
  log_.clear();
  CloseZone();
  EXPECT_TRUE(Logged("phone: drag mode on"));
  EXPECT_FALSE(Logged("phone: drag mode off"));
}

// With every slider where it started, the reset has nothing to undo: the beat goes on in turn.
TEST_F(GarageRadioTest, AResetWithNothingMovedLeavesTheBeatGoingOn) {
  // The slider whose light the beat flashes next, waiting up to a second for it.
  const auto next_flash = [this] {
    for (int frame = 0; frame < 60; ++frame) {
      for (int slider = 1; slider <= 8; ++slider) {
        for (int colour = 2; colour <= 4; ++colour) {
          if (Obj(Name("spr_garage_color_{}_{}", slider, colour)).alpha() > 0) return slider;
        }
      }
      Wait(1.0 / 60);
    }
    return 0;
  };
  OpenRadio();
  const int flashed = next_flash();
  ASSERT_NE(flashed, 0);
  Wait(0.2);
  PressReset();
  EXPECT_FALSE(status().locked);
  // The flash is over, and the next beat has not come yet.
  Wait(0.12);
  EXPECT_EQ(next_flash(), flashed % 8 + 1);
}

TEST_F(GarageRadioTest, TheSkipTunesItAndPlaysTheSameCall) {
  OpenRadio();
  SkipPuzzle();
  Settle();
  EXPECT_TRUE(IsDone("win_garage"));
  EXPECT_FALSE(state().noskipgames.contains("win_garage"));
}

// The start layout is written at the load, with its skip 0, before the radio is ever touched.
TEST_F(GarageRadioTest, TheLoadWritesTheStartLayoutAndItsSkip) {
  StartAt("use_saw");
  const ProgressRecord& record = state().played().records["win_garage"];
  EXPECT_EQ(record.state, GarageRadioRules().ToLayout());
  EXPECT_EQ(record.skip, false);
}

// Reopened with sliders waiting on their stops, the beat holds back until the board is up: the
// input stays locked through the zoom, and nothing turns green behind it.
TEST_F(GarageRadioTest, TheBeatWaitsForTheBoardAndNeverFreesTheInput) {
  profile_.played().records["win_garage"].state =
      Layout{{5, 3, 2, 3, 2, 1, 3, 4}, {0, 0, 0, 0, 0, 0, 0, 0}};
  OpenRadio();
  CloseZone();
  GoToPlaceOf("win_garage");
  const std::vector<int> marks = Saved(1);
  Click("gmg_garage_radio");
  for (double t = 0; t < 1.6; t += 0.05) {
    Wait(0.05);
    ASSERT_TRUE(status().locked) << "at " << t << " s";
  }
  EXPECT_EQ(Saved(1), marks);
  // From then on each beat turns one more green, and the last begins the call, once.
  Wait(7);
  EXPECT_EQ(Caption(), "bbt_dlg_garage_answer_1");
  EXPECT_TRUE(status().locked);
}

// The last green takes the input as it is marked: there is no moment to leave the zone before the
// call.
TEST_F(GarageRadioTest, TheLastGreenTakesTheInputAtOnce) {
  profile_.played().records["win_garage"].state =
      Layout{{5, 3, 2, 3, 2, 1, 3, 4}, {1, 1, 1, 1, 1, 1, 1, 0}};
  OpenRadio();
  for (int frame = 0; frame < 600 && Saved(1).back() == 0; ++frame) Wait(1.0 / 60);
  ASSERT_EQ(Saved(1).back(), 1);
  EXPECT_TRUE(status().locked);
  const Vec2 close = Obj("obj_int_frame_subroom_button").AbsolutePos();
  Do(Name("click {} {}\nwait 0.5", close.x, close.y));
  EXPECT_EQ(status().zone, "zz_garage");
  Wait(3);
  EXPECT_EQ(Caption(), "bbt_dlg_garage_answer_1");
}

// A tuning left during the win is won again by the opening, once, though the opening tests it
// twice.
TEST_F(GarageRadioTest, ATuningLeftDuringTheWinIsWonOnceAtTheOpening) {
  profile_.played().records["win_garage"].state =
      Layout{{5, 3, 2, 3, 2, 1, 3, 4}, {1, 1, 1, 1, 1, 1, 1, 1}};
  StartAt("win_garage");
  GoToPlaceOf("win_garage");
  mixer_.played.clear();
  Click("gmg_garage_radio");
  Wait(4);
  for (int line = 1; line <= 7; ++line) Do("click obj_garage_game_continue\nwait 0.2");
  Settle();
  EXPECT_TRUE(IsDone("win_garage"));
  EXPECT_EQ(Caption(), "bbt_garage_after_talk");
  EXPECT_EQ(std::ranges::count_if(mixer_.played,
                                  [](const auto& sound) {
                                    return sound.id.ends_with("aud_zz_garage_after_win_mmg_broke");
                                  }),
            1);
  EXPECT_FALSE(status().locked);
}

// The win is marked done as the can and the hook fly in, and its no-skip credit with it, so that a
// save from then on keeps both.
TEST_F(GarageRadioTest, TheNoSkipCreditComesWithTheWinBeingDone) {
  OpenRadio();
  TuneAll();
  Wait(4);
  for (int line = 1; line <= 7; ++line) Do("click obj_garage_game_continue\nwait 0.2");
  bool seen_done = false;
  for (int frame = 0; frame < 600 && !seen_done; ++frame) {
    Wait(1.0 / 60);
    if (IsDone("win_garage")) {
      seen_done = true;
      EXPECT_TRUE(state().noskipgames.contains("win_garage"));
      // The radio is still breaking up: the win's end has not come yet.
      EXPECT_TRUE(status().locked);
    }
  }
  ASSERT_TRUE(seen_done);
  Settle();
  EXPECT_EQ(Caption(), "bbt_garage_after_talk");
  EXPECT_FALSE(status().locked);
}

TEST_F(NearStationTest, TheMemorialGateIsSwitchedOffOnceItIsEmpty) {
  StartAt("use_tweezers2");
  const Object gate = Obj("gzz_nearstation_memorial");
  ASSERT_TRUE(gate);
  EXPECT_FALSE(gate.active());
  EXPECT_EQ(gate.alpha(), 0);
}

// The stethoscope is no hose: dropped on the jeep's tank, before the can or after it, it hears what
// would do, where it heard only what the tank still wanted.
TEST_F(NearStationTest, TheStethoscopeAtTheTankHearsThatItIsNoHose) {
  StartAt("clk_emptycan");
  Give({"lvl2stethoscope"});
  for (const char* tank : {"obj_jeep_use_emptycan", "obj_jeep_use_hose"}) {
    SCOPED_TRACE(tank);
    if (std::string_view(tank) == "obj_jeep_use_hose") {
      Play({"use_emptycan"});
      CloseZone();
    }
    Do(Name("tap gzz_nearstation_jeep\nsettle\nput inv_lvl2stethoscope on {}\nwait 0.5", tank));
    EXPECT_EQ(Caption(), "bbt_jeep_stethoscope");
    EXPECT_TRUE(Holds("inv_lvl2stethoscope"));
    CloseZone();
  }
}

// The street shows the can by the jeep as the close-up does: empty under the filler, then full.
TEST_F(NearStationTest, TheStreetShowsTheCanAsItIsInTheCloseUp) {
  StartAt("clk_emptycan");
  Give({"hose"});
  Play({"use_emptycan"});
  EXPECT_EQ(Obj("spr_nearstation_canister").picture(), Obj("spr_jeep_can").picture());
  Play({"use_hose"});
  EXPECT_EQ(Obj("spr_nearstation_canister").picture(), Obj("spr_jeep_gasoline").picture());
  Resume();
  EXPECT_EQ(Obj("spr_nearstation_canister").picture(), Obj("spr_jeep_gasoline").picture());
}

// On a 4:3 screen the hint button stands over the street's corner: the can by the jeep keeps
// clear of its medallion, 128 across.
TEST_F(NearStationTest, TheStreetsCanStandsClearOfTheHintButton) {
  screen_size_ = {1024, 768};
  StartAt("clk_emptycan");
  Play({"use_emptycan"});
  CloseZone();
  Shot("nearstation_can_1024");
  const Object can = Obj("spr_nearstation_canister");
  ASSERT_EQ(can.alpha(), 1);
  const Vec2 middle = Obj("int_button_hint_impl").AbsolutePos();
  const Vec2 at = can.AbsolutePos();
  const Vec2 half = can.DrawnSize() * 0.5;
  const Vec2 nearest{std::clamp(middle.x, at.x - half.x, at.x + half.x),
                     std::clamp(middle.y, at.y - half.y, at.y + half.y)};
  EXPECT_GT(std::hypot(nearest.x - middle.x, nearest.y - middle.y), 64);
}

TEST_F(NearStationTest, TheCanUnderTheHoseGivesTheGasoline) {
  StartAt("clk_emptycan");
  Give({"hose"});
  // The flap opens by itself before the can goes under it.
  Play({"use_emptycan"});
  EXPECT_TRUE(IsDone("clk_emptycan"));
  EXPECT_FALSE(status().locked);
  Play({"use_hose", "get_gasoline"});
  EXPECT_TRUE(Holds("inv_gasoline"));
  EXPECT_EQ(Obj("spr_jeep_gasoline_cap_2").alpha(), 1);
}

// The can and the hose are dropped on the tank's flap, from which the fuel is drawn, and the
// flap, once opened, stays open, also after a load.
TEST_F(NearStationTest, TheCanAndTheHoseGoOnTheFuelTanksFlap) {
  StartAt("use_emptycan");
  if (!Holds("inv_hose")) Give({"hose"});
  Do("tap gzz_nearstation_jeep");
  const Vec2 flap = Obj("spr_jeep_flap").AbsolutePos();
  Do(Name("put inv_emptycan on {} {}\nsettle", flap.x, flap.y));
  ASSERT_TRUE(IsDone("use_emptycan"));
  EXPECT_LT(Obj("spr_jeep_flap").scale().x, 0.5);  // the flap stays open over the can
  Resume();
  Do("tap gzz_nearstation_jeep");
  EXPECT_LT(Obj("spr_jeep_flap").scale().x, 0.5);
  Do(Name("put inv_hose on {} {}\nsettle", flap.x, flap.y));
  EXPECT_TRUE(IsDone("use_hose"));
}

// The fuel stays in the jeep until the hose that the wrench frees draws it.
TEST_F(NearStationTest, TheWrenchTakesThePaintWithItAndTheFuelWaits) {
  screen_size_ = {1024, 768};
  StartAt("get_paint");
  Shot("jeep_open_4_3");
  mixer_.played.clear();
  Play({"get_wrench"});
  EXPECT_TRUE(IsDone("get_paint"));
  EXPECT_TRUE(Holds("inv_paint"));
  const auto is_take = [](const auto& sound) { return sound.id.ends_with("take_stuff"); };
  EXPECT_EQ(std::ranges::count_if(mixer_.played, is_take), 1);
  EXPECT_EQ(status().zone, "zz_jeep");
  EXPECT_TRUE(Obj("gzz_nearstation_jeep"));
  EXPECT_TRUE(CanClick("obj_jeep_clk_emptycan"));
}

// The second box button lies in the garage too, and the box needs it: the garage waits for it.
TEST_F(NearStationTest, TheGarageStaysWhileTheBoxButtonLiesThere) {
  SkipTo("get_emptycan");
  MarkDone({"get_boxbutton2"}, false);
  StartIn("rm_nearstation");
  Play({"get_emptycan", "get_lever"});
  EXPECT_EQ(status().zone, "zz_garage");
  Play({"get_boxbutton2"});
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_nearstation_garage"));
}

TEST_F(NearStationTest, TheGarageGoesWithItsLastThing) {
  StartAt("get_emptycan");
  // The can and the hook lie together, and so do the lever and the radio part.
  mixer_.played.clear();
  Play({"get_emptycan"});
  EXPECT_TRUE(IsDone("get_hook"));
  Play({"get_lever"});
  EXPECT_TRUE(IsDone("get_lvl2radio2"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_nearstation_garage"));
}

}  // namespace
}  // namespace wh
