/*
 * Plays the rooms that hang off the main menu and checks that each shows the right state and leads
 * back to the right place. One group starts in the real menu with a prepared profile and enters
 * the rooms directly or by their buttons. The other starts inside the first chapter, where the
 * same rooms are reached by a toast, the options dialog or a direct jump, and the way out depends
 * on whether a story is under way.
 */
#include "game/core/level_loader.h"
#include "game/core/module.h"
#include "levels/level1/level1_test.h"
#include "levels/menu/menu_test.h"

namespace wh {
namespace {

class MenuRoomsTest : public MenuTest {
 protected:
  // Particles are born when they are first drawn.
  void ShotBursts(std::string_view name) {
    // The first shot draws the bursts and so starts them; the second catches them in flight.
    Shot(name);
    Wait(0.4);
    Shot(name);
  }
};

// Medal 3 can be clicked while medal 1 stays at alpha 0, so a lower medal gives way to a higher
// one.
TEST_F(MenuRoomsTest, AFamilyShowsItsHighestMedalAndNewOnesAreGreetedOnce) {
  for (const char* name : {"one_ho_without_hint", "five_ho_without_hint", "collector"}) {
    profile_.achiev[name].count = 5;
  }
  StartInMenu();
  Enter("rm_achievements");
  EXPECT_TRUE(Heard("object_appears"));
  EXPECT_TRUE(Obj("fx_achievements_3").playing());
  ShotBursts("menu_achievements_new");
  EXPECT_TRUE(CanClick("obj_achievements_3"));
  EXPECT_EQ(Obj("obj_achievements_1").alpha(), 0);
  EXPECT_EQ(Obj("spr_achievements_star_1_full").alpha(), 1);
  EXPECT_EQ(Obj("spr_achievements_star_2_full").alpha(), 0);
  PointAt("obj_achievements_3");
  EXPECT_EQ(Obj("spr_achievements_3_out").alpha(), 0);
  PointAt("obj_achievements_6");
  EXPECT_EQ(Obj("spr_achievements_6_out").alpha(), 0.5);
  Shot("menu_achievements");

  // Launch is used here and not LaunchWithProfile, which would save the test's own profile_ again
  // and lose the record that the medals were greeted. The sounds are cleared so that Heard answers
  // for the second visit alone.
  Kill();
  Launch();
  SkipIntro();
  mixer_.played.clear();
  Enter("rm_achievements");
  EXPECT_FALSE(Heard("object_appears"));
}

TEST_F(MenuRoomsTest, CollectablesShowWhatIsFoundAndGreetItOnce) {
  profile_.collectable = {{.num = 2}, {.num = 7}};
  StartInMenu();
  Enter("rm_collectable");
  EXPECT_TRUE(Heard("object_appears"));
  ShotBursts("menu_collectables_new");
  EXPECT_EQ(Obj("anm_collectable_7").alpha(), 1);
  EXPECT_EQ(Obj("anm_collectable_5").alpha(), 0);
  // Pointing at a collectable not yet found raises its glow to 0.5, while a found one keeps its
  // glow at 0.
  PointAt("obj_collectable_5");
  EXPECT_EQ(Obj("spr_collectable_5_glow").alpha(), 0.5);
  PointAt("obj_collectable_7");
  EXPECT_EQ(Obj("spr_collectable_7_glow").alpha(), 0);
  Shot("menu_collectables");

  Kill();
  Launch();
  SkipIntro();
  mixer_.played.clear();
  Enter("rm_collectable");
  EXPECT_FALSE(Heard("object_appears"));
}

// The parameter is the part of the name that a room shares with its exit object and that exit's
// highlight.
class ExitHighlightTest : public MenuRoomsTest, public testing::WithParamInterface<const char*> {};

// The exit's highlight takes its whole time from where it stands, also when the pointer turns back
// half-way.
TEST_P(ExitHighlightTest, TakesItsWholeTimeWhenTurnedBack) {
  StartInMenu();
  Enter(Name("rm_{}", GetParam()));
  const Object focus = Obj(Name("spr_{}_exit_focus", GetParam()));
  const Vec2 exit = Obj(Name("obj_{}_exit", GetParam())).AbsolutePos();
  const std::string onto = Name("move {} {}\nwait 0.15", exit.x, exit.y);
  const std::string away = "move 0 0\nwait 0.15";
  Do(away);
  ASSERT_EQ(focus.alpha(), 0);
  Do(onto);
  // A wait of 0.15 is about half the fade, so alpha is near 0.5. Turning back starts a new full
  // fade from there, which gives 0.25 after another 0.15, where a fade of constant speed would
  // already be at 0. The last turn goes from 0.25 towards 1 and is met at 0.625. Each step is
  // measured from the value actually read, so timing errors do not add up.
  const double half = focus.alpha();
  EXPECT_NEAR(half, 0.5, 0.1);
  Do(away);
  EXPECT_NEAR(focus.alpha(), half / 2, 0.06);
  const double quarter = focus.alpha();
  Do(onto);
  EXPECT_NEAR(focus.alpha(), (quarter + 1) / 2, 0.06);
}

INSTANTIATE_TEST_SUITE_P(SideRooms, ExitHighlightTest,
                         testing::Values("secretroom", "achievements", "collectable"));

TEST_F(MenuRoomsTest, CreditsCycleTheirSketchesAndEndInTheMenu) {
  config_["phone.placements"] = "1";
  profile_.played().common.gamewin = profile_.gamewin_dialog = true;
  StartInMenu();
  Press("menu_but_credits");
  EXPECT_TRUE(Logged("placement after_outro_std"));
  EXPECT_EQ(Obj("txt_credits_2_text").y(), 448);
  EXPECT_EQ(Obj("txt_credits_164_text").y(), 8340);
  Shot("menu_credits_start");
  Wait(22);
  Shot("menu_credits");
  EXPECT_EQ(Obj("anm_credits_character").clip(), "func_maya_palmer_l");
  // This is 154, or eleven spans of 14, which puts the check 176 after the opening shot.
  Wait(12 * 14 - 14);
  EXPECT_EQ(Obj("anm_credits_character").clip(), "func_lara_palmer_l");
  Wait(35);
  Settle();
  EXPECT_EQ(status().room, "rm_menu");
}

TEST_F(MenuRoomsTest, TheSneakPeekPagesRoundAndRestacks) {
  StartInMenu();
  Press("menu_but_sequel");
  Shot("menu_sequel");
  Click("spr_sequel_screen_3");
  Until("spr_sequel_next");
  // Going on from screen 3 brings screen 1 to the centre, so the pages wrap round.
  Click("spr_sequel_next");
  Until("spr_sequel_close");
  Shot("menu_sequel_large");
  EXPECT_EQ(Obj("spr_sequel_screen_1").pos(), kFieldCentre);
  EXPECT_EQ(Obj("spr_sequel_screen_3").pos(), (Vec2{230, 160}));
  Click("spr_sequel_close");
  Until("obj_sequel_rate");
  EXPECT_EQ(Obj("spr_sequel_screen_1").pos(), (Vec2{230, 640}));
  Press("obj_sequel_rate");
  EXPECT_TRUE(Logged("page rating"));
  EXPECT_EQ(status().room, "rm_menu");
}

TEST_F(MenuRoomsTest, TheCarouselWrapsBothWays) {
  StartInMenu();
  Enter("rm_moregames");
  Click("spr_moregames_btn_right");
  // The arrow refuses a second click while the row is still moving.
  EXPECT_FALSE(CanClick("spr_moregames_btn_right"));
  Until("spr_moregames_quellmark_1");
  Press("spr_moregames_quellmark_1");
  EXPECT_TRUE(system_.opened_pages.empty());
  Shot("menu_moregames");
  // Mark 11 follows mark 1 when going left, so the row is joined at its ends.
  Click("spr_moregames_btn_left");
  Until("spr_moregames_quellmark_11");
  Press("obj_moregames_exit");
  EXPECT_EQ(status().room, "rm_menu");
}

class SideRoomTest : public Level1Test {
 protected:
  void StartInTown() {
    SkipTo("clk_jack");
    StartIn("rm_neartown");
  }

