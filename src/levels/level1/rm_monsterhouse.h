#pragma once

#include "story/location.h"

namespace wh::level1 {

// The living house that holds nurse Torres, and the yard before it. The chapter ends here.
class MonsterHouse : public Location {
 public:
  explicit MonsterHouse(Level& level) : Location(level, "level1", "rm_monsterhouse") {}

 private:
  void Declare() override;
  void DeclareGloomyNurse(Step open_zones);
  void DeclareBigHead();
  Place& DeclareThicket();
  Place& DeclareStoneHead();
  void DeclareStoneFlower(Place& head);
  Place& DeclarePath();
  Place& DeclareDoors();
  void DeclareTorres();
};

}  // namespace wh::level1
