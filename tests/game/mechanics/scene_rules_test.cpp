/*
 * Checks the rules of play around rooms and zones: event records, the input lock, gates with their
 * cursor and glow, sparkles, inventory items and scrolling zones. The tests add the rooms and
 * events they need, start a chapter, drive it through pointer scripts or direct calls, and read
 * back objects, cursor and status. The lock runs through several groups: it turns the cursor
 * plain, gives way to an open dialog and covers a zone's scroll. Hidden object scenes ignore its
 * plain form.
 */
#include "engine/services/cursors.h"
#include "game/core/event_queue.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/dialogs/dialogs.h"
#include "game/fixture_level.h"
#include "game/interface/interface.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/gates.h"
#include "game/mechanics/input_lock.h"
#include "game/mechanics/items.h"
#include "game/mechanics/scroll_zones.h"
#include "game/mechanics/sparkles.h"

namespace wh {
namespace {

using EventFlagsTest = FixtureLevelTest;

TEST_F(EventFlagsTest, AnEventWithoutARecordIsLoggedAndStaysUndone) {
  StartChapter();
  level().flags.SetEventDone("get_nothing");
  EXPECT_FALSE(level().flags.IsEventDone("get_nothing"));
  EXPECT_TRUE(Logged("get_nothing"));
  // Neither asking for an unknown event nor setting it may create an entry in the saved records.
  EXPECT_FALSE(state().played().records.contains("get_nothing"));
}

TEST_F(EventFlagsTest, TracksKeepTheirOwnRecords) {
  StartAfter({"get_key"});
  StartChapter();
  EventFlags& flags = level().flags;
  flags.CreateMenuProgress(Track::kSecret);
  flags.SetCurrentProgress(Track::kSecret);
  EXPECT_FALSE(flags.IsEventDone("get_key"));
  flags.SetEventDone("get_gem");
  // Creating a track's progress a second time must keep what was done in it, so the gem is still
  // there.
  flags.CreateMenuProgress(Track::kSecret);
  EXPECT_TRUE(flags.IsEventDone("get_gem"));
  // The gem was set while the secret track was current, so the standard track must not show it as
  // done.
  EXPECT_FALSE(state().track(Track::kStd).records.at("get_gem").done);
}

TEST_F(EventFlagsTest, APhoneReportsNewPlacesAndItems) {
  platform_ = PlatformName::kIos;
  config_["phone.placements"] = "1";
  AddEvents({"opn_shed"});
  StartChapter();
  level().flags.SetEventDone("opn_shed");
  level().flags.SetEventDone("get_key");
  // The start of the event's name decides the report: opn_ announces a place and get_ an item, and
  // the rest of the name goes into the message.
  EXPECT_TRUE(Logged("analytics 13 shed"));
  EXPECT_TRUE(Logged("analytics 16 key"));
  EXPECT_TRUE(Logged("unlock_new_location shed"));
}

using InputLockTest = FixtureLevelTest;

TEST_F(InputLockTest, OneUnlockReleasesEveryLock) {
  StartChapter();
  level().lock.Lock();
  level().lock.Lock();
  EXPECT_FALSE(CanClick("spr_yard_key"));
  level().lock.LockInterface();
  // Locks are not counted. One call undoes both room locks and the interface lock, so a sequence
  // nested in another releases the outer one's lock as well.
  level().lock.Unlock();
  EXPECT_TRUE(CanClick("spr_yard_key"));
  EXPECT_TRUE(CanClick("obj_int_button_menu"));
}

TEST_F(InputLockTest, AHiddenObjectSceneIgnoresThePlainLock) {
  AddRoom("ho_attic", R"(<obj name="ho_attic"/>)");
  StartChapter();
  level().gates.GotoHo("attic");
  // Read before the move has settled: the inventory stops taking input as soon as the way into the
  // scene begins.
  EXPECT_FALSE(Obj("int_inventory").input());
  Settle();
  level().lock.Lock();
  EXPECT_FALSE(status().locked);
  // A hidden object scene has to be locked by this call, since Lock has no effect there.
  level().lock.LockRoom();
  EXPECT_TRUE(status().locked);
}

TEST_F(InputLockTest, WaitsForAnOpenDialog) {
  StartChapter();
  Click("obj_int_button_menu");
  Settle();
  level().lock.Lock();
  // The covering lock must stay off while the dialog is open, or the dialog could not be used. The
  // request is kept, and takes hold after the dialog closes without a second call.
  EXPECT_FALSE(Obj("obj_int_top_lock").input());
  level().dialogs.DialogWindowHide("options");
  Wait(1);
  EXPECT_FALSE(CanClick("spr_yard_key"));
}

// Adds a lane with one gate of each kind. The gate to the yard has handlers and a glow, and the
// others show what the sparkles do to them. The saved room is set here so that the chapter opens
// in the lane.
class GatesTest : public FixtureLevelTest {
 protected:
  GatesTest() {
    AddRoom("rm_lane", R"xml(
      <obj name="rm_lane">
        <obj name="obj_lane_gates">
          <obj name="grm_lane_yard" pos="300 300" rect="100 100"
               press="common_impl.GotoRoomMDown(lane_yard)"
               release="common_impl.GotoRoomMUp(lane_yard, rm_yard)"
               enter="common_impl.GateMouseEnter(lane_yard, down)"
               leave="common_impl.GateMouseLeave(lane_yard)">
            <spr name="grm_lane_yard_focus" shape="glow" alpha="0"/>
          </obj>
          <fx name="gzz_lane_well"/> <fx name="gho_lane_attic"/>
          <spr name="gmg_lane_door" shape="rect"/>
        </obj>
        <obj name="obj_lane_morph" pos="700 300" rect="50 50" enter="common_impl.ShowCursor(get)"/>
      </obj>
      <obj name="zz_well"><obj><fx name="gfx_well_coin"/></obj></obj>)xml");
    profile_.played().common.currentroom = "rm_lane";
  }
};

TEST_F(GatesTest, ActsOnlyOnItsOwnPressAndRelease) {
  StartChapter();
  // Two strokes that must not count: pressed on the gate and released beside it, then pressed
  // beside it and released on it. The pointer ends on the gate, so the plain press and release
  // below need no move.
  Do("move 300 300\npress\nmove 600 300\nrelease\npress\nmove 300 300\nrelease\nsettle");
  EXPECT_EQ(status().room, "rm_lane");
  Do("press\nrelease\nsettle");
  EXPECT_EQ(status().room, "rm_yard");
}

TEST_F(GatesTest, TheGlowFadesFromWhereItStands) {
  StartChapter();
  const Object glow = Obj("grm_lane_yard_focus");
  Do("move 300 300\nwait 1");
  EXPECT_EQ(engine().cursors().current(), CURSOR_DOWN);
  EXPECT_EQ(glow.alpha(), 1);
  Do("move 600 300\nwait 0.5");
  EXPECT_EQ(engine().cursors().current(), CURSOR_DEFAULT);
  // Half a second takes the glow halfway down, so a full fade lasts about one second.
  EXPECT_NEAR(glow.alpha(), 0.5, 0.05);
  // The glow is back at about 0.5 when the pointer returns, and this short time is enough for the
  // half that is left.
  Do("move 300 300\nwait 0.17");
  EXPECT_EQ(glow.alpha(), 1);
}

TEST_F(GatesTest, HardcoreModeHidesActionCursors) {
  StartChapter();
  Do("move 700 300");
  EXPECT_EQ(engine().cursors().current(), CURSOR_GET);
  state().gamemode = GameMode::kHardcore;
  // The pointer leaves and enters again so that the cursor is chosen anew under the changed mode.
  Do("move 300 300\nmove 700 300");
  EXPECT_EQ(engine().cursors().current(), CURSOR_DEFAULT);
}

// Under the input lock nothing answers the pointer, so an action's cursor would promise what a
// click cannot do: the plain cursor shows that the game is busy, and the action's comes back after.
TEST_F(GatesTest, TheCursorIsPlainWhileTheInputIsLocked) {
  StartChapter();
  Do("move 700 300");
  ASSERT_EQ(engine().cursors().current(), CURSOR_GET);
  level().lock.Lock();  // as a sequence that starts under the pointer does
  // The pointer stays where it is, so the cursor has to change because of the lock and not because
  // of a move.
  Wait(0.1);
  EXPECT_EQ(engine().cursors().current(), CURSOR_DEFAULT);
  Do("move 300 300\nwait 0.1");
  EXPECT_EQ(engine().cursors().current(), CURSOR_DEFAULT) << "a gate under the lock";
  level().lock.Unlock();
  Do("move 700 300\nwait 0.1");
  EXPECT_EQ(engine().cursors().current(), CURSOR_GET);
}

TEST_F(GatesTest, SparklesFollowTheGameMode) {
  StartChapter();
  const auto expect = [this](GameMode mode, std::string_view item, std::string_view scene) {
    SCOPED_TRACE(ToString(mode));
    state().gamemode = mode;
    // Applies the mode just set to the sparkles already in the scene, without a restart.
    level().sparkles.DialogCustomUpdate();
    EXPECT_TRUE(Obj("gzz_lane_well").picture().ends_with(item));
    EXPECT_TRUE(Obj("gfx_well_coin").picture().ends_with(item));
    EXPECT_TRUE(Obj("gho_lane_attic").picture().ends_with(scene));
    EXPECT_TRUE(Obj("gmg_lane_door").picture().starts_with("shape:"));
  };
  // This setting counts in the custom mode alone. There the sparkles of the zone gate and the coin
  // become empty, while the mark on the hidden object gate stays. The door is a plain sprite and
  // keeps its own shape.
  state().custom_gamemode.fx = false;
  expect(GameMode::kCasual, "sparkle_effect", "ho_effect");
  expect(GameMode::kAdvanced, "sparkle_effect", "ho_effect");
  expect(GameMode::kCustom, "empty", "ho_effect");
}

// Adds an item made of three cogs and a box that opens a close-up, together with the puzzle room
// that the close-up is opened from.
class ItemsTest : public FixtureLevelTest {
 protected:
  ItemsTest() {
    AddEvents({"get_cog1", "get_cog2", "get_cog3"});
    AddRoom("mg_clock", R"xml(
      <obj name="mg_clock"/>
      <obj name="inv_cog">
        <repeat count="3"><obj name="inv_cog$i"/><obj name="inv_cog_num$i"/></repeat>
      </obj>
      <spr name="inv_box" icon="chest" drag="1" release="common_impl.ShowComplexItem(box)"/>
      <obj name="inv_complex_box">
        <obj name="obj_complex_box_use_key" rect="100 100"/> <obj name="obj_probe" rect="10 10"/>
      </obj>)xml");
  }
};

TEST_F(ItemsTest, AMultiPartItemShowsItsPiecesAndTheirNumber) {
  StartAfter({"get_cog1", "get_cog3"});
  StartChapter();
  level().items.GetMultyObject("cog", 3);
  for (const int n : {1, 2, 3}) {
    // With parts 1 and 3 held, their pieces are visible and the number shown is 2, the count of
    // parts and not the number of the last one.
    EXPECT_EQ(Obj(Name("inv_cog{}", n)).alpha(), n != 2) << n;
    EXPECT_EQ(Obj(Name("inv_cog_num{}", n)).alpha(), n == 2) << n;
  }
  EXPECT_FALSE(level().items.CheckMultiObject("cog", 3));
  level().flags.SetEventDone("get_cog2");
  EXPECT_TRUE(level().items.CheckMultiObject("cog", 3));
}

TEST_F(ItemsTest, ACloseUpCatchesUpLeavesTheMiniGameAndClosesAgain) {
  StartChapter();
  const auto drop_fits = [this] {
    return level().items.ObjIntersectCheck("obj_probe", "obj_complex_box_use_key");
  };
  bool caught_up = false;
  // The last argument ties the handler to the close-up. The event below comes while that is shut,
  // so the handler has to wait until it opens.
  level().queue.AddSubscriber(
      "get_cog1", [&] { caught_up = true; }, "inv_complex_box");
  level().queue.CallEventHandler("get_cog1");
  level().items.InventoryComplexItemAdd("inv_box");
  level().gates.GotoMg("clock");
  Settle();
  // The item's markup sets drag, but as a close-up item it answers to a click instead.
  EXPECT_FALSE(Obj("inv_box").draggable());
  EXPECT_FALSE(caught_up);
  // The two objects lie over each other, but a drop does not fit while the close-up that holds
  // them is shut.
  EXPECT_FALSE(drop_fits());

  Do("until inv_box\nclick inv_box\nwait 2");
  EXPECT_TRUE(caught_up);
  EXPECT_TRUE(drop_fits());
  // Opening the close-up in the puzzle room takes the player back to the yard.
  EXPECT_EQ(status().room, "rm_yard");

  Do("click inv_box\nwait 1");
  EXPECT_EQ(level().interface.GetCurrentComplexInv(), "");
}

class ScrollZonesTest : public FixtureLevelTest {
 protected:
  // The zone shows 512 by 512 of its back, so the given size decides the direction: a wider back
  // scrolls sideways and a taller one up and down.
  void OpenZone(std::string_view size) {
    AddRoom("rm_hall", Name(R"(
      <obj name="rm_hall"/>
      <obj name="zz_mural" crop="512 512">
        <obj name="obj_mural_background"><surface name="spr_mural_back" size="{}"/></obj>
      </obj>)",
                            size));
    StartChapter();
    level().gates.GotoZz("mural");
    Settle();
  }
  static std::string Button(std::string_view side) {
    return Name("obj_int_frame_subroom_frame_button_{}", side);
  }
};

TEST_F(ScrollZonesTest, AWideZoneScrollsThereAndBackUnderTheLock) {
  std::string moves;
  OnInit([&](Level& level) {
    ZoneHooks& hooks = level.zones.Define("zz_mural");
    // The two hooks write the open and the closed half of a bracket, so the final string proves
    // that they ran in pairs and in order.
    hooks.PreScroll = [&](std::string_view move) { moves += Name("<{}", move); };
    hooks.Scroll = [&](std::string_view move) { moves += Name(" {}>", move); };
  });
  OpenZone("1024 512");
  Shot("scroll_zone");
  EXPECT_FALSE(CanClick(Button("left")));
  Click(Button("right"));
  Wait(0.9);
  // Still locked after 0.9 seconds and free after 1.1, so the scroll and its lock last about one
  // second.
  EXPECT_TRUE(status().locked);
  Wait(0.2);
  EXPECT_FALSE(status().locked);
  // The back is 1024 wide and the window 512, which leaves 512 to scroll. At this end the right
  // button is off and the left one leads back.
  EXPECT_EQ(Obj("obj_mural_background").x(), -512);
  EXPECT_FALSE(CanClick(Button("right")));
  Click(Button("left"));
  Settle();
  EXPECT_EQ(Obj("obj_mural_background").x(), 0);
  EXPECT_EQ(moves, "<right right><left left>");
}

TEST_F(ScrollZonesTest, AScriptedScrollLeavesTheLockToItsCaller) {
  OpenZone("512 768");
  bool ended = false;
  level().scroll_zones.ScrollSubroom([&] { ended = true; });
  Wait(0.6);
  EXPECT_TRUE(ended);
  // A scroll started by script ends with the lock still on, so the caller has to release it when
  // its own sequence is over.
  EXPECT_TRUE(status().locked);
  // The back is 768 tall and the window 512, so the zone moves by the difference of 256.
  EXPECT_EQ(Obj("obj_mural_background").y(), 256);
  EXPECT_TRUE(Obj(Button("down")).input());
  EXPECT_FALSE(Heard("scroll_zz"));
}

}  // namespace
}  // namespace wh
