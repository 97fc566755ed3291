#pragma once

#include <functional>
#include <string>

#include "levels/extras_replay.h"
#include "levels/level2/level2_test.h"

namespace wh {

// For a scene or mini-game of chapter 2, which is also played again from the extras.
class Level2ReplayTest : public ExtrasReplayTest<Level2Test> {
 protected:
  Level2ReplayTest() : ExtrasReplayTest("rm_nearbridge") {}

  // Abandons a replay after `begin`, then wins two in a row with `solve`; the story keeps none
  // of it.
  void ExpectReplays(const std::string& exit_gate, const std::function<void()>& begin,
                     const std::function<void()>& solve) {
    BeginReplay();
    begin();
    GiveUpReplay(exit_gate);
    for (int round = 0; round < 2; ++round) {
      BeginReplay();
      solve();
      CloseResult();
    }
    const std::string win = "win_" + GetObjectName(room());
    EXPECT_TRUE(state().replay_time.contains(win));
    EXPECT_TRUE(state().nohintho.empty());
    EXPECT_FALSE(IsDone(win));
    EXPECT_TRUE(state().played().records[win].found.empty());
  }
};

}  // namespace wh
