#pragma once

#include <functional>

#include "levels/catalogue.h"
#include "levels/level1/level1_test.h"
#include "story/replay.h"

namespace wh {

// A hidden-object scene of chapter 1, played in the story or replayed from the menu.
class SceneTest : public Level1Test {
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
    catalogue_ = GameCatalogue();
    StartIn("rm_neartown");
    Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip\nwait 1\nsettle");
    const auto replay = [this](const std::function<void()>& play, std::string_view ending) {
      ASSERT_TRUE(Replay::Of(level()).Start(Replay::Host::kExtras, "level1", "ho_" + scene_));
      LetPanelRest();
      play();
      Do(Name("{}\nwait 1\nsettle", ending));
      EXPECT_EQ(status().room, "rm_extra");
    };

    replay(begin, Name("click {}\nsettle\nclick dialog_common_button_left", exit_gate));
    for (int round = 0; round < 2; ++round) {
      replay(solve, "wait 1\nclick obj_int_dialog_secretroom_exit");
    }
    EXPECT_TRUE(state().replay_time.contains("win_" + scene_));
    EXPECT_TRUE(state().nohintho.empty());
    EXPECT_FALSE(IsDone("win_" + scene_));
  }

 private:
  std::string scene_;
};

}  // namespace wh
