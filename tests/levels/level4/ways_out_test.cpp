#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "levels/level4/level4_test.h"

namespace wh {
namespace {

struct WaysOut {
  const char* room;
  const char* open_before;  // the first event not yet done, by when all its ways stand open
  std::vector<std::string> gates;
};

void PrintTo(const WaysOut& ways, std::ostream* out) { *out << ways.room; }

class WaysOutTest : public Level4Test, public testing::WithParamInterface<WaysOut> {};

// Every arrow out of a location shows whole on the narrow screen: a click anywhere on it reaches
// its gate, not the inventory bar, a button or a panel that lies over it.
TEST_P(WaysOutTest, EveryArrowOutShowsWholeAndLeads) {
  screen_size_ = {1024, 768};
  SkipTo(GetParam().open_before);
  StartIn(GetParam().room);
  // The arrow is drawn 52 wide about its gate's centre, whichever way it points: its head, its
  // tail and the barbs of its head lie this far out.
  constexpr double kReach = 16;
  for (const std::string& gate : GetParam().gates) {
    const Vec2 at = Obj(gate).AbsolutePos();
    for (const Vec2 off :
         {Vec2{0, 0}, Vec2{-kReach, 0}, Vec2{kReach, 0}, Vec2{0, -kReach}, Vec2{0, kReach}}) {
      const std::string hit = engine().pointer().ObjectAt(at + off);
      EXPECT_TRUE(hit == gate || (!hit.empty() && Obj(hit).IsInside(gate)))
          << gate << " at " << off.x << " " << off.y << " meets " << hit;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Locations, WaysOutTest,
    testing::Values(
        WaysOut{"rm_lvl4neartown", "opn_lvl4townsquare", {"grm_lvl4neartown_lvl4townsquare"}},
        WaysOut{"rm_lvl4townsquare",
                "opn_outsidestation",
                {"grm_lvl4townsquare_outsidestation", "grm_lvl4townsquare_lvl4neartown"}},
        WaysOut{"rm_outsidestation",
                "opn_lvl4policestation",
                {"grm_outsidestation_lvl4townsquare", "grm_outsidestation_lvl4policestation"}},
        WaysOut{"rm_outsidestation", "get_jackhalf", {"grm_outsidestation_lvl4street"}},
        WaysOut{
            "rm_outsidenightmarehouse", "opn_oldbridge", {"grm_outsidenightmarehouse_oldbridge"}},
        WaysOut{
            "rm_lvl4policestation", "get_lvl4crowbar", {"grm_lvl4policestation_outsidestation"}},
        WaysOut{"rm_lvl4street",
                "get_signboard",
                {"grm_lvl4street_outsidestation", "grm_lvl4street_townoutskirts"}},
        WaysOut{"rm_townoutskirts", "get_signboard", {"grm_townoutskirts_lvl4street"}},
        WaysOut{"rm_oldbridge",
                "clk_altarfirst",
                {"grm_oldbridge_outsidenightmarehouse", "grm_oldbridge_altar"}},
        WaysOut{"rm_altar", "clk_altarfirst", {"grm_altar_oldbridge"}}));

}  // namespace
}  // namespace wh
