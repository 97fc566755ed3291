#pragma once

#include "levels/extras_replay.h"
#include "levels/level1/level1_test.h"

namespace wh {

// For a scene or mini-game of chapter 1, which is also played again from the extras.
class ReplayTest : public ExtrasReplayTest<Level1Test> {
 protected:
  ReplayTest() : ExtrasReplayTest("rm_neartown") {}
};

}  // namespace wh
