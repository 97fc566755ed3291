#pragma once

#include "levels/extras_replay.h"
#include "levels/level2/level2_test.h"

namespace wh {

// For a scene or mini-game of chapter 2, which is also played again from the extras.
class Level2ReplayTest : public ExtrasReplayTest<Level2Test> {
 protected:
  Level2ReplayTest() : ExtrasReplayTest("rm_nearbridge") {}
};

}  // namespace wh
