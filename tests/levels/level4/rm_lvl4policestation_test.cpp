#include <cmath>
#include <string>
#include <vector>

#include "game/core/level.h"
#include "levels/level4/rm_lvl4policestation/safe_triangles_rules.h"
#include "levels/level4/station_test.h"

namespace wh {
namespace {

class Lvl4PoliceStationTest : public StationTest {
 protected:
  const MapRoom& StationOnMap() { return level().game.map_rooms.at("rm_lvl4policestation"); }
};

TEST_F(Lvl4PoliceStationTest, TheFirstEntryFromOutsideOpensTheStationOnTheMapOnce) {
  SkipTo("opn_lvl4policestation");
  StartIn("rm_outsidestation");
  EXPECT_FALSE(StationOnMap().opened);
  const Object panel = Obj("spr_int_global_task");
  const double hidden_at = panel.x();
  Do("tap grm_outsidestation_lvl4policestation");
  EXPECT_EQ(status().room, "rm_lvl4policestation");
  EXPECT_TRUE(IsDone("opn_lvl4policestation"));
  EXPECT_TRUE(StationOnMap().opened);
  EXPECT_EQ(Caption(), "bbt_lvl4policestation_open");
  // The next objective, shown as the station is first seen; a load keeps it (below).
  EXPECT_EQ(state().global_task_first, 44);
  EXPECT_EQ(Obj("txt_int_global_task_text").text(), "str_global_task_44");
  EXPECT_NE(panel.x(), hidden_at);
  EXPECT_TRUE(Heard("aud_rm_lvl4policestation_env"));

  // Another remark stands last; the next entry makes none of its own.
  OpenZone("firecabinet");
  Click("obj_firecabinet_use_firemanfigurine1");
  Settle();
  CloseZone();
  Do("tap grm_lvl4policestation_outsidestation");
  EXPECT_EQ(status().room, "rm_outsidestation");
  Do("tap grm_outsidestation_lvl4policestation");
  EXPECT_EQ(status().room, "rm_lvl4policestation");
  EXPECT_EQ(Caption(), "bbt_obj_firecabinet_use_firemanfigurine");
  Resume();
  EXPECT_EQ(state().global_task_first, 44);
}

TEST_F(Lvl4PoliceStationTest, TheZonesOpenAndShow) {
  StartWith({});
  Shot("lvl4policestation");
  for (const char* zone : {"firecabinet", "workdesk", "lvl4safe"}) {
    OpenZone(zone);
    EXPECT_EQ(status().zone, Name("zz_{}", zone));
    Shot(Name("lvl4policestation_{}", zone));
    CloseZone();
  }
}

// The desk rides on its own frame, which must stand as large as the frame of the station's other
// close-ups rather than inside the desk's edges.
TEST_F(Lvl4PoliceStationTest, TheDeskIsFramedAsLargeAsTheOtherCloseUps) {
  StartWith({});
  const auto frame_size = [this](const char* zone) {
    OpenZone(zone);
    const Object free = Obj("grd_int_frame_subroom_impl");
    const Vec2 size = (free && free.visible() ? free : Obj("grd_int_frame_subroom")).DrawnSize();
    CloseZone();
    return size;
  };
  const Vec2 common = frame_size("firecabinet");
  EXPECT_GT(common.x, 600);
  for (const char* zone : {"workdesk", "lvl4safe"}) {
    const Vec2 size = frame_size(zone);
    EXPECT_EQ(size.x, common.x) << zone;
    EXPECT_EQ(size.y, common.y) << zone;
  }
}

// Dropped on a gate in the room, an item only opens the zone; elsewhere it is a wrong use.
TEST_F(Lvl4PoliceStationTest, AnItemOnAGateOpensItsZoneAndAnywhereElseIsWrong) {
  StartWith({});
  Give({"twoprongedfork", "stationsign", "lvl4safecode"});
  const struct {
    const char* item;
    const char* zone;
  } drops[] = {{"inv_twoprongedfork", "firecabinet"},
               {"inv_stationsign", "workdesk"},
               {"inv_lvl4safecode", "lvl4safe"}};
  for (const auto& drop : drops) {
    Apply(drop.item, Name("gzz_lvl4policestation_{}", drop.zone));
    EXPECT_EQ(status().zone, Name("zz_{}", drop.zone));
    EXPECT_TRUE(Holds(drop.item));
    CloseZone();
  }
  // Another zone's gate is no place for it.
  Apply("inv_stationsign", "gzz_lvl4policestation_firecabinet");
  EXPECT_EQ(status().zone, "");
  EXPECT_EQ(Caption(), "bbt_wrongapply");
  OpenZone("firecabinet");
  Apply("inv_stationsign", "obj_firecabinet_use_twoprongedfork");
  EXPECT_EQ(Caption(), "bbt_obj_firecabinet_use_twoprongedfork") << "the place's own line";
  EXPECT_TRUE(Holds("inv_stationsign"));
  EXPECT_FALSE(IsDone("use_stationsign"));
}

// On a narrow screen every way in and out is within reach.
TEST_F(Lvl4PoliceStationTest, EverythingIsInReachOnANarrowScreen) {
  screen_size_ = {1024, 768};
  StartWith({});
  Shot("lvl4policestation_narrow");
  for (const char* name : {"gzz_lvl4policestation_firecabinet", "gzz_lvl4policestation_workdesk",
                           "gzz_lvl4policestation_lvl4safe", "grm_lvl4policestation_outsidestation",
                           "spr_bonus_52", "spr_bonus_53"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
  OpenZone("lvl4safe");
  Shot("lvl4safe_narrow");
  EXPECT_TRUE(CanClick("obj_lvl4safe_brokenfigurine_get"));
}

// A game left in the middle of the telephone's scare comes back with the telephone melted and the
// input free.
TEST_F(Lvl4PoliceStationTest, AGameLeftDuringTheScareComesBackAfterIt) {
  StartWith({});
  OpenZone("workdesk");
  Click("obj_workdesk_clk_workdeskfrst");
  Wait(1);
  EXPECT_TRUE(status().locked);
  Resume();
  EXPECT_FALSE(status().locked);
  OpenZone("workdesk");
  EXPECT_FALSE(Obj("anm_workdesk_phone_call"));
  EXPECT_EQ(Obj("anm_workdesk_phone").clip(), "func_phone_melted");
  EXPECT_TRUE(CanClick("spr_workdesk_electricaltape"));
}

// The whole station by its hints: every event, the zones gone with their last things, and the
// room finished on the map.
TEST_F(Lvl4PoliceStationTest, TheHintsLeadThroughTheWholeStation) {
  // The station square's window gives the first triangle late in the story.
  StartWith({"win_insidekiosk", "get_signboard", "get_hillfigurine", "get_triangle1",
             "get_triangle2", "get_triangle3", "get_firemanfigurine2"});
  Give({"firemanfigurine1", "firemanfigurine2", "twoprongedfork", "stationsign", "signboard",
        "hillfigurine", "lvl4safecode"});
  GiveParts("triangle", 3);
  Play({"use_lvl4safecode"});
  for (int left = 20; left > 0 && !IsDone("win_lvl4safe2"); --left) {
    Click(level().game.hint.at("win_lvl4safe2").use_place);
    Settle();
  }
  Play({"get_goldengunaward", "get_watertowerfigurine", "clk_workdeskfrst", "clk_workdesknote"});
  // The note is read and put down.
  Click("obj_workdesk_note");
  Wait(1);
  Play({"get_lvl4hairpin", "get_award2", "get_electricaltape", "use_stationsign",
        "get_silverstarfish", "use_watertowerfigurine", "use_signboard", "use_hillfigurine",
        "get_boatfigurine", "use_firemanfigurine1", "use_firemanfigurine2", "get_firehose",
        "use_twoprongedfork", "get_award1", "get_lvl4crowbar", "use_triangle"});
  for (const auto& row : level4::SafeTrianglesRules::kRows) {
    Click(Name("obj_lvl4safe_triangles_{}", row.triangle));
    Settle();
  }
  Play({"get_goldenstarfish", "get_lvl4gear2", "get_brokenfigurine"});
  for (const char* zone : {"firecabinet", "workdesk", "lvl4safe"})
    EXPECT_FALSE(Obj(Name("gzz_lvl4policestation_{}", zone))) << zone;
  EXPECT_EQ(StationOnMap().tasks_left, 0);
  EXPECT_TRUE(StationOnMap().tasks_done);
  Shot("lvl4policestation_done");
  for (const char* gone :
       {"spr_lvl4policestation_fire_crowbar", "spr_lvl4policestation_desk_phone_1",
        "spr_lvl4policestation_desk_box_closed", "spr_lvl4policestation_safe_code",
        "spr_lvl4policestation_safe_box_closed", "spr_lvl4policestation_safe_fig"}) {
    EXPECT_FALSE(Obj(gone)) << gone;
  }
  for (const char* shown :
       {"spr_lvl4policestation_fire_open_1", "spr_lvl4policestation_fire_open_2",
        "spr_lvl4policestation_desk_box_open", "obj_lvl4policestation_desk_roof2",
        "spr_lvl4policestation_safe_open", "obj_lvl4policestation_safe_box"}) {
    EXPECT_EQ(Obj(shown).alpha(), 1) << shown;
  }
  Resume();
  for (const char* shown :
       {"spr_lvl4policestation_fire_open_1", "spr_lvl4policestation_desk_box_open",
        "obj_lvl4policestation_desk_roof2", "obj_lvl4policestation_safe_box",
        "spr_lvl4policestation_fire_man1", "spr_lvl4policestation_fire_man2"}) {
    EXPECT_EQ(Obj(shown).alpha(), 1) << shown;
  }
  EXPECT_FALSE(Obj("gzz_lvl4policestation_lvl4safe"));
}

class FireCabinetTest : public StationTest {};

// Either figurine may come first: it stands on its plinth, and the second opens door 1.
TEST_F(FireCabinetTest, TheSecondFiremanOpensDoorOneWhicheverCameFirst) {
  for (const int first : {1, 2}) {
    SCOPED_TRACE(first);
    const int second = 3 - first;
    StartWith({});
    Give({"firemanfigurine1", "firemanfigurine2"});
    OpenZone("firecabinet");
    EXPECT_FALSE(CanClick("spr_firecabinet_firehose"));
    Apply(Name("inv_firemanfigurine{}", first),
          Name("obj_firecabinet_use_firemanfigurine{}", first));
    EXPECT_TRUE(IsDone(Name("use_firemanfigurine{}", first)));
    EXPECT_FALSE(Holds(Name("inv_firemanfigurine{}", first)));
    EXPECT_EQ(Obj(Name("spr_firecabinet_fireman_{}", first)).alpha(), 1);
    EXPECT_EQ(Obj(Name("spr_lvl4policestation_fire_man{}", first)).alpha(), 1);
    EXPECT_EQ(Obj("anm_firecabinet_fireman_use").alpha(), 0);
    EXPECT_FALSE(CanClick("spr_firecabinet_firehose"));

    mixer_.played.clear();
    // The bar is full by now: it scrolls to the second figurine first.
    for (int scroll = 0; scroll < 10 && !CanClick(Name("inv_firemanfigurine{}", second));
         ++scroll) {
      Click(CanClick("obj_int_inventory_btn_right") ? "obj_int_inventory_btn_right"
                                                    : "obj_int_inventory_btn_left");
      Settle();
    }
    Drag(Name("inv_firemanfigurine{}", second),
         Name("obj_firecabinet_use_firemanfigurine{}", second));
    Wait(0.3);
    // The placing plays first; the event is done only once the door has opened.
    EXPECT_TRUE(status().locked);
    EXPECT_FALSE(IsDone(Name("use_firemanfigurine{}", second)));
    Settle();
    EXPECT_TRUE(IsDone(Name("use_firemanfigurine{}", second)));
    EXPECT_TRUE(Heard("aud_zz_firecabinet_open_right"));
    EXPECT_FALSE(Obj("anm_firecabinet_fireman_use"));
    EXPECT_EQ(Obj("spr_lvl4policestation_fire_open_1").alpha(), 1);
    // Both figures stand on their plinths, in the close-up and in the room alike.
    for (const int figure : {1, 2}) {
      EXPECT_EQ(Obj(Name("spr_firecabinet_fireman_{}", figure)).alpha(), 1) << figure;
      EXPECT_EQ(Obj(Name("spr_lvl4policestation_fire_man{}", figure)).alpha(), 1) << figure;
    }
    EXPECT_TRUE(CanClick("spr_firecabinet_firehose"));
    Shot(Name("firecabinet_door_1_open_{}", first));

    // After a load the door stands open and both firemen still stand, in the room and inside.
    Resume();
    for (const int figure : {1, 2}) {
      EXPECT_EQ(Obj(Name("spr_lvl4policestation_fire_man{}", figure)).alpha(), 1) << figure;
    }
    OpenZone("firecabinet");
    for (const int figure : {1, 2}) {
      EXPECT_EQ(Obj(Name("spr_firecabinet_fireman_{}", figure)).alpha(), 1) << figure;
    }
    EXPECT_EQ(Obj("anm_firecabinet_door_1").clip(), "func_door2_opn");
    EXPECT_TRUE(CanClick("spr_firecabinet_firehose"));
    EXPECT_EQ(Obj("spr_lvl4policestation_fire_open_1").alpha(), 1);
  }
}

// The first fireman placed shows in the room on its plinth inside the cabinet's first door, not
// on the floor beside it.
TEST_F(FireCabinetTest, APlacedFiremanStandsInsideTheCabinetInTheRoom) {
  StartWith({});
  Give({"firemanfigurine1"});
  OpenZone("firecabinet");
  Apply("inv_firemanfigurine1", "obj_firecabinet_use_firemanfigurine1");
  const Object figure = Obj("spr_lvl4policestation_fire_man1");
  const Object door = Obj("spr_lvl4policestation_fire_open_1");
  ASSERT_EQ(figure.alpha(), 1);
  const Vec2 at = figure.AbsolutePos() - door.AbsolutePos();
  EXPECT_LE(std::abs(at.x) + figure.DrawnSize().x / 2, door.DrawnSize().x / 2);
  EXPECT_LE(std::abs(at.y) + figure.DrawnSize().y / 2, door.DrawnSize().y / 2);
}

// The room hangs the crowbar on the wall beside the cabinet, as its close-up does, and a click on
// it there opens the close-up where it is taken.
TEST_F(FireCabinetTest, TheCrowbarHangsBesideTheCabinetInTheRoomAsInItsCloseUp) {
  StartWith({});
  const Object crowbar = Obj("spr_lvl4policestation_fire_crowbar");
  const Object door = Obj("spr_lvl4policestation_fire_open_2");
  EXPECT_GT(crowbar.AbsolutePos().x - crowbar.DrawnSize().x / 2,
            door.AbsolutePos().x + door.DrawnSize().x / 2);
  EXPECT_GT(crowbar.AbsolutePos().y, door.AbsolutePos().y - door.DrawnSize().y / 2);
  const Vec2 at = crowbar.AbsolutePos();
  Do(Name("click {} {}\nsettle", at.x, at.y));
  EXPECT_EQ(status().zone, "zz_firecabinet");
  Play({"get_lvl4crowbar"});
  EXPECT_FALSE(Obj("spr_lvl4policestation_fire_crowbar"));
}

TEST_F(FireCabinetTest, TheForkOpensDoorTwoOnTheFirstAward) {
  StartWith({"win_insidekiosk"});
  Give({"twoprongedfork"});
  OpenZone("firecabinet");
  EXPECT_FALSE(CanClick("spr_firecabinet_award1"));
  // Touched before, the door rattles and says what it wants.
  Click("obj_firecabinet_use_twoprongedfork");
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_firecabinet_use_twoprongedfork");
  EXPECT_TRUE(Heard("aud_xx_zz_firecabinet_door_2"));
  Play({"use_twoprongedfork"});
  EXPECT_FALSE(Holds("inv_twoprongedfork"));
  EXPECT_EQ(Obj("spr_lvl4policestation_fire_open_2").alpha(), 1);
  Play({"get_award1"});
  EXPECT_TRUE(Holds("inv_award1"));
  EXPECT_FALSE(Obj("spr_lvl4policestation_fire_award"));
  Resume();
  OpenZone("firecabinet");
  EXPECT_EQ(Obj("anm_firecabinet_door_2").clip(), "func_door1_opn");
  EXPECT_FALSE(Obj("spr_firecabinet_award1"));
}

TEST_F(FireCabinetTest, TheFirstDoorSaysItWaitsForTheFiremen) {
  StartWith({});
  OpenZone("firecabinet");
  Click("obj_firecabinet_use_firemanfigurine1");
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_firecabinet_use_firemanfigurine");
  EXPECT_TRUE(Heard("aud_xx_zz_firecabinet_door_1"));
  EXPECT_FALSE(status().locked);
}

// The crowbar lies in the open: taken first, it leaves the cabinet open for the rest, and the
// cabinet goes with whichever of its three things is taken last.
TEST_F(FireCabinetTest, TheCabinetStaysUntilItsLastThingIsTaken) {
  const std::vector<std::vector<std::string>> orders = {
      {"get_lvl4crowbar", "get_award1", "get_firehose"},
      {"get_firehose", "get_lvl4crowbar", "get_award1"},
      {"get_award1", "get_firehose", "get_lvl4crowbar"}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order.front());
    StartWith(
        {"win_insidekiosk", "use_firemanfigurine1", "use_firemanfigurine2", "use_twoprongedfork"});
    for (size_t at = 0; at + 1 < order.size(); ++at) {
      Play({order[at]});
      EXPECT_EQ(status().zone, "zz_firecabinet");
      CloseZone();
      EXPECT_TRUE(GateLeadsTo("firecabinet"));
    }
    Play({order.back()});
    EXPECT_EQ(status().zone, "");
    EXPECT_FALSE(Obj("gzz_lvl4policestation_firecabinet"));
    for (const char* item : {"inv_firehose", "inv_award1", "inv_lvl4crowbar"})
      EXPECT_TRUE(Holds(item)) << item;
    EXPECT_FALSE(Obj("spr_lvl4policestation_fire_crowbar"));
    EXPECT_FALSE(Obj("spr_lvl4policestation_fire_hose"));
    Resume();
    EXPECT_FALSE(Obj("gzz_lvl4policestation_firecabinet"));
  }
}

}  // namespace
}  // namespace wh
