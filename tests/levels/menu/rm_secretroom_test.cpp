/*
 * Plays the secret room and its three portal scenes, entered from the menu's extras or in the
 * middle of chapter 1. PortalTest holds the steps common to both and takes the base fixture as a
 * parameter. Flower counts go into the profile before the launch and decide which portals are
 * open. From the room, EnterPortal leads into a scene, and Win or GiveUp leads back, each checking
 * the room it arrives in.
 */
#include <algorithm>

#include "game/mechanics/audio.h"
#include "levels/level1/level1_test.h"
#include "levels/menu/menu_test.h"

namespace wh {
namespace {

constexpr int kThings = 24;

// The way through the portals, from the menu or from a chapter.
template <typename Base>
class PortalTest : public Base {
 protected:
  // The base depends on the template parameter, so its members are found only through `this->`.
  void Go(std::string_view object) { this->Do(Name("click {}\nwait 1\nsettle", object)); }

  void EnterPortal(int portal) {
    Go(Name("obj_secretroom_portal_{}_go", portal));
    this->Wait(1);
    ASSERT_EQ(this->status().room, Name("ho_secretho{}", portal));
  }

  // Clicks things of the scene as they come into reach.
  void Find(int count) {
    // The scene's object has the same name as the room.
    const std::string scene = this->status().room;
    for (int found = 0; found < count; ++found) {
      // Read anew for each find, because a click may change what the scene holds or what is in
      // reach.
      const auto things = this->Obj(scene).children();
      // Leaves out gates and touch areas, then takes the first child that handles a press and can
      // be clicked now.
      const auto thing = std::ranges::find_if(things, [this](const std::string& name) {
        return !name.starts_with("grm_") && !name.ends_with("_touch") &&
               this->Obj(name).handler(Trigger::kPress) && this->CanClick(name);
      });
      // Stops before the end iterator is dereferenced, and tells how many things were found until
      // then.
      ASSERT_NE(thing, things.end()) << "after " << found;
      Go(*thing);
    }
  }

  void Win() {
    // Asks for all 24 finds, so it works only in a scene that nobody has begun to search.
    Find(kThings);
    this->Do("until obj_int_dialog_secretroom_button\nwait 1");
    Go("obj_int_dialog_secretroom_button");
    ASSERT_EQ(this->status().room, "rm_secretroom");
  }

