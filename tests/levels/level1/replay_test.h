#pragma once

#include <span>
#include <string>

#include "game/core/object_names.h"
#include "levels/catalogue.h"
#include "levels/level1/level1_test.h"
#include "levels/menu/replay_lists.h"

namespace wh {

// For a scene or mini-game of chapter 1, which is also played again from the extras.
class ReplayTest : public Level1Test {
 protected:
  // Launches into the real menu with `room` won, and turns the extras to its preview.
  void StartOnPageOf(const std::string& room) {
    const bool is_scene = GetObjectPrefix(room) == "ho";
    const std::string name = GetObjectName(room);
    (is_scene ? profile_.playedhops : profile_.playedgames).insert("win_" + name);
    catalogue_ = GameCatalogue();
    StartIn("rm_neartown");
    Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip\nwait 1\nsettle");
    Do("click menu_but_extra\nuntil obj_extra_btn_play");

    const char* const page = is_scene ? "hop" : "minigame";
    Click(Name("obj_extra_btn_{}", page));
    using Entries = std::span<const menu::ReplayEntry>;
    for (const auto& entry : is_scene ? Entries(menu::kHopNames) : Entries(menu::kMinigameNames)) {
      if (entry.name == name) break;
      Click(Name("spr_extra_arr_{}_right", page));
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

  // After a won replay: it has a best time, and has earned nothing else.
  void ExpectStoryUntouched() {
    const std::string win = "win_" + GetObjectName(room_);
    EXPECT_TRUE(state().replay_time.contains(win));
    EXPECT_TRUE(state().nohintho.empty());
    EXPECT_TRUE(state().noskipgames.empty());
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
