#pragma once

#include "engine/services/profiles.h"
#include "game/core/level.h"
#include "game/core/rooms.h"
#include "support/game_test.h"

namespace wh {

// The real menu, launched with a prepared profile.
class MenuTest : public GameTest {
 protected:
  // Launches with `profile_` saved as the current one.
  void LaunchWithProfile(const std::string& name = "Tester") {
    Launch();
    Profiles& profiles = engine().profiles();
    ASSERT_TRUE(profiles.Add(name) && profiles.Select(name) && profiles.Save(ToJson(profile_)));
    Kill();
    Launch();
  }

  void SkipIntro() {
    Until("obj_int_dialog_video_skip");
    Click("obj_int_dialog_video_skip");
    Wait(1);
    Settle();
  }

  void StartInMenu() {
    LaunchWithProfile();
    SkipIntro();
  }

  // For a button that acts when its tap guard is over.
  void Press(std::string_view button) {
    Click(button);
    Wait(0.6);
    Settle();
  }

  void Enter(const std::string& room) {
    app().level()->rooms.GotoRoom(room);
    Settle();
  }

  void PointAt(std::string_view object) {
    const Vec2 pos = Obj(object).AbsolutePos();
    Do(Name("move {} {}", pos.x, pos.y));
    Wait(1.3);
  }

  SavedState profile_;
};

}  // namespace wh