  void GiveUp(int portal) {
    Go(Name("grm_secretho{}_secretroom", portal));
    Go("dialog_common_button_left");
    ASSERT_EQ(this->status().room, "rm_secretroom");
  }
};

class SecretRoomTest : public PortalTest<MenuTest> {
 protected:
  void StartWithFlowers(int flowers) {
    profile_.bonus_count_total = flowers;
    StartInMenu();
    Visit();
  }
  void Visit() {
    Press("menu_but_extra");
    Press("obj_extra_btn_secretroom");
  }
};

TEST_F(SecretRoomTest, APortalOpensAtItsCostAndNotBefore) {
  // One flower short of the second portal's 80, while the first is already open.
  StartWithFlowers(79);
  EXPECT_TRUE(CanClick("obj_secretroom_portal_1_go"));
  EXPECT_FALSE(CanClick("obj_secretroom_portal_2_go"));
  EXPECT_EQ(Obj("txt_secretroom_flowers_2").text(), "79/80");
  Go("obj_secretroom_portal_2_blocked");
  Shot("secretroom_closed");
  Go("obj_secretroom_exit");
  EXPECT_EQ(status().room, "rm_extra");
  EXPECT_EQ(app().state().currentprogress, Track::kStd);
}

TEST_F(SecretRoomTest, AllThreeScenesAreWonAndTheirTimesOutliveARestart) {
  StartWithFlowers(140);
  EXPECT_TRUE(Heard("open_door"));
  std::vector<std::string> times;
  for (int portal = 1; portal <= 3; ++portal) {
    EXPECT_EQ(Obj(Name("spr_secretroom_time_{}", portal)).alpha(), 0);
    EnterPortal(portal);
    Shot(Name("secretho{}", portal));
    Win();
    // Kept as shown on screen, to be compared with the text after the restart. Portal 1's time is
    // at index 0.
    times.push_back(Obj(Name("txt_secretroom_hop_{}_time", portal)).text());
    EXPECT_TRUE(app().level()->audio.mus().ends_with("aud_main_theme_mus"));
  }
  // Wins in the secret room must not count among the scenes that the extras page replays.
  EXPECT_TRUE(app().state().playedhops.empty());

  Kill();
  Launch();
  SkipIntro();
  mixer_.played.clear();
  Visit();
  Shot("secretroom_open");
  EXPECT_FALSE(Heard("open_door"));
  for (int portal = 1; portal <= 3; ++portal) {
    EXPECT_EQ(Obj(Name("spr_secretroom_time_{}", portal)).alpha(), 1);
    EXPECT_EQ(Obj(Name("txt_secretroom_hop_{}_time", portal)).text(), times[portal - 1]);
  }
}

// The room keeps a portal's opening as it starts, so that it is not shown again after a power cut,
// which in the menu comes before any other save.
TEST_F(SecretRoomTest, APortalsOpeningIsShownOnceAlsoOverAPowerCut) {
  StartWithFlowers(140);
  EXPECT_TRUE(Heard("open_door"));
  Kill();
  Launch();
  SkipIntro();
  mixer_.played.clear();
  Visit();
  EXPECT_FALSE(Heard("open_door"));
  EXPECT_EQ(Obj("spr_secretroom_door_3_open").alpha(), 1);
}

TEST_F(SecretRoomTest, ASceneGivenUpOrWonStartsWholeAgain) {
  StartWithFlowers(140);
  for (const int portal : {1, 2}) {
    EnterPortal(portal);
    // If these 10 finds were kept, only 14 things would be left and Win would fail in its search
    // for 24. The second round checks the same after a win.
    Find(10);
    GiveUp(portal);
    EXPECT_EQ(Obj(Name("spr_secretroom_time_{}", portal)).alpha(), 0);
    for (int round = 0; round < 2; ++round) {
      EnterPortal(portal);
      Shot(Name("secretho{}_again", portal));
      Win();
    }
  }
}

TEST_F(SecretRoomTest, TheToadHopsAndTheLightFollowsThePointer) {
  StartWithFlowers(140);
  EnterPortal(1);
  Click("obj_secretho1_toad_touch");
  // The toad takes no click while it hops, and does again within a second.
  EXPECT_FALSE(CanClick("obj_secretho1_toad_touch"));
  Wait(1);
  EXPECT_TRUE(CanClick("obj_secretho1_toad_touch"));
  GiveUp(1);

  EnterPortal(3);
  Do("move 0 0\nwait 0.1");
  // The two corners give different offsets from the pointer, +5 and +165 here but -66 and -97
  // below, so the picture does not simply follow at a fixed distance.
  EXPECT_EQ(Obj("spr_secretho3_dark").pos(), (Vec2{5, 165}));
  Do("move 1100 700\nwait 0.1");
  EXPECT_EQ(Obj("spr_secretho3_dark").pos(), (Vec2{1034, 603}));
}

TEST_F(SecretRoomTest, TheHintWorksOnBothPanels) {
  StartWithFlowers(80);
  for (const int portal : {1, 2}) {
    EnterPortal(portal);
    Wait(100);
    Go("int_button_hint");
    Shot(Name("secretho{}_hint", portal));
    EXPECT_TRUE(app().state().played().records[Name("win_secretho{}", portal)].is_hint);
    GiveUp(portal);
    // The hint button belongs to the scene and must be gone once back in the room.
    EXPECT_FALSE(CanClick("int_button_hint"));
  }
}

class SecretRoomInChapterTest : public PortalTest<Level1Test> {
 protected:
  void StartAndVisit() {
    profile_.bonus_count_total = 80;
    // With both marked as unlocked, the flower clicked below leads to the counter. In the
    // invitation test, where they are not set, it opens a dialog.
    profile_.secretroom.prize_unlocked = {true, true};
    SkipTo("get_blueracer");
    StartIn("rm_neartown");
    // The counter slides in for a flower.
    Do("click spr_bonus_1\nwait 1");
    Go("spr_int_bonus");
    ASSERT_EQ(status().room, "rm_secretroom");
  }
};

TEST_F(SecretRoomInChapterTest, TheStoryGoesOnAfterAVisit) {
  StartAndVisit();
  // A copy, so later changes to the inventory do not reach it.
  const auto carried = status().inventory;
  for (const int portal : {1, 2}) {
    EnterPortal(portal);
    EXPECT_TRUE(CanClick("int_button_hint"));
    Shot(Name("secretho{}_in_chapter", portal));
    Win();
  }
  Shot("secretroom_in_chapter");
  Go("obj_secretroom_exit");
  Shot("secretroom_left");
  EXPECT_EQ(status().room, "rm_neartown");
  EXPECT_EQ(state().currentprogress, Track::kStd);
  EXPECT_EQ(status().inventory, carried);
  // An empty inventory would make the comparison above say little, and front() below needs an
  // item.
  ASSERT_FALSE(carried.empty());
  for (const char* widget : {"int_button_hint", "int_button_menu"}) {
    EXPECT_TRUE(CanClick(widget)) << widget;
  }
  EXPECT_TRUE(CanClick(carried.front()));
  Play({"get_blueracer"});
  Do("click spr_bonus_2\nwait 1");
  EXPECT_TRUE(CanClick("spr_int_bonus"));
  Resume();
  EXPECT_TRUE(IsDone("get_blueracer"));
}

TEST_F(SecretRoomInChapterTest, TheInvitationLeadsToTheNewPortal) {
  // The flower clicked below is the 35th, and it brings the invitation to the first portal.
  profile_.bonus_count_total = 34;
  SkipTo("get_blueracer");
  StartIn("rm_neartown");
  Do("click spr_bonus_1\nuntil dialog_common_button_left\nsettle");
  Go("dialog_common_button_left");
  EnterPortal(1);
  GiveUp(1);
  Go("obj_secretroom_exit");
  Play({"get_blueracer"});
}

TEST_F(SecretRoomInChapterTest, TheOptionsOfferNoCreditsInAScene) {
  platform_ = PlatformName::kAndroid;
  StartAndVisit();
  EnterPortal(1);
  Do("key 27\nsettle");
  // Shows that the dialog is open, without which the missing credits button would prove nothing.
  EXPECT_TRUE(CanClick("dialog_options_sfx_track"));
  EXPECT_FALSE(CanClick("dialog_options_button_credits"));
}

TEST_F(SecretRoomInChapterTest, AGameClosedInASceneResumesInTheStory) {
  StartAndVisit();
  EnterPortal(1);
  Find(2);
  // Closed with two things found, the game must come back in the room the visit started from, on
  // the story's track, with the next event still playable.
  Resume();
  EXPECT_EQ(status().room, "rm_neartown");
  EXPECT_EQ(state().currentprogress, Track::kStd);
  Play({"get_blueracer"});
}

}  // namespace
}  // namespace wh
