#include "story/story_test.h"

namespace wh {
namespace {

using namespace steps;

// The yard's key, used on the stage: a second of animation, and a second of follow-up.
class UseEventTest : public StoryTest {
 protected:
  void SetUp() override {
    StartAfter({"get_key"});
    StartStage(R"(<obj name="obj_stage_use_key" pos="512 300" rect="200 200"/>)", [](Place& stage) {
      stage.Use("key").Plays(steps::Wait(1)).Then(Locked(steps::Wait(1)));
    });
    Wait(1);
    Drag("inv_key", "obj_stage_use_key");
  }
};

TEST_F(UseEventTest, AUseCutShortByClosingGivesTheItemAndItsPlaceBack) {
  ASSERT_FALSE(Obj("obj_stage_use_key"));
  Resume();
  EXPECT_FALSE(IsDone("use_key"));
  EXPECT_TRUE(Obj("obj_stage_use_key"));
  EXPECT_EQ(status().inventory, std::vector<std::string>{"inv_key"});
}

TEST_F(UseEventTest, TheFollowUpTakesOverTheLockWithoutAGap) {
  for (int frame = 0; frame < 100; ++frame) {
    ASSERT_TRUE(status().locked) << frame;
    Wait(1.0 / 60);
  }
  EXPECT_TRUE(IsDone("use_key"));
  Settle();
}

}  // namespace
}  // namespace wh
