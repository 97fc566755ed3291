#pragma once

#include <functional>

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
