#pragma once

#include <functional>
#include <span>
#include <string>

#include "game/core/object_names.h"
#include "levels/catalogue.h"
#include "levels/level2/level2_test.h"
#include "levels/menu/replay_lists.h"

namespace wh {

// For a scene of chapter 2, which is also played again from the extras.
class Level2ReplayTest : public Level2Test {
 protected:
  // Launches into the real menu with `room` won, and turns the extras to its preview.
  void StartOnPageOf(const std::string& room) {
    const std::string name = GetObjectName(room);
    profile_.playedhops.insert("win_" + name);
    catalogue_ = GameCatalogue();
    StartIn("rm_nearbridge");
    Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip\nwait 1\nsettle");
    Do("click menu_but_extra\nuntil obj_extra_btn_play");
    Click("obj_extra_btn_hop");
    for (const auto& entry : menu::kHopNames) {
      if (entry.name == name) break;
      Click("spr_extra_arr_hop_right");
    }
    room_ = room;
  }
  void BeginReplay() {
    Do("click obj_extra_btn_play\nsettle\nwait 1\nsettle");
    ASSERT_EQ(status().room, room_);
  }
  void GiveUpReplay(std::string_view exit_gate) {
    Do(Name("click {}\nsettle", exit_gate));
    ReturnToExtras("dialog_common_button_left");
  }
  void CloseResult() {
    Wait(1);
    ReturnToExtras("obj_int_dialog_secretroom_exit");
  }
  // Abandons a replay after `begin`, then wins two in a row with `solve`; the story keeps none
  // of it.
  void ExpectReplays(const std::string& exit_gate, const std::function<void()>& begin,
                     const std::function<void()>& solve) {
    BeginReplay();
    begin();
    GiveUpReplay(exit_gate);
    for (int round = 0; round < 2; ++round) {
      BeginReplay();
      solve();
      CloseResult();
    }
    const std::string win = "win_" + GetObjectName(room_);
    EXPECT_TRUE(state().replay_time.contains(win));
    EXPECT_TRUE(state().nohintho.empty());
    EXPECT_FALSE(IsDone(win));
    EXPECT_TRUE(state().played().records[win].found.empty());
  }

 private:
  void ReturnToExtras(std::string_view button) {
    Do(Name("click {}\nwait 1\nsettle", button));
    ASSERT_EQ(status().room, "rm_extra");
  }

  std::string room_;
};

}  // namespace wh
