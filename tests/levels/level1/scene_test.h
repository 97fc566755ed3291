#pragma once

#include <algorithm>
#include <functional>

#include "game/interface/interface.h"
#include "levels/level1/replay_test.h"

namespace wh {

// A hidden-object scene of chapter 1, played in the story or replayed from the menu.
class SceneTest : public ReplayTest {
 protected:
  explicit SceneTest(std::string scene) : scene_(std::move(scene)) {}

  // Through the location's gate, with the story just before `event`.
  void Enter(const std::string& location, std::string_view event) {
    SkipTo(event);
    StartIn("rm_" + location);
    Click(Name("gho_{}_{}", location, scene_));
    LetPanelRest();
  }
  void LetPanelRest() { Do("settle\nwait 1\nsettle"); }
  void Find(std::string_view thing) {
    Click(Name("spr_{}_{}", scene_, thing));
    LetPanelRest();
  }
  void TakeReward() {
    Do("until obj_int_dialog_ho_button\nsettle");
    Shot("reward_" + scene_);
    Do("click obj_int_dialog_ho_button\nsettle");
  }

  // Does only what the hint shows until the reward is offered: a click on one place, or a drag
  // between two, of which the lower holds the thing to drag.
  void WinByHints() {
    constexpr int kMostHints = 40;
    for (int hint = 1; hint <= kMostHints && !IsDone("win_" + scene_); ++hint) {
      level().interface.ButtonHintReload(0);
      Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
      Shot(Name("hint_{}_{}", scene_, hint));
      const Object comet = Obj("fx_hint_place_ho_" + scene_);
      ASSERT_TRUE(comet) << "hint " << hint << " shows nothing";
      const Vec2 at = comet.AbsolutePos();
      if (const Object second = Obj(comet.name() + "_double_hint")) {
        const auto [to, from] = std::ranges::minmax({at, second.AbsolutePos()}, {}, &Vec2::y);
        Do(Name("drag {} {} to {} {}", from.x, from.y, to.x, to.y));
      } else {
        Do(Name("click {} {}", at.x, at.y));
      }
      LetPanelRest();
    }
    TakeReward();
    EXPECT_TRUE(state().nohintho.empty());
  }

  // Abandons a replay after `begin`, then wins two in a row with `solve`.
  void ExpectReplays(const std::string& exit_gate, const std::function<void()>& begin,
                     const std::function<void()>& solve) {
    StartOnPageOf("ho_" + scene_);
    BeginReplay();
    begin();
    GiveUpReplay(exit_gate);
    for (int round = 0; round < 2; ++round) {
      BeginReplay();
      solve();
      CloseResult();
    }
    ExpectStoryUntouched();
  }

 private:
  std::string scene_;
};

}  // namespace wh
