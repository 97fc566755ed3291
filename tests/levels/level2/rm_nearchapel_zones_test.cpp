#include <tuple>

#include "engine/base/names.h"
#include "game/core/saved_state.h"
#include "game/interface/interface.h"
#include "levels/chapter_test.h"
#include "levels/level2/rm_nearchapel/cobweb_rules.h"
#include "levels/level2/rm_nearchapel/riddle_rules.h"
#include "levels/level2/story_order.h"

namespace wh {
namespace {

using level2::CobwebRules;
using level2::RiddleRules;

class NearChapelZonesTest : public ChapterTest {
 protected:
  NearChapelZonesTest() : ChapterTest("level2", level2::FillStoryOrder) {}

  // In the chapel after its first click, which wakes the close-ups; the room itself is built
  // elsewhere.
  void Arrive(const std::vector<std::string>& done = {}) {
    SkipTo("opn_nearchapel");
    MarkDone({"opn_nearchapel", "clk_nearchapelfirst"});
    MarkDone(done);
    StartIn("rm_nearchapel");
  }
  // What the swamp, the dreams and the chapel window hand over: they are not part of this build.
  void Give(const std::vector<std::string>& items) {
    for (const std::string& item : items) level().interface.InventoryItemAdd("inv_" + item);
    Settle();
  }
  std::string Caption() { return Obj("txt_int_blackbartext").text(); }
};

TEST_F(NearChapelZonesTest, Look) {
  Arrive({"opn_bigtree", "opn_talkinggate"});
  Shot("chapel");
  Do("tap gzz_nearchapel_bigtree\nsettle");
  Shot("bigtree");
  CloseZone();
  Do("tap gzz_nearchapel_statue\nsettle");
  Shot("statue");
  CloseZone();
  Do("tap gzz_nearchapel_cobweb\nsettle");
  Shot("cobweb");
  CloseZone();
  Do("tap gzz_nearchapel_talkinggate\nsettle");
  Shot("talkinggate");
}

}  // namespace
}  // namespace wh
