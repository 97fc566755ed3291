/*
 * Plays a two-piece search from the first find to the win, entirely by clicks on the fixture
 * level, with a Resume() between the finds. The fixture writes the room into the profile as the
 * current one before the chapter starts, so play begins on the shelf. The win is then read in
 * three places: the event flag, the room's own counter and the room that play ends in.
 */
#include "story/hidden_object_scene.h"

#include "game/core/rooms.h"
#include "game/fixture_level.h"
#include "game/mechanics/event_flags.h"

namespace wh {
namespace {

// Two things on a shelf, found by clicks; the win gives a reward.
class Shelf : public HiddenObjectScene {
 public:
  explicit Shelf(Level& level)
      : HiddenObjectScene(level,
                          {.chapter = kFixtureLevel, .name = "ho_shelf", .location = "rm_yard"}) {}

  int rewards = 0;

 private:
  void Declare() override {
    win_event_.Inv([this] { ++rewards; });
  }
  TaskList Tasks(int /*stage*/) override { return SimpleTasks({"cup", "bell"}); }
};

// Both pieces are marked input="0" yet get clicked, so it is the scene that opens them to input.
// The word inside ItemFound() must match one that Tasks() lists.
constexpr char kShelf[] = R"xml(
  <obj name="ho_shelf">
    <spr name="spr_shelf_cup" shape="disc" pos="300 300" size="80" input="0" press="ho_shelf.ItemFound(cup)">
      <obj name="obj_shelf_cup"/>
    </spr>
    <spr name="spr_shelf_bell" shape="disc" pos="700 300" size="80" input="0" press="ho_shelf.ItemFound(bell)">
      <obj name="obj_shelf_bell"/>
    </spr>
    <obj name="grm_shelf_yard" pos="512 700" rect="300 100" input="1"/>
  </obj>
  <spr name="spr_shelf_win" shape="disc" size="160"/>)xml";

class HiddenObjectSceneTest : public FixtureLevelTest {
 protected:
  HiddenObjectSceneTest() {
    AddEvents({"win_shelf"});
    AddRoom<Shelf>("ho_shelf", kShelf);
    AddStrings({{"tsk_shelf_cup", "Cup"}, {"tsk_shelf_bell", "Bell"}});
    profile_.played().common.currentroom = "ho_shelf";
  }
  // Looks the room up on each call, so a count read after Resume() comes from the room the level
  // holds then.
  Shelf& shelf() { return *level().Find<Shelf>("ho_shelf"); }
  bool IsWon() { return level().flags.IsEventDone("win_shelf"); }
};

TEST_F(HiddenObjectSceneTest, EveryFindCountsAndTheLastOneWinsOnceAcrossAResume) {
  StartChapter();
  ASSERT_EQ(status().room, "ho_shelf");
  Click("spr_shelf_cup");
  Settle();
  EXPECT_FALSE(Obj("spr_shelf_cup").TakesInput());
  EXPECT_FALSE(IsWon());

  Resume();
  ASSERT_EQ(status().room, "ho_shelf");
  EXPECT_FALSE(CanClick("spr_shelf_cup")) << "a find stays found";
  Click("spr_shelf_bell");
  // The last find brings up a dialog, and its button must be clicked before the win and the move
  // to rm_yard are checked.
  Until("obj_int_dialog_ho_button");
  Do("click obj_int_dialog_ho_button\nwait 1\nsettle");
  EXPECT_TRUE(IsWon());
  EXPECT_EQ(shelf().rewards, 1);
  EXPECT_EQ(status().room, "rm_yard");
}

}  // namespace
}  // namespace wh
