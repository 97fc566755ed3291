/*
 * Plays ho_ondesk as a chapter replay: the first step finds two of the twelve tasks, the second
 * checks that the opening task and all portraits are back, then finds everything in order.
 */
#include "levels/level3/replay_test.h"

namespace wh {
namespace {

constexpr const char* kStages[] = {"watch",  "town", "car",       "honey", "human",  "velin",
                                   "zozadi", "helm", "explosion", "rat",   "casket", "institute"};

class OnDeskReplayTest : public Level3ReplayTest {
 protected:
  void Find(std::string_view task) {
    Click(Name("spr_ondesk_{}", task));
    Rest();
  }
};

// The panel deletes each portrait as its task is found, so every replay brings them back.
TEST_F(OnDeskReplayTest, EveryReplayAsksForAllTwelveBesideTheirPortraits) {
  StartOnPageOf("ho_ondesk");
  ExpectReplays(
      "grm_ondesk_insidetent",
      [this] {
        Find("watch");
        Find("town");
        EXPECT_FALSE(Obj("obj_ondesk_watch_portrait"));
      },
      [this] {
        EXPECT_EQ(Obj("txt_int_taskpanel_task_1").ShownText(),
                  "Grandfather's watch, still ticking");
        // The order matters, as only the current task's thing can be clicked; the portrait is
        // checked before Find, which deletes it.
        for (const char* task : kStages) {
          SCOPED_TRACE(task);
          ASSERT_TRUE(Obj(Name("obj_ondesk_{}_portrait", task)));
          ASSERT_TRUE(CanClick(Name("spr_ondesk_{}", task)));
          Find(task);
        }
        EXPECT_TRUE(IsSecretDone("win_ondesk"));
        // The replay's win gives no box.
        EXPECT_FALSE(Holds("inv_littlebox"));
      });
}

}  // namespace
}  // namespace wh
