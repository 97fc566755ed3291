#pragma once

#include "story/location.h"

namespace wh::level3 {

class SymbolCode;

// The hall under the dome, the story's last place: Zozadi waits there with the code of the
// computers, whose power-off frees Sarah's helmet, and the spear and the shield against the
// monster open the way into the final game.
class UnderDome : public Location {
 public:
  explicit UnderDome(Level& level) : Location(level, "level3", "rm_underdome") {}

 private:
  void Declare() override;
  void DeclareComputers(Place& computers);
  ClickEvent& DeclareMeeting(Place& computers);
  void DeclareZozadi();
  void DeclareHelmet();
  void DeclareMonster();

  SymbolCode* code_ = nullptr;
};

}  // namespace wh::level3
