/*
 * Checks the interface's widgets together: their layers, fades, input and placement, and the pause
 * and loading screens that cover the game. Platform, phone model, catalogue and rooms are set
 * before the chapter starts, since the widgets are built for them then. Visibility, input and the
 * input lock are separate switches that act on the same objects, so several tests change one while
 * another is in effect.
 */
#include "game/interface/widgets.h"

#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "game/core/level_loader.h"
#include "game/fixture_level.h"
#include "game/interface/interface.h"
#include "game/interface/messages.h"
#include "game/mechanics/input_lock.h"
#include "game/port/port.h"

namespace wh {
namespace {

using enum InterfaceWidget;
using WidgetsTest = FixtureLevelTest;

TEST_F(WidgetsTest, AWidgetWithoutALayerGetsItsPlaceInTheSequence) {
  StartChapter();
  EXPECT_EQ(Obj("int_dialog").layer(), 19);
  EXPECT_EQ(Obj("int_strategy_guide").layer(), 32);
  EXPECT_EQ(Obj("int_window").layer(), 664);
  EXPECT_EQ(Obj("int_frame_subroom").layer(), 0);
}

TEST_F(WidgetsTest, CallsOnWidgetsThatTheMenuLacksDoNothing) {
  StartMenu();
  const Interface& interface = level().interface;
  interface.MapShow();
  interface.InventoryOpen();
  interface.TutorialShow("str_tutor_6");
  // Widgets may be missing from a level. Calls on them must pass without effect and getters must
  // return their empty value, while the pause screen exists in the menu too.
  level().widgets.WidgetSetVisible(kBtnSkip, true, true);
  EXPECT_EQ(interface.ButtonSkipGetTime(), 0);
  EXPECT_EQ(interface.GetCurrentComplexInv(), "");
  EXPECT_EQ(Obj("int_pause").layer(), 1800);
}

TEST_F(WidgetsTest, AFadeEndsInvisibleUnlessItIsOverruled) {
  StartChapter();
  const Object button = Obj("int_button_menu");
  level().widgets.WidgetSetVisible(kBtnMenu, false, true);
  Wait(0.3);
  // The widget stays visible while it fades, and only the end of the fade switches it off. At 0.3
  // seconds it is about half way.
  EXPECT_TRUE(button.visible());
  EXPECT_NEAR(button.alpha(), 0.5, 0.05);
  Wait(0.4);
  EXPECT_FALSE(button.visible());

  level().widgets.InterfaceSetVisible(false, true);
  // The fade just begun would switch the interface off at its end. Showing it must cancel that, or
  // the root would vanish within the second that follows.
  level().widgets.InterfaceSetVisible(true);
  Wait(1);
  EXPECT_TRUE(Obj(kInterfaceRoot).visible());
  EXPECT_EQ(Obj(kInterfaceRoot).alpha(), 1);
}

TEST_F(WidgetsTest, AVanishingInterfaceTakesNoClicksThoughALockEnds) {
  StartChapter();
  level().lock.Lock();
  level().widgets.InterfaceSetVisible(false, /*fade=*/true);
  Wait(0.1);
  // Ending the lock hands input back, but not to an interface that is on its way out. Showing it
  // again restores the clicks at once.
  level().lock.Unlock();
  EXPECT_FALSE(CanClick("obj_int_button_menu"));

  level().widgets.InterfaceSetVisible(true);
  EXPECT_TRUE(CanClick("obj_int_button_menu"));
}

TEST_F(WidgetsTest, AnIphoneXGetsItsWidgetsSqueezed) {
  platform_ = PlatformName::kIos;
  config_["phone.model"] = "iPhone X";
  StartChapter();
  EXPECT_EQ(Obj("int_button_info").crop(), (Rect{0, 0, 1024, 768}));
  // The squeeze is vertical only: 768 * 0.96 is about 737. The pause screen keeps its full size,
  // so it still covers everything.
  EXPECT_EQ(Obj("int_button_info").scale(), Vec2(1, 0.96));
  EXPECT_FALSE(Obj("int_button_hint").crop());
  EXPECT_EQ(Obj("int_button_hint").scale(), Vec2(1, 0.96));
  EXPECT_EQ(Obj("int_pause").scale(), Vec2(1, 1));

  level().port.fixUI();
  const Object bar = Obj("spr_bottom_background_ui");
  // The layers can be compared only between objects with the same parent, so that is checked
  // first.
  EXPECT_EQ(bar.parent(), Obj("int_dialog_video").parent());
  EXPECT_LT(bar.layer(), Obj("int_dialog_video").layer());
}

TEST_F(WidgetsTest, EdgeControlsFollowTheScreensWidth) {
  StartChapter();
  // The wide screen adds (1366 - 768 * 4 / 3) / 2 = 171 on each side. The left panel moves from
  // -171 to 0 and the skip control from 636 to 465, both by exactly that margin.
  EXPECT_EQ(Obj("int_panel_notification_impl").x(), -171);
  EXPECT_EQ(Obj("obj_int_dialog_video_skip").x(), 636);
  engine().settings().SetWideScreen(false);
  Wait(0.1);
  EXPECT_EQ(Obj("int_panel_notification_impl").x(), 0);
  EXPECT_EQ(Obj("obj_int_dialog_video_skip").x(), 465);
}

TEST_F(WidgetsTest, AHighlightKeepsItsPaceWhenThePointerLeavesEarly) {
  // The raw string needs its own delimiter: the attributes contain a bracket followed by a quote,
  // which would end a plain raw string early.
  AddRoom("rm_knob", R"xml(
    <obj name="rm_knob">
      <obj pos="500 300" rect="100 100" enter="interface.ButtonMouseEnterAnim(spr_knob_focus)"
           leave="interface.ButtonMouseLeaveAnim(spr_knob_focus)"/>
      <spr name="spr_knob_focus" shape="glow" alpha="0.6"/>
    </obj>)xml");
  profile_.played().common.currentroom = "rm_knob";
  StartChapter();
  Do("move 500 300\nwait 0.15");
  EXPECT_EQ(Obj("spr_knob_focus").alpha(), 1);
  Do("move 100 300\nwait 0.15");
  // The highlight must fade and not jump: it is still there 0.15 seconds after the pointer has
  // left and gone at 0.35.
  EXPECT_GT(Obj("spr_knob_focus").alpha(), 0);
  Wait(0.2);
  EXPECT_EQ(Obj("spr_knob_focus").alpha(), 0);
}

TEST_F(WidgetsTest, APanelsHintPassesOverItsOwnPicture) {
  StartChapter();
  // The picture is really put into the room, so the hint skips it for what it is and not because
  // it cannot be found. The key then shows that the same command does work.
  level().scene.Create(Kind::kContainer, "itm_int_itempanel_key").AttachTo("rm_yard");
  const Object layer = Obj("int_effects_impl");
  engine().bus().Send(Command_Effect_ShowHoHint{{{{}, "itm_int_itempanel_key"}}});
  EXPECT_TRUE(layer.children().empty());
  engine().bus().Send(Command_Effect_ShowHoHint{{{{}, "spr_yard_key"}}});
  EXPECT_FALSE(layer.children().empty());
}

TEST_F(WidgetsTest, ThePauseScreenCoversTheGameEvenWithTheInterfaceOff) {
  StartChapter();
  level().widgets.InterfaceSetInput(false);
  EXPECT_FALSE(CanClick("int_button_menu"));

  engine().SetFocused(false);
  Shot("pause");
  EXPECT_TRUE(Obj("obj_int_pause_pause").TakesInput());
  EXPECT_EQ(Obj(kInterfaceTop).alpha(), 0);
  engine().SetFocused(true);
  Wait(0.1);
  // Focus is lost again only 0.1 seconds into the pause screen's disappearance. The screen must be
  // back at full strength at once and not continue from a half-finished fade.
  engine().SetFocused(false);
  EXPECT_EQ(Obj("obj_int_pause_pause").alpha(), 1);

  engine().SetFocused(true);
  Wait(0.4);
  EXPECT_TRUE(CanClick("spr_yard_key"));
  EXPECT_EQ(Obj(kInterfaceTop).alpha(), 1);
  EXPECT_EQ(Obj(kFlightLayer).alpha(), 1);
}

TEST_F(WidgetsTest, TheLoadingScreenShowsTheComingChapterUntilTheSwitch) {
  catalogue_->SetChapter("level4", {.loading_clip = "func_lvl4"});
  StartChapter();
  for (const auto& [name, clip] : {std::pair{"level4", "func_lvl4"}, {"menu", "func_lvl1"}}) {
    // The switch itself comes later, so a second call can still change the target, and the screen
    // then shows the clip for the new one. Being inside the application root keeps the screen out
    // of the level that is being replaced.
    level().loader.LevelSwitch(name);
    EXPECT_TRUE(Obj("int_loading").IsInside(kApplicationRoot));
    EXPECT_EQ(Obj("anm_int_loading_loading").clip(), clip);
  }
  EXPECT_EQ(Obj("spr_int_loading_emblem_1").alpha(), 1);
  Shot("loading_screen");
  Settle();
  EXPECT_FALSE(Obj("int_loading").Exists());
}

}  // namespace
}  // namespace wh
