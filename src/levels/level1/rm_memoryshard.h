#pragma once

#include "story/location.h"

namespace wh::level1 {

// A piece of the old hospital adrift in the nightmare: a ward's door, a wheelchair, a snake
// statue and the file cabinet with its two puzzles.
class MemoryShard : public Location {
 public:
  explicit MemoryShard(Level& level) : Location(level, "level1", "rm_memoryshard") {}

 private:
  void Declare() override;
  void DeclareWardDoor();
  void DeclareWheelchair();
  void DeclareSnakeStatue();
  void DeclareFileCabinet();
  void DeclareNote(Place& cabinet);
  void DeclareCrow();

  // The crow's cycle, each stage of which ends in the next.
  void CrowFliesAway(const std::string& clip);
  void CrowComesBack();
  void CrowTakesFright();
  void ArmCrowTimer(int low, int high, Callback action);

  bool crow_progress_ = false;
};

}  // namespace wh::level1
