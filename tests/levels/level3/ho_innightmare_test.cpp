/*
 * Plays the nightmare scene in a running level: the flower opens it, twelve pieces are clicked,
 * and twelve doll parts are then dragged into place. The helpers follow that order, and each
 * settles the scene before the next step. Some tests play from the start, while the resumed win
 * writes its progress record into the profile before the room is started. Progress is read back
 * from the record win_innightmare and from the objects on screen.
 */
#include <array>

#include "game/interface/interface.h"
#include "game/mechanics/hidden_objects.h"
#include "game/mechanics/ho_scene.h"
#include "levels/level3/ho_innightmare/doll_rules.h"
#include "levels/level3/scenes_stand_in.h"

namespace wh {
namespace {

using level3::doll::kPicPos;

constexpr std::array<const char*, 12> kItems = {"leg1",  "facepart1", "chest", "leg2",
                                                "skirt", "facepart2", "hand1", "facepart3",
                                                "hat",   "necklace",  "hand2", "hair"};

class InNightmareTest : public ScenesStandInTest {
 protected:
  InNightmareTest() { LetVoicesSound(); }
  // The flower goes into the inventory of the running level, so it is added after the room has
  // started. Without it the scene stays veiled.
  void Enter(bool with_flower = true) {
    SkipTo("opn_innightmare");
    StartIn("ho_innightmare");
    if (with_flower) level().interface.InventoryItemAdd("inv_memoryflower");
    Rest();
  }
  void Rest() { Do("settle\nwait 1\nsettle"); }
  void UseFlower() {
    Apply("inv_memoryflower", "obj_innightmare_use_memoryflower");
    Rest();
  }
  void Find(std::string_view item) {
    Click(Name("spr_innightmare_{}", item));
    Rest();
  }
  void FindAll() {
    for (const char* item : kItems) Find(item);
  }
  static std::string Part(int part) { return Name("spr_innightmare_doll_part_{}", part); }
  void Place(int part, Vec2 at) {
    Drag(Part(part), Name("{} {}", at.x, at.y));
    // Waits out the flight of a missed drop, half a second at most, so that the part's position
    // can be checked at once.
    Do("settle\nwait 0.6\nsettle");
  }
  void PlaceOnDoll(int part) { Place(part, kPicPos[part - 1].on_doll); }
  std::string Caption() { return Obj("txt_int_blackbartext").text(); }
  // Gives a reference into the live progress, so each call sees what the scene has written since
  // the last one.
  ProgressRecord& Record() { return state().played().records["win_innightmare"]; }
};

TEST_F(InNightmareTest, TheFlowerLiftsTheVeilAndTheDollPutTogetherWakesSarah) {
  Enter();
  Shot("innightmare_veiled");
  EXPECT_TRUE(IsDone("opn_innightmare"));
  EXPECT_FALSE(CanClick("spr_innightmare_leg1"));
  UseFlower();
  EXPECT_TRUE(IsDone("use_memoryflower"));
  EXPECT_FALSE(Holds("inv_memoryflower"));
  EXPECT_FALSE(Obj("obj_innightmare_back_2"));
  EXPECT_EQ(Caption(), "bbt_innightmare_phrase_1");
  Shot("innightmare_stage_1");
  EXPECT_TRUE(CanClick("spr_innightmare_leg1"));
  // The hat comes ninth in the list and is not yet clickable while leg1 is. FindAll therefore
  // keeps to the order of kItems.
  EXPECT_FALSE(CanClick("spr_innightmare_hat"));

  FindAll();
  EXPECT_EQ(Record().stage->current, 2);
  EXPECT_EQ(Obj("obj_innightmare_stage_2").alpha(), 1);
  Shot("innightmare_doll");
  for (int part = 1; part <= 12; ++part) {
    SCOPED_TRACE(part);
    ASSERT_TRUE(CanClick(Part(part)));
    PlaceOnDoll(part);
    // The twelfth part completes the doll and the scene moves on to its ending and another room,
    // so the parent is checked for the first eleven only.
    if (part < 12) {
      EXPECT_EQ(Obj(Part(part)).parent(), "obj_innightmare_doll_right");
    }
  }
  Rest();
  EXPECT_EQ(TimesHeard("aud_vid_gotout_mus"), 1);
  EXPECT_TRUE(IsDone("win_innightmare"));
  EXPECT_EQ(status().room, "rm_outsideterminal");
  EXPECT_EQ(state().global_task_first, 21);
}

// Only what the hint shows, a click on one place or a drag from the part that it marks to the
// place that its second comet marks: the pieces and the doll, once the flower is where it shows.
TEST_F(InNightmareTest, TheHintAloneLeadsFromTheFlowerToTheWholeDoll) {
  Enter();
  // One flower, twelve pieces and twelve parts make 25 turns when every hint does its work. The
  // limit leaves 15 spare and still ends the loop if the hints lead nowhere.
  constexpr int kMostHints = 40;
  for (int hint = 1; hint <= kMostHints && !IsDone("win_innightmare"); ++hint) {
    SCOPED_TRACE(hint);
    // Sets the reload to 0 on every turn, so the next press need not wait for the button to
    // recharge.
    level().interface.ButtonHintReload(0);
    Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
    const Object comet = Obj("fx_hint_place_ho_innightmare");
    ASSERT_TRUE(comet) << "the hint shows nothing";
    const Vec2 at = comet.AbsolutePos();
    // The flower is on the bar: the hint points at its place.
    if (!IsDone("use_memoryflower")) {
      EXPECT_EQ(at, Obj("obj_innightmare_use_memoryflower").AbsolutePos());
      UseFlower();
      // The flower has already been dragged to its place, so this turn must not click there as
      // well.
      continue;
    }
    // The second comet carries the first one's name with a suffix. Its presence is what tells a
    // drag from a plain click.
    if (const Object second = Obj(comet.name() + "_double_hint")) {
      const Vec2 to = second.AbsolutePos();
      Do(Name("drag {} {} to {} {}", at.x, at.y, to.x, to.y));
    } else {
      Do(Name("click {} {}", at.x, at.y));
    }
    Do("settle\nwait 1\nsettle");
  }
  EXPECT_TRUE(IsDone("win_innightmare"));
}

TEST_F(InNightmareTest, WithoutTheFlowerNoPanelShowsAndTheHintOffersTheFlower) {
  Enter(/*with_flower=*/false);
  EXPECT_FALSE(CanClick("spr_innightmare_leg1"));
  EXPECT_EQ(level().ho.current()->ho_hint_progress_names,
            std::vector<std::string>{"use_memoryflower"});
  const HintRecord& hint = level().game.hint.at("use_memoryflower");
  EXPECT_EQ(hint.inv_obj, "inv_memoryflower");
  EXPECT_EQ(hint.use_place, "obj_innightmare_use_memoryflower");
}

TEST_F(InNightmareTest, TheSecondPhraseWaitsForTheFirstAndIsSpokenOnce) {
  Enter();
  UseFlower();
  EXPECT_EQ(TimesHeard("aud_3lvl_ho_nightmare_1_voc"), 1);
  Find("leg1");
  // The index counts from 0, so 0 stands for the first phrase. The piece found right after that
  // phrase began did not start the second one.
  EXPECT_EQ(Record().voc_played, Layout(0));
  EXPECT_EQ(TimesHeard("aud_3lvl_ho_nightmare_2_voc"), 0);
  // Gives the first phrase time to end. The next find is then what starts the second phrase.
  Wait(5);
  Find("facepart1");
  EXPECT_EQ(Caption(), "bbt_innightmare_phrase_2");
  EXPECT_EQ(Record().voc_played, Layout(1));
  Wait(5);
  Find("chest");
  // A further find after another pause must not speak the phrase again, so the count stays at 1.
  EXPECT_EQ(TimesHeard("aud_3lvl_ho_nightmare_2_voc"), 1);
}

TEST_F(InNightmareTest, APartDroppedAwayFromItsPlaceGoesBackAndTheHintShowsTheLowestLoosePart) {
  Enter();
  UseFlower();
  FindAll();
  // On part 8's place, and just outside its own.
  Place(1, kPicPos[7].on_doll);
  EXPECT_EQ(Obj(Part(1)).parent(), "obj_innightmare_doll_parts");
  EXPECT_EQ(Obj(Part(1)).pos(), kPicPos[0].loose);
  // The limit is 60 units: 61 below the place sends the part back, while 59 is taken and the part
  // snaps to the exact place.
  Place(1, kPicPos[0].on_doll + Vec2{0, 61});
  EXPECT_EQ(Obj(Part(1)).pos(), kPicPos[0].loose);
  Place(1, kPicPos[0].on_doll + Vec2{0, 59});
  EXPECT_EQ(Obj(Part(1)).parent(), "obj_innightmare_doll_right");
  EXPECT_EQ(Obj(Part(1)).pos(), kPicPos[0].on_doll);
  // A placed part takes no more clicks, so it cannot be pulled off the doll again.
  EXPECT_FALSE(CanClick(Part(1)));
  PlaceOnDoll(3);
  // Parts 1 and 3 are placed, so part 2 is the lowest loose one. The hint holds one pair, with
  // that part as its first half, and the hint object is moved to part 2's place.
  const auto& pairs = level().ho.current()->double_hint;
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0][0].object, Part(2));
  EXPECT_EQ(Obj("obj_innightmare_puzzle_hint").pos(), kPicPos[1].on_doll);

