/*
 * Starts a replay of each room in kCases, makes one move, gives up and starts again, and expects
 * the room to look as it did at first. A look is a set of text lines that Describe gathers by
 * walking the object tree from the room down, so two looks can be compared as a whole. The first
 * look is taken once and serves as the measure for both rounds.
 */
#include "levels/level1/replay_test.h"

#include <set>

namespace wh {
namespace {

struct Case {
  const char* room;
  const char* exit_gate;
  const char* first_move;
};

constexpr Case kCases[] = {
    {"ho_getoutofcar", "grm_getoutofcar_neartown",
     "until obj_getoutofcar_curtains\nclick obj_getoutofcar_curtains"},
    {"ho_instroller", "grm_instroller_townsquare",
     "drag spr_instroller_cube_task_img_2 to spr_instroller_cube"},
    {"ho_incave", "grm_incave_monsterhouse", "click spr_incave_perfume"},
    {"ho_thousandarmedstatue", "grm_thousandarmedstatue_talesofthepast",
     "click spr_thousandarmedstatue_symbol11"},
    {"mg_insidefridge", "grm_insidefridge_store", "click 358 428"},
    {"mg_backsupply", "grm_backsupply_cafe", "click obj_backsupply_crosspoint_21"},
    {"mg_infilecabinet", "grm_infilecabinet_memoryshard", "click obj_infilecabinet_shadow_4_1"},
};

class ExtrasReplayTest : public ReplayTest, public testing::WithParamInterface<Case> {
 protected:
  // A line for each named object of the room on screen. What idles or glows is left out.
  std::set<std::string> Look() {
    Do("move 0 0\nwait 5\nsettle");
    std::set<std::string> lines;
    Describe(Obj(status().room), lines);
    return lines;
  }

 private:
  void Describe(const Object& object, std::set<std::string>& lines) {
    const bool moves = object.IsAnimating(Prop::kAlpha) || object.IsAnimating(Prop::kAngle);
    // Returning here drops the children too, so nothing below a playing or fading object is
    // compared.
    if (object.playing() || moves) return;
    // Rounding keeps tiny float differences from counting as a change: alphas of 0.501 and 0.499
    // both read 0.50.
    lines.insert(Name("{} {} at {:.0f} {:.0f}, angle {:.2f}, alpha {:.2f}, visible {}, input {}",
                      object.name(), object.picture(), object.x(), object.y(), object.angle(),
                      object.alpha(), object.visible(), object.input()));
    for (const std::string& child : object.children()) Describe(Obj(child), lines);
  }
};

TEST_P(ExtrasReplayTest, StartsCleanAgainAfterAMove) {
  const auto& [room, exit_gate, first_move] = GetParam();
  StartOnPageOf(room);
  // So it is for a profile that was chosen after the main menu had opened.
  state().track(Track::kSecret).records.clear();

  BeginReplay();
  const auto clean = Look();
  // The second round begins with a replay that itself followed a given-up one.
  for (int round = 0; round < 2; ++round) {
    Do(first_move);
    // Without this, a move that changed nothing would let the comparison below pass and prove
    // nothing.
    EXPECT_NE(Look(), clean);
    GiveUpReplay(exit_gate);
    BeginReplay();
    EXPECT_EQ(Look(), clean);
  }
  EXPECT_FALSE(Logged("without a progress record"));
  EXPECT_TRUE(state().replay_time.empty());
}

INSTANTIATE_TEST_SUITE_P(Chapter1, ExtrasReplayTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.room); });

}  // namespace
}  // namespace wh
