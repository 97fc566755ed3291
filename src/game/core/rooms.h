#pragma once

#include <string>
#include <string_view>

#include "game/core/module.h"

namespace wh {

// Where the rooms that are not on screen are parked.
inline constexpr char kRoomHub[] = "room_hub";

// Switches rooms through the black screen, and knows where the player is. The story's current room
// changes as a move begins; the room on screen changes when the screen is black.
class Rooms : public Module {
 public:
  explicit Rooms(Level& level) : Module(level, "room") {}

  void Init() override;

  // In a chapter this records the move and runs what is queued for `room`, unless `dontsave` keeps
  // it out of the story. Refused while a switch runs; the new room's Open may move on.
  void GotoRoom(std::string room, bool dontsave = false);
  // To the track's saved room when the level has it, else to `room`.
  void GotoStartRoom(const std::string& room);
  // The screen half of a move alone: nothing is recorded and nothing drained.
  void Switch(std::string room);

  // The room on screen; empty before the first switch.
  const std::string& GetCurrent() const { return current_; }
  // The story's current room; empty in the menu.
  const std::string& GetCurrentRoom() const { return currentroom_; }
  const std::string& GetPrevRoom() const { return previousroom_; }
  void SetPreviousRoom(std::string room) { previousroom_ = std::move(room); }

  // From the start of a switch until the new room's Open.
  bool change_inprogress() const { return change_inprogress_; }
  // The room that a running switch goes to; empty when none runs.
  const std::string& switching_to() const { return switching_to_; }

  // Parks a room's object until it is entered.
  void Define(std::string_view room) const;
  // Whether every switch saves the profile.
  void SetAutosave(bool on) { is_autosave_ = on; }
  // The input and activity of the room on screen. A running switch keeps them in its own hands.
  void SetCurrentRoomEnabled(bool on) const;
  // `action` runs once, just before the next Open of `room`.
  void BeforeNextOpen(std::string room, Callback action);

 private:
  bool RefuseWhileSwitching(std::string_view room) const;
  void Record(const std::string& room);
  void PrepareFor(const std::string& room);
  void CloseCurrent();
  void Show(const std::string& room);
  void ShowEnd();
  void Execute(void (Room::*hook)()) const;

  std::string current_;
  std::string currentroom_;
  std::string previousroom_;
  bool change_inprogress_ = false;
  std::string switching_to_;
  bool is_autosave_ = false;
  NameMap<Callback> before_open_;
};

}  // namespace wh
