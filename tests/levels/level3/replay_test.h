#pragma once

#include "levels/extras_replay.h"
#include "levels/level3/level3_test.h"

namespace wh {

// For a scene or mini-game of chapter 3, which is also played again from the extras.
class Level3ReplayTest : public ExtrasReplayTest<Level3Test> {
 protected:
  Level3ReplayTest() : ExtrasReplayTest("rm_evacuationcamp") {}

  void Rest() { Do("settle\nwait 1\nsettle"); }
};

}  // namespace wh
