#pragma once

#include "game/core/level_loader.h"
#include "game/core/rooms.h"
#include "game/mechanics/audio.h"
#include "story/side_room.h"

namespace wh::menu {

// A closing card for a chapter to end on, which leads to the main menu. No story enters it yet.
class EndRoom : public SideRoom {
 public:
  explicit EndRoom(Level& level) : SideRoom(level, "rm_endroom", Counter::kUntouched) {}

  void PreOpen() override {
    level_.audio.StopAllEnv();
    SideRoom::PreOpen();
  }

  void Exit() override {
    if (level_.is_inmenunow) return level_.rooms.Switch("rm_menu");
    level_.loader.LevelSwitch(kMenuLevel, kFromGame);
  }
};

}  // namespace wh::menu
