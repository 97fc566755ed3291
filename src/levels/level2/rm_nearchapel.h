#pragma once

#include "story/location.h"

namespace wh::level2 {

class Web;
class Riddle;

// The near chapel, first place of the nightmare world: the big tree, the statue, the chapel window,
// the cobweb across the way to the swamp and the talking gate before the dreams. Charles waits
// here, and taking his pass ends the chapter.
class NearChapel : public Location {
 public:
  explicit NearChapel(Level& level) : Location(level, "level2", "rm_nearchapel") {}

 private:
  void Declare() override;

  // The room itself, its first visit, Charles's dialogs and the chapter's end (rm_nearchapel.cpp).
  void DeclareRoom();
  void DeclareCharles();
  // The chapel window with the heart shards, the rings and the picture (rm_nearchapel.cpp).
  void DeclareChapelWindow();
  void DeclareHeartShards(Place& window);
  void DeclareGifts(Place& window);

  // The big tree, the statue, the cobweb and the talking gate (rm_nearchapel/*.cpp).
  void DeclareBigTree();
  void DeclareStatue();
  void DeclareCobweb();
  void DeclareTalkingGate();

  // The chapel window comes first among the zones; the flashback opens it again.
  Place* window_ = nullptr;

  // The big tree, the statue, the cobweb and the talking gate.
  // Waits. The statue's flowers stir at the first touch, and midges rise from them.
  Step StatueFlowers(bool with_sound);
  Web* web_ = nullptr;
  Riddle* riddle_ = nullptr;
};

}  // namespace wh::level2
