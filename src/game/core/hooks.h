#pragma once

#include <string>
#include <string_view>

#include "game/core/saved_state.h"

// What the shared code may ask of the layers above it. A module offers one of these by deriving
// from it, and callers go on without it when the level has none:
//
//   if (auto* menu = level_.Find<MainMenuHooks>()) menu->ChangeMenuState();
namespace wh {

// rm_menu
class MainMenuHooks {
 public:
  virtual void ChangeMenuState() = 0;
  virtual void SetProfileText(const std::string& name) = 0;
  virtual void ButtonSetPos() = 0;
  virtual void GDPRDeleteData() = 0;
  virtual bool sub_menu_active() const = 0;
  virtual void closeGearSubMenu() = 0;

 protected:
  ~MainMenuHooks() = default;
};

// rm_intro
class IntroHooks {
 public:
  virtual void gdprShow() = 0;
  virtual void gdprAcceptNextStep() = 0;

 protected:
  ~IntroHooks() = default;
};

// rm_extra
class ExtrasHooks {
 public:
  // What the galleries show now, counted from 1.
  struct Selection {
    int screen_scr = 1;
    int wallp_scr = 1;
    int cart_scr = 1;
    int num_track = 1;
  };

  virtual Selection selection() const = 0;

 protected:
  ~ExtrasHooks() = default;
};

// Runs the timed replays of the extras and of the secret room.
class ReplayHooks {
 public:
  // Stops the challenge stopwatch and answers its time.
  virtual ReplayTime StopChallenge() = 0;
  // Ends the replay and returns to the room that began it.
  virtual void GoToSecretroom_end() = 0;

 protected:
  ~ReplayHooks() = default;
};

// A room off the story's path, found by its name: achievements, collectables, the secret room and
// the credits.
class SideRoomHooks {
 public:
  // Back to where the player came from.
  virtual void Exit() = 0;

 protected:
  ~SideRoomHooks() = default;
};

// rm_secretroom
class SecretRoomHooks {
 public:
  // The track to restore on leaving.
  Track cur_progress = Track::kStd;

 protected:
  ~SecretRoomHooks() = default;
};

// The chapter's inventory module, which holds its complex items.
class InventoryHooks {
 public:
  // The close-up "inv_complex_<item>" begins to fade out, and still counts as open.
  virtual void CloseUpClosing(const std::string& close_up) = 0;

 protected:
  ~InventoryHooks() = default;
};

// The chapter's own lessons, which follow from the answers in the shared tutorial box.
class TutorialHooks {
 public:
  // Any answer, a skip's included, closed `tutorial`: lets go of what it held on screen.
  virtual void LetGo(const std::string& tutorial) = 0;
  // `tutorial` was answered "yes", "ok" or "empty": shows what follows it.
  virtual void Answered(const std::string& tutorial, std::string_view button_id) = 0;
  // The player opened the map.
  virtual void MapOpened() = 0;

 protected:
  ~TutorialHooks() = default;
};

// The developer panel. Only developer builds have one.
class CheaterHooks {
 public:
  virtual void UpdateRoom(const std::string& room) = 0;
  virtual void StartUpdateSubroom(const std::string& zone) = 0;
  virtual void UpdateEffect(std::string_view path) = 0;
  virtual void UpdateMusic(std::string_view path) = 0;
  virtual void AutoBotWait() = 0;
  virtual void AutoBotMClick(const std::string& target) = 0;

  // The panel is replaying progress, so items arrive without a flight.
  bool is_progress_executing_now = false;
  bool autobot_is_start = false;
  bool autobot_hint_mdown = false;
  std::string autobot_drag_obj;

 protected:
  ~CheaterHooks() = default;
};

}  // namespace wh
