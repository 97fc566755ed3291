/*
 * Plays the stroller scene, which asks for seventeen things one at a time in a fixed order.
 * PlayStages carries the tests: it checks the counter on the panel at the start of each stage, so
 * a stage that ended too early or not at all shows up there. Other tests look at how the things
 * lie and are tinted once they are in the stroller.
 */
#include "game/mechanics/tutorials.h"
#include "levels/level1/scene_test.h"

namespace wh {
namespace {

// Stage n asks for entry n - 1, so the order matters.
constexpr const char* kOrder[] = {"cube",   "comforter", "pyramid", "cup",   "socks",  "wool",
                                  "collar", "butterfly", "mill",    "heart", "can",    "bow",
                                  "car",    "hat",       "glasses", "cat",   "leopard"};

class InStrollerTest : public SceneTest {
 protected:
  InStrollerTest() : SceneTest("instroller") {}

  // The scene must stand at stage `first`. The counter shows what is left, this stage included: 17
  // at stage 1 and 1 at stage 17.
  void PlayStages(int first, int last) {
    for (int stage = first; stage <= last; ++stage) {
      const std::string task = kOrder[stage - 1];
      EXPECT_EQ(Obj("txt_int_taskpanel_task_count_text").text(), std::to_string(18 - stage));
      // Even stages and the last one end with a click on the thing. In the others a part of the
      // picture is dragged from the panel onto its thing, as with the cube in stage 1.
      if (stage % 2 == 0 || task == "leopard") {
        Find(task);
      } else {
        Drag(Name("spr_instroller_{}_task_img_2", task), "spr_instroller_" + task);
        LetPanelRest();
      }
    }
  }
};

TEST_F(InStrollerTest, IsClearedAcrossARestartAndGivesTheLeopard) {
  Enter("townsquare", "win_instroller");
  Shot("stroller_start");
  PlayStages(1, 4);
  Resume();
  LetPanelRest();
  // After four stages the pyramid of stage 3 is back in its place with its part on, while the
  // socks of stage 5 still lack theirs.
  EXPECT_EQ(Obj("spr_instroller_pyramid").pos(), (Vec2{567, 495}));
  EXPECT_EQ(Obj("spr_instroller_pyramid_2").alpha(), 1);
  EXPECT_EQ(Obj("spr_instroller_socks_2").alpha(), 0);
  PlayStages(5, 16);
  Shot("stroller_end");
  PlayStages(17, 17);
  TakeReward();
  EXPECT_EQ(status().room, "rm_townsquare");
  // No hint was used on the way, which the state remembers for this scene.
  EXPECT_TRUE(state().nohintho.contains("win_instroller"));

  Resume();
  EXPECT_TRUE(Holds("inv_leopardfigurine"));
  EXPECT_FALSE(Obj("gho_townsquare_instroller"));
}

TEST_F(InStrollerTest, WhatIsPutInTheStrollerStaysInSightAboveThePanel) {
  Enter("townsquare", "win_instroller");
  PlayStages(1, 16);
  // Goes through the leopard as well, which is still to be found.
  for (const char* task : kOrder) {
    const std::string thing = Name("spr_instroller_{}", task);
    for (const char* panel : {"obj_int_taskpanel_panel", "obj_int_taskheader_taskpanel",
                              "obj_int_taskheader_inventory"}) {
      EXPECT_FALSE(Obj(thing).Overlaps(panel)) << thing << " under " << panel;
    }
  }
}

TEST_F(InStrollerTest, WhatIsPutInTheStrollerLiesInItsBasketOffTheBlockAndTheLeopard) {
  // The basket's inside as the backdrop draws it: below the hood and its rim, within its sides.
  constexpr double kLeft = 14, kTop = 162, kRight = 1010;
  Enter("townsquare", "win_instroller");
  PlayStages(1, 16);
  for (const char* task : kOrder) {
    const std::string thing = Name("spr_instroller_{}", task);
    const Object sprite = Obj(thing);
    // Positions are those of the middle, so half the size is taken off each way: a thing 100 wide
    // must have its x between 64 and 960.
    const Vec2 half = sprite.DrawnSize() * 0.5;
    EXPECT_GE(sprite.x() - half.x, kLeft) << thing;
    EXPECT_LE(sprite.x() + half.x, kRight) << thing;
    EXPECT_GE(sprite.y() - half.y, kTop) << thing;
    // These two would overlap themselves. The skip stands after the checks of the sides and top,
    // which hold for them too.
    if (thing == "spr_instroller_cube" || thing == "spr_instroller_leopard") continue;
    EXPECT_FALSE(sprite.Overlaps("spr_instroller_cube")) << thing << " over the block";
    EXPECT_FALSE(sprite.Overlaps("spr_instroller_leopard")) << thing << " over the leopard";
  }
}

TEST_F(InStrollerTest, WhatIsPutInTheStrollerSinksBackAmongItsToys) {
  const auto brightest = [this](std::string_view task) {
    const Color color = Obj(Name("spr_instroller_{}", task)).color();
    return std::max({color.r, color.g, color.b});
  };
  Enter("townsquare", "win_instroller");
  PlayStages(1, 4);
  Wait(1);
  for (int visit = 0; visit < 2; ++visit) {
    for (const char* found : {"cube", "comforter", "pyramid", "cup"}) {
      EXPECT_LE(brightest(found), 0.6) << found;
    }
    // The socks are the next thing asked for and the cat comes much later; neither may be darkened
    // yet.
    EXPECT_EQ(brightest("socks"), 1);
    EXPECT_EQ(brightest("cat"), 1);
    Resume();
    LetPanelRest();
  }
}

TEST_F(InStrollerTest, OnlyThePartOnItsOwnThingEndsAPictureStage) {
  Enter("townsquare", "win_instroller");
  // Neither clicks nor the cube's part on the pyramid may end the first stage.
  Do("click spr_instroller_cube\nclick 355 492");
  Drag("spr_instroller_cube_task_img_2", "spr_instroller_pyramid");
  LetPanelRest();
  EXPECT_TRUE(Heard("instroller_drop"));

  Do("click grm_instroller_townsquare\nsettle\nwait 1\nclick gho_townsquare_instroller");
  LetPanelRest();
  // Stage 1 is still to be played after coming back, and the counter must read 17 again.
  PlayStages(1, 2);
}

TEST_F(InStrollerTest, AGameClosedAtTheLastClickStillGivesTheLeopard) {
  // Starts at the last stage, so that one click ends the scene and the reload comes before the
  // reward is taken.
  profile_.played().records["win_instroller"].stage = Stage{17, 17};
  Enter("townsquare", "win_instroller");
  Click("spr_instroller_leopard");
  Resume();
  TakeReward();
  EXPECT_TRUE(Holds("inv_leopardfigurine"));
}

TEST_F(InStrollerTest, HintsAloneLeadToTheLeopard) {
  Enter("townsquare", "win_instroller");
  // Read right after entering, before the hints are used; the cave scene does log this line on
  // entry.
  EXPECT_FALSE(Logged("drag mode off"));
  WinByHints();
}

TEST_F(InStrollerTest, TheDollWatchesThePointer) {
  Enter("townsquare", "win_instroller");
  // The eyes jump between set positions instead of sliding along: one pixel right and up, from 525
  // 331 to 526 330, takes them from rest to 4 -2.
  for (const auto& [pointer, eyes] :
       {std::pair<Vec2, Vec2>{{486, 370}, {-4, 2}}, {{525, 331}, {0, 0}}, {{526, 330}, {4, -2}}}) {
    Do(Name("move {} {}\nwait 0.5", pointer.x, pointer.y));
    EXPECT_EQ(Obj("obj_instroller_doll_eyes").pos(), eyes);
  }
}

TEST_F(InStrollerTest, TheFirstVisitExplainsThePictures) {
  profile_.lvl1_tutor_skip = false;
  // The tutorial's mark is taken back before the scene is entered, or it would not come up again.
  MarkDone({"tutor_19"}, false);
  Enter("townsquare", "win_instroller");
  Shot("stroller_tutorial");
  EXPECT_EQ(level().tutorials.current, "tutor_19");
}

TEST_F(InStrollerTest, Replays) {
  ExpectReplays(
      "grm_instroller_townsquare", [this] { PlayStages(1, 2); }, [this] { PlayStages(1, 17); });
}

}  // namespace
}  // namespace wh
