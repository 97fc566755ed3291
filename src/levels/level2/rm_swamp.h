#pragma once

#include "story/location.h"

namespace wh::level2 {

// The swamp: the path barred by ghostly hands, the small cave behind it with its painting, the
// guillotine with its evil flower, and the bookcase whose books lead into the memories.
class SmallCavePairs;

class Swamp : public Location {
 public:
  explicit Swamp(Level& level) : Location(level, "level2", "rm_swamp") {}

 private:
  void Declare() override;
  void DeclarePath();
  void DeclareSmallCave();
  void DeclareBells(Place& cave);
  void DeclareGuillotine();
  void DeclareBookcase();

  // The visions over the guillotine, one after the other for as long as the level runs; the
  // first is chosen by chance. A new start replaces the running loop.
  Step StartVisions();
  void PlayVision(int vision, int loop);

  int vision_loop_ = 0;
};

}  // namespace wh::level2