  void ExpectBackInPlay() {
    Settle();
    EXPECT_EQ(status().room, "rm_neartown");
    // A side room left behind in the played state would show up here even if the screen looked
    // right.
    EXPECT_EQ(state().played().common.currentroom, "rm_neartown");
    EXPECT_TRUE(CanClick("int_button_menu"));
    EXPECT_TRUE(CanClick("inv_coal"));
  }

  void VisitCredits() {
    Do("click int_button_menu\nsettle\nclick dialog_options_button_credits\nsettle");
    EXPECT_EQ(status().room, "rm_credits");
    // Does not settle after the skip, since the place it leads to differs; callers settle before
    // they check.
    Click("obj_int_credits_skip");
  }
};

TEST_F(SideRoomTest, AToastLeadsToItsRoomAndBack) {
  StartInTown();
  for (const auto& [find, room] :
       {std::pair{"obj_col_1", "collectable"}, std::pair{"spr_bonus_1", "achievements"}}) {
    Click(find);
    Until("spr_int_achiev_1");
    Do("wait 1\nclick spr_int_achiev_1\nsettle");
    EXPECT_EQ(status().room, Name("rm_{}", room));
    EXPECT_FALSE(CanClick("int_button_menu"));
    Wait(3);
    Shot(Name("menu_side_{}", room));
    Click(Name("obj_{}_exit", room));
    ExpectBackInPlay();
    // Both rounds wait for the same toast object, so the first needs time to go before the second
    // find.
    Wait(10);
  }
}

TEST_F(SideRoomTest, CreditsLeadBackIntoAStoryUnderWayEvenOnAWonTrack) {
  profile_.played().common.gamewin = true;
  StartInTown();
  VisitCredits();
  ExpectBackInPlay();

  // The won track stays as it was and only this flag changes, so it is the flag that decides
  // between the town and the menu.
  level().Find<LevelModule>()->in_progress = false;
  VisitCredits();
  Settle();
  EXPECT_EQ(status().level, "menu");
}

TEST_F(SideRoomTest, TheEndRoomLeavesTheChapter) {
  StartInTown();
  // The end room belongs to the menu's level, so it has to be set up in the running chapter before
  // GotoRoom can enter it.
  level().loader.InitRoom(kMenuLevel, "rm_endroom");
  level().rooms.GotoRoom("rm_endroom", /*dontsave=*/true);
  Settle();
  Shot("menu_endroom");
  Do("click obj_endroom_exit\nsettle");
  EXPECT_EQ(status().level, "menu");
}

}  // namespace
}  // namespace wh
