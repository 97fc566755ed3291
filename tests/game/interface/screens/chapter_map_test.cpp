/*
 * Opens the chapter map over the level, travels by clicking its rooms and checks the icons and
 * names on the room cards. The cards are driven by the table level().game.map_rooms, which the
 * constructor fills for the usual tests with an open yard and a closed shed; the last tests put in
 * the rooms of real chapters and build the cards again with CreateRooms. Because the map pauses
 * the level but not the interface, several tests check what goes on or stays put underneath.
 */
#include "game/interface/screens/chapter_map.h"

#include "game/core/rooms.h"
#include "game/fixture_level.h"
#include "game/interface/buttons/map_button.h"
#include "game/interface/interface.h"
#include "game/mechanics/input_lock.h"

namespace wh {
namespace {

class ChapterMapTest : public FixtureLevelTest {
 protected:
  // The tables are edited before StartChapter, so that the chapter starts with these rooms. The
  // shed is left closed and has two tasks, which the tests open and count down themselves.
  ChapterMapTest() {
    EditTables([](ChapterTables& game) {
      game.map_rooms = {{"rm_yard", {.opened = true, .collectables = 1}},
                        {"rm_shed", {.tasks_left = 2}}};
    });
  }

  ChapterMap& map() { return *level().Find<ChapterMap>(); }
  void OpenMap() {
    level().Find<MapButton>()->MapSetActive();
    Wait(0.5);
    Click(kMapButtonObject);
    Wait(0.5);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(map().is_in_map());
  }
  void CloseMap() {
    Click("obj_int_map_impl_close");
    Wait(0.5);
  }
  // The state icon that a room shows on a fresh opening; empty for none.
  std::string MarkOf(const std::string& room) {
    // The map is opened afresh each time, so the icon reflects changes made since the last
    // opening.
    OpenMap();
    const Object icon = Obj("spr_int_map_" + room + "_task");
    CloseMap();
    // Keeps what follows the last slash of the picture's path, so a path ending in "/check" gives
    // "check".
    return icon.alpha() == 0 ? "" : icon.picture().substr(icon.picture().rfind('/') + 1);
  }
};

TEST_F(ChapterMapTest, TravelsOnlyToOpenRooms) {
  StartChapter();
  OpenMap();
  EXPECT_TRUE(level().scene.level_paused());
  Click("spr_int_map_rm_shed");
  Wait(1);
  Shot("map_remark");
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_wrong_map_clk");

  // A blocked room gives a different remark from one that is merely closed.
  map().BlockRoom("rm_shed");
  Click("spr_int_map_rm_shed");
  Wait(1);
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_blocked_map_clk");

  map().OpenRoom("rm_shed");
  Click("spr_int_map_rm_shed");
  Settle();
  EXPECT_EQ(status().room, "rm_shed");
  EXPECT_FALSE(level().scene.level_paused());
  OpenMap();
  EXPECT_EQ(Obj("spr_int_map_here").parent(), "obj_int_map_rm_shed");
}

// The map pauses the level, not the interface, and hardcore only refuses the hint when asked.
TEST_F(ChapterMapTest, TheHintChargeRunsOnUnderTheMapAndInHardcore) {
  StartChapter();
  state().gamemode = GameMode::kHardcore;
  level().interface.ButtonHintReload(1);
  const Object countdown = Obj("tmr_int_button_hint_reload");
  const double full_time = countdown.time();
  OpenMap();
  Wait(9);
  // OpenMap itself waits twice for half a second, which with the nine seconds here makes ten.
  EXPECT_NEAR(countdown.time(), full_time - 10, 0.1);
}

TEST_F(ChapterMapTest, OwnRoomKeepsAnOpenZoneAndTravelClosesIt) {
  profile_.played().common.currentroom = "rm_shed";
  StartChapter();
  // The chapter starts in the shed, but the table still has it closed, so it is opened for the map
  // first.
  map().OpenRoom("rm_shed");
  Click("gzz_shed_chest");
  Settle();
  OpenMap();
  Click("spr_int_map_rm_shed");
  Wait(1);
  // Clicking the room the player is in only closes the map, and the zone stays open.
  EXPECT_FALSE(map().is_in_map());
  EXPECT_EQ(status().zone, "zz_chest");

  OpenMap();
  Click("spr_int_map_rm_yard");
  Settle();
  EXPECT_EQ(status().room, "rm_yard");
  EXPECT_EQ(status().zone, "");
}

TEST_F(ChapterMapTest, MarksFollowTheRecordsAndTheGameMode) {
  StartChapter();
  EXPECT_EQ(MarkOf("rm_yard"), "task");
  EXPECT_EQ(MarkOf("rm_shed"), "unknown");
  EXPECT_EQ(Obj("spr_int_map_rm_yard_collect").alpha(), 1);

  map().AddRoomCollectible("rm_yard");
  map().OpenRoom("rm_shed");
  // The shed goes from two tasks to one and shows nothing yet; the second call brings it to zero
  // and earns the check.
  map().DecreaseRoomTasks("rm_shed");
  EXPECT_EQ(MarkOf("rm_shed"), "");
  EXPECT_EQ(Obj("spr_int_map_rm_yard_collect").alpha(), 0);
  map().DecreaseRoomTasks("rm_shed");
  EXPECT_EQ(MarkOf("rm_shed"), "check");

  state().gamemode = GameMode::kHardcore;
  // Hardcore hides the marks for tasks and finished rooms, but a blocked room is still shown as
  // such.
  EXPECT_EQ(MarkOf("rm_yard"), "");
  EXPECT_EQ(MarkOf("rm_shed"), "");
  map().BlockRoom("rm_shed");
  EXPECT_EQ(MarkOf("rm_shed"), "blocked");
}

TEST_F(ChapterMapTest, MarkerIsHiddenWithoutARoomToStandOn) {
  AddRoom("rm_attic", R"(<obj name="rm_attic"/>)");
  // This room has no card on the map, and with no previous room to fall back on, the marker has
  // nowhere to stand.
  profile_.played().common.currentroom = "rm_attic";
  StartChapter();
  OpenMap();
  EXPECT_FALSE(Obj("spr_int_map_here").visible());
  CloseMap();

  level().rooms.SetPreviousRoom("rm_yard");
  OpenMap();
  EXPECT_TRUE(Obj("spr_int_map_here").visible());
  Click("spr_int_map_rm_yard");
  Settle();
  // The marker stands on the yard, so a click there counts as the player's own room and does not
  // travel.
  EXPECT_EQ(status().room, "rm_attic");
}

TEST_F(ChapterMapTest, IsUsableUnderTheLockAndRestoresIt) {
  StartChapter();
  level().lock.Lock();
  map().Show();
  Wait(0.5);
  CloseMap();
  // The map could be closed in spite of the lock, and the lock must still hold afterwards.
  EXPECT_FALSE(CanClick("spr_yard_key"));
}

TEST_F(ChapterMapTest, EveryRoomOfChapterOneIsInReachOnANarrowScreen) {
  screen_size_ = {1024, 768};
  StartChapter();
  level().game.map_rooms = {
      {"rm_neartown", {true, true, 0, false, 3}},     {"rm_townsquare", {true, false, 1, false, 2}},
      {"rm_store", {true, false, 2, true, 2}},        {"rm_cafe", {true, false, 99, false, 2}},
      {"rm_monsterhouse", {true, false, 99, false}},  {"rm_memoryshard", {true, false, 4, false}},
      {"rm_talesofthepast", {false, false, 1, false}}};
  // The fixture's own map is taken away first, so that it does not lie in the way of the
  // chapter's.
  Obj("obj_int_map_back_fixture").Detach();
  map().CreateRooms("level1");
  level().rooms.SetPreviousRoom("rm_cafe");
  state().global_task_first = 9;
  OpenMap();
  Shot("map_level1");
  for (const auto& [room, record] : level().game.map_rooms) {
    EXPECT_TRUE(CanClick("spr_int_map_" + room)) << room;
  }
}

// Every chapter's place names, long ones too, stay inside their name plates.
TEST_F(ChapterMapTest, EveryPlaceNameOfEveryChapterFitsItsPlate) {
  screen_size_ = {1024, 768};
  StartChapter();
  Obj("obj_int_map_back_fixture").Detach();
  for (const char* chapter : {"level1", "level2", "level3", "level4"}) {
    // This first call only serves to learn which rooms the chapter's map has. The table is then
    // filled from its cards, and the second call builds them again with every room open.
    map().CreateRooms(chapter);
    const std::string back = Name("obj_int_map_back_{}", chapter);
    level().game.map_rooms.clear();
    for (const std::string& card : Obj(back).children()) {
      if (card.starts_with("obj_int_map_rm_")) {
        // The prefix "obj_int_map_" is 12 characters long, so "obj_int_map_rm_cafe" becomes
        // "rm_cafe".
        level().game.map_rooms[card.substr(12)] = {.opened = true};
      }
    }
    // Without this, a chapter whose cards were not found would pass with nothing checked.
    ASSERT_GT(level().game.map_rooms.size(), 5U) << chapter;
    map().CreateRooms(chapter);
    OpenMap();
    Shot(Name("map_names_{}", chapter));
    for (const auto& [room, record] : level().game.map_rooms) {
      const Object name = Obj(Name("txt_int_map_{}_name", room));
      const Object plate = Obj(Name("spr_int_map_{}_unlock", room));
      // A name equal to its text id, such as "pop_cafe" for rm_cafe, would mean that no text was
      // found for it.
      EXPECT_NE(name.ShownText(), "pop_" + room.substr(3)) << room;
      EXPECT_LE(name.DrawnSize().x, plate.DrawnSize().x - 8) << room;
      EXPECT_LE(name.DrawnSize().y, plate.DrawnSize().y) << room;
      EXPECT_LT((name.AbsolutePos() - plate.AbsolutePos()).Length(), 1) << room;
    }
    CloseMap();
    // The chapter's map is removed before the next one is built, so that the two never lie over
    // each other.
    Obj(back).Detach();
  }
}

}  // namespace
}  // namespace wh
