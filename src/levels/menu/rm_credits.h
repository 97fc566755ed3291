#pragma once

#include "game/core/hooks.h"
#include "game/core/module.h"

namespace wh::menu {

// Scrolls the credits past sketches of the characters, in the menu or over a chapter.
class Credits : public Room, public SideRoomHooks {
 public:
  explicit Credits(Level& level) : Room(level, "rm_credits") {}

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;
  // Back into a story that is under way, else to the main menu.
  void Exit() override;

 private:
  void PlaceLines() const;
  void ShowSketchSoon(size_t index) const;
  void SkipHover(bool entered) const;
  bool IsStoryUnderWay() const;
};

}  // namespace wh::menu
