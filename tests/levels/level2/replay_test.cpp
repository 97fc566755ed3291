/*
 * Replays a scene or mini-game of chapter 2, gives it up after a move, and checks that the next
 * replay starts out looking the same. Each table row supplies a room, the gate to leave by and a
 * script of moves. The fixture flattens the room's object tree into a set of text lines, and the
 * test compares later sets with the one taken before the first move.
 */
#include "levels/level2/replay_test.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace wh {
namespace {

struct Case {
  const char* room;
  const char* exit_gate;
  const char* first_move;
};

constexpr Case kCases[] = {
    {"ho_intrunk", "grm_intrunk_nearbridge",
     "drag spr_intrunk_phone to spr_intrunk_panel_doors_sil_2\nsettle\nwait 1\nsettle\n"
     "click spr_intrunk_column"},
    {"ho_cctv", "grm_cctv_policestation", "click obj_cctv_stroller\nclick obj_cctv_control_2"},
};

class Chapter2ReplayTest : public Level2ReplayTest, public testing::WithParamInterface<Case> {
 protected:
  // A line for each named object of the room on screen. What idles or glows is left out.
  std::set<std::string> Look() {
    // Parking the pointer at one spot keeps its last position from making two looks differ.
    Do("move 0 0\nwait 5\nsettle");
    std::set<std::string> lines;
    Describe(Obj(status().room), lines);
    return lines;
  }

 private:
  void Describe(const Object& object, std::set<std::string>& lines) {
    const bool moves = object.IsAnimating(Prop::kAlpha) || object.IsAnimating(Prop::kAngle);
    // Returning here drops the children too, so a moving parent hides its whole subtree from the
    // comparison.
    if (object.playing() || moves) return;
    // Rounding absorbs tiny drifts: x of 100.2 and 100.4 both print as 100.
    lines.insert(Name("{} {} at {:.0f} {:.0f}, angle {:.2f}, alpha {:.2f}, visible {}, input {}",
                      object.name(), object.picture(), object.x(), object.y(), object.angle(),
                      object.alpha(), object.visible(), object.input()));
    for (const std::string& child : object.children()) Describe(Obj(child), lines);
  }
};

TEST_P(Chapter2ReplayTest, StartsCleanAgainAfterAMove) {
  const auto& [room, exit_gate, first_move] = GetParam();
  StartOnPageOf(room);
  state().track(Track::kSecret).records.clear();

  BeginReplay();
  const auto clean = Look();
  for (int round = 0; round < 2; ++round) {
    Do(first_move);
    // Without a visible change, the comparison after the restart would prove nothing.
    EXPECT_NE(Look(), clean);
    GiveUpReplay(exit_gate);
    BeginReplay();
    const auto now = Look();
    std::vector<std::string> gone, added;
    // Both inputs must be sorted, which std::set guarantees.
    std::ranges::set_difference(clean, now, std::back_inserter(gone));
    std::ranges::set_difference(now, clean, std::back_inserter(added));
    EXPECT_TRUE(gone.empty() && added.empty())
        << "gone: " << testing::PrintToString(gone) << "\nadded: " << testing::PrintToString(added);
  }
  EXPECT_FALSE(Logged("without a progress record"));
  EXPECT_TRUE(state().replay_time.empty());
}

INSTANTIATE_TEST_SUITE_P(Chapter2, Chapter2ReplayTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.room); });

}  // namespace
}  // namespace wh
