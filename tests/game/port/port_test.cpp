/*
 * Covers the port object: the language choice, tap guards and delayed calls, item names shown on a
 * press, enlarged videos, blinking gates and the zoom. Platform and device language are set before
 * a level starts, so the language test starts and closes the menu for each case. Several effects
 * belong to entering a room, which is why Visit goes there and lets the scene settle before
 * anything is checked.
 */
#include "game/port/port.h"

#include <algorithm>

#include "engine/input/zoom.h"
#include "engine/services/cursors.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/fixture_level.h"

namespace wh {
namespace {

class PortTest : public FixtureLevelTest {
 protected:
  Port& port() { return level().port; }
  void Visit(const std::string& room) {
    level().rooms.GotoRoom(room);
    Settle();
  }
  // Over the longest period of a blink.
  bool Blinks(std::string_view sprite) {
    double darkest = 1;
    double brightest = 0;
    // 45 steps of 0.1 cover 4.5. The extremes start reversed, so a steady sprite fails, and a
    // blinking one must be caught at exactly 0 and exactly 1.
    for (int step = 0; step < 45; ++step) {
      Wait(0.1);
      darkest = std::min(darkest, Obj(sprite).alpha());
      brightest = std::max(brightest, Obj(sprite).alpha());
    }
    return Obj(sprite).visible() && darkest == 0 && brightest == 1;
  }
};

TEST_F(PortTest, TheLanguageDependsOnThePlatform) {
  using enum PlatformName;
  // Of these rows only the iOS one follows the device's language.
  const std::tuple<PlatformName, const char*, const char*> cases[] = {
      {kPc, "de", "ja"}, {kMac, "de", "en"}, {kIos, "de", "de"}, {kAndroid, "es", "en"}};
  for (const auto& [platform, device, expected] : cases) {
    platform_ = platform;
    config_["phone.language"] = device;
    StartMenu();
    EXPECT_EQ(port().ios_lang(), expected);
    Close();
  }
}

TEST_F(PortTest, TheFirstGuardToEndFreesTheTapsBeforeItsAction) {
  StartChapter();
  bool could_click = false;
  port().TapDown(1.3);
  // The flag is read inside the action, which proves that the taps were freed before it ran. The
  // guard of 1.3 still had about 0.8 to go at that point and no longer holds them.
  port().TapDownTimer(0.5, [&] { could_click = !port().taps_blocked(); });
  EXPECT_FALSE(CanClick("spr_yard_key"));
  EXPECT_FALSE(CanClick("int_button_menu"));
  Wait(0.6);
  EXPECT_TRUE(could_click);
  EXPECT_TRUE(CanClick("spr_yard_key"));
}

TEST_F(PortTest, ALevelPauseHoldsADelayedCallButNotAGuard) {
  StartChapter();
  int calls = 0;
  port().TapDown();
  port().callFuncTimer(0.3, [&] { ++calls; });
  level().scene.SetLevelPaused(true);
  // Long enough for both the guard and the 0.3 call, yet only the guard runs out under the pause.
  Wait(0.8);
  EXPECT_FALSE(port().taps_blocked());
  EXPECT_EQ(calls, 0);
  level().scene.SetLevelPaused(false);
  Wait(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(PortTest, AnItemIsNamedByAPressAndNotByHovering) {
  AddStrings({{"pop_inv_saw", "Saw"}});
  AddRoom("rm_bench", R"xml(
    <obj name="rm_bench">
      <spr name="inv_saw" pos="500 300" icon="key" enter="common_impl.ShowPopupInv(inv_saw, get)"
           leave="common_impl.HidePopupInv" press="common_impl.PlaySound(assets/audio/take)"/>
    </obj>)xml");
  StartChapter();
  Visit("rm_bench");
  port().InventoryPopupInit("rm_bench");
  const int plain_cursor = engine().cursors().current();

  Do("move 500 300\nwait 1");
  EXPECT_FALSE(Obj("int_popup").visible());
  // The pointer leaves right after the click, yet the name is still up after 1 and gone after 2.7,
  // so time hides it and not the leaving. The item's own press sound must still play.
  Do("click inv_saw\nmove 100 100\nwait 1");
  EXPECT_TRUE(Heard("take"));
  EXPECT_TRUE(Obj("int_popup").visible());
  EXPECT_EQ(engine().cursors().current(), plain_cursor);
  Wait(1.7);
  EXPECT_FALSE(Obj("int_popup").visible());
}

TEST_F(PortTest, ListedVideosAreEnlargedOnce) {
  AddRoom("rm_monsterhouse", R"(
    <obj name="rm_monsterhouse">
      <obj name="vid_monsterhouse_nurseflashback1_1" scale="1.34"/>
      <obj name="vid_monsterhouse_nurseflashback1_2" scale="1"/>
    </obj>)");
  StartChapter();
  // The room is entered twice with another in between; enlarging again on the second entry would
  // push the scale past 2.78.
  for (const char* room : {"rm_monsterhouse", "rm_yard", "rm_monsterhouse"}) Visit(room);
  EXPECT_DOUBLE_EQ(Obj("vid_monsterhouse_nurseflashback1_1").scale().y, 2.78);
  EXPECT_EQ(Obj("vid_monsterhouse_nurseflashback1_2").scale().y, 1);
}

TEST_F(PortTest, OpenGatesBlinkAndTheStorySwitchesThem) {
  constexpr char kBack[] = "grm_nearstation_nearbridge_focus";
  constexpr char kDoor[] = "grm_nearstation_policestation_focus";
  AddRoom("rm_nearstation", R"xml(
    <obj name="rm_nearstation">
      <obj name="grm_nearstation_policestation" enter="common_impl.SetCursor(up)"/>
      <obj name="grm_nearstation_policestation_focus" alpha="0"/>
      <obj name="grm_nearstation_nearbridge_focus" alpha="0" visible="0"/>
    </obj>)xml");
  StartChapter();
  Visit("rm_nearstation");
  EXPECT_FALSE(Blinks(kBack)) << "it is a gate of another chapter";

  // The chapter changes while the level runs, and the gates follow it on the next entry.
  state().played().common.chapter = "level2";
  Visit("rm_nearstation");
  EXPECT_TRUE(Blinks(kBack));
  EXPECT_FALSE(Blinks(kDoor));
  // A closed gate loses its enter handler as well, so it no longer changes the cursor.
  EXPECT_FALSE(Obj("grm_nearstation_policestation").handler(Trigger::kEnter));

  port().GrmEventLightOn(kDoor);
  port().GrmEventLightOff(kBack);
  EXPECT_TRUE(Blinks(kDoor));
  // Entering again shows that both switches are remembered and not undone by the chapter's own
  // gate list.
  Visit("rm_nearstation");
  EXPECT_TRUE(Blinks(kDoor));
  EXPECT_FALSE(Blinks(kBack));
}

TEST_F(PortTest, OnlyAHiddenObjectSceneWithoutAnOpenZoneZooms) {
  AddRoom("ho_attic", R"(<obj name="ho_attic"/><surface name="zz_trunk"/>)");
  StartChapter();
  const Zoom& zoom = engine().zoom();
  EXPECT_FALSE(zoom.allowed());
  Visit("ho_attic");
  EXPECT_TRUE(zoom.allowed());
  level().zones.GotoSubRoom("zz_trunk");
  Settle();
  EXPECT_FALSE(zoom.allowed());
  level().zones.CloseSubRoom();
  // No Settle here: zooming must be allowed as soon as the zone is told to close.
  EXPECT_TRUE(zoom.allowed());
}

}  // namespace
}  // namespace wh
