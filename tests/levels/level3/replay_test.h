#pragma once

#include <functional>
#include <string>

#include "levels/extras_replay.h"
#include "levels/level3/level3_test.h"

namespace wh {

// For a scene or mini-game of chapter 3, which is also played again from the extras.
class Level3ReplayTest : public ExtrasReplayTest<Level3Test> {
 protected:
  Level3ReplayTest() : ExtrasReplayTest("rm_evacuationcamp") {}

  void Rest() { Do("settle\nwait 1\nsettle"); }
  // Abandons a replay after `begin`, then wins two in a row with `solve`; the story keeps none
  // of it.
  void ExpectReplays(const std::string& exit_gate, const std::function<void()>& begin,
                     const std::function<void()>& solve) {
    BeginReplay();
    begin();
    GiveUpReplay(exit_gate);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      BeginReplay();
      solve();
      CloseResult();
      ExpectStoryUntouched();
    }
  }
  bool IsSecretDone(const std::string& event) {
    return state().track(Track::kSecret).records[event].done;
  }
};

}  // namespace wh
