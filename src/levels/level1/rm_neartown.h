#pragma once

#include "story/conversation.h"
#include "story/location.h"

namespace wh::level1 {

// The road before the town: the policeman, his barrier, the greeting shield and the trailer.
class NearTown : public Location {
 public:
  explicit NearTown(Level& level) : Location(level, "level1", "rm_neartown") {}

 private:
  void Declare() override;
  Place& DeclareBarrier();
  Place& DeclareGreetingShield();
  Place& DeclareMiniTrailer();
  void DeclareChest(Place& trailer);
  void DeclareFirstTalk(Step open_zones);
  void DeclareSecondTalk();
  void DeclareTutorials();
  void ShowTutor8();
};

}  // namespace wh::level1