  Do("click grm_innightmare_outsideterminal\nsettle");
  // The scene is left before the reload, so it has to be entered again through its gate and
  // rebuilt from the record.
  Resume();
  Do("click gho_outsideterminal_innightmare\nsettle");
  ASSERT_EQ(status().room, "ho_innightmare");
  Rest();
  // A placed part is stored as its own number at index part - 1, and a loose one as 0.
  EXPECT_EQ(Record().state, Layout(std::vector<int>{1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Obj(Part(3)).parent(), "obj_innightmare_doll_right");
  EXPECT_EQ(Obj(Part(2)).parent(), "obj_innightmare_doll_parts");
  EXPECT_EQ(Obj("txt_int_taskpanel_task_1").ShownText(), "Put the doll together");
  EXPECT_FALSE(Obj("obj_innightmare_back_2"));
}

// The win was marked, but the player quit during the video: the ending plays again once.
TEST_F(InNightmareTest, AWonSceneResumedPlaysItsEndingAgain) {
  SkipTo("win_innightmare");
  // The record is changed in the profile before the start, because the scene chooses what to show
  // from it on entry.
  ProgressRecord& record = profile_.played().records["win_innightmare"];
  record.start = true;
  record.done = true;
  // The current stage, 3, lies past the second and last one, as it does once the doll is whole.
  record.stage = Stage{3, 2};
  StartIn("ho_innightmare", "");
  Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip\nsettle");
  EXPECT_EQ(status().room, "rm_outsideterminal");
}

}  // namespace
}  // namespace wh
