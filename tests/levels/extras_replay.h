#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "game/core/object_names.h"
#include "game/core/saved_state.h"
#include "levels/catalogue.h"
#include "levels/menu/menu.h"
#include "levels/menu/replay_lists.h"

namespace wh {

// For a chapter's scene or mini-game, which is also played again from the extras. `Chapter` is the
// chapter's own test, and `start_room` a room of it from which the menu is reached.
template <typename Chapter>
class ExtrasReplayTest : public Chapter {
 protected:
  explicit ExtrasReplayTest(std::string start_room) : start_room_(std::move(start_room)) {}

  // Launches into the real menu with `room` won, and turns the extras to its preview.
  void StartOnPageOf(const std::string& room) {
    const bool is_scene = GetObjectPrefix(room) == "ho";
    const std::string name = GetObjectName(room);
    (is_scene ? this->profile_.playedhops : this->profile_.playedgames).insert("win_" + name);
    // The real menu in place of the one that leads straight into the chapter; stand-ins stay.
    menu::AddModules(*this->catalogue_);
    this->StartIn(start_room_);
    this->Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip\nwait 1\nsettle");
    this->Do("click menu_but_extra\nuntil obj_extra_btn_play");

    const char* const page = is_scene ? "hop" : "minigame";
    this->Click(Name("obj_extra_btn_{}", page));
    using Entries = std::span<const menu::ReplayEntry>;
    for (const auto& entry : is_scene ? Entries(menu::kHopNames) : Entries(menu::kMinigameNames)) {
      if (entry.name == name) break;
      this->Click(Name("spr_extra_arr_{}_right", page));
    }
    room_ = room;
  }

  void BeginReplay() {
    this->Do("click obj_extra_btn_play\nsettle\nwait 1\nsettle");
    ASSERT_EQ(this->status().room, room_);
  }
  void GiveUpReplay(std::string_view exit_gate) {
    this->Do(Name("click {}\nsettle", exit_gate));
    ReturnToExtras("dialog_common_button_left");
  }
  void CloseResult() {
    this->Wait(1);
    ReturnToExtras("obj_int_dialog_secretroom_exit");
  }

  // After a won replay: it has a best time, and has earned nothing else.
  void ExpectStoryUntouched() {
    const std::string win = "win_" + GetObjectName(room_);
    EXPECT_TRUE(this->state().replay_time.contains(win));
    EXPECT_TRUE(this->state().nohintho.empty());
    EXPECT_TRUE(this->state().noskipgames.empty());
    EXPECT_FALSE(this->IsDone(win));
    EXPECT_TRUE(this->state().played().records[win].found.empty());
  }

  // Abandons a replay after `begin`, then wins two in a row with `solve`; the story keeps none
  // of it.
  void ExpectReplays(const std::string& exit_gate, const std::function<void()>& begin,
                     const std::function<void()>& solve) {
    BeginReplay();
    begin();
    GiveUpReplay(exit_gate);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      BeginReplay();
      solve();
      CloseResult();
      ExpectStoryUntouched();
    }
  }
  bool IsSecretDone(const std::string& event) {
    return this->state().track(Track::kSecret).records[event].done;
  }

  const std::string& room() const { return room_; }

  // For a test that knows its start room only once it is made.
  std::string start_room_;

 private:
  void ReturnToExtras(std::string_view button) {
    this->Do(Name("click {}\nwait 1\nsettle", button));
    ASSERT_EQ(this->status().room, "rm_extra");
  }

  std::string room_;
};

}  // namespace wh
