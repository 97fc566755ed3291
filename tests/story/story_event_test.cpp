#include "game/interface/interface.h"
#include "game/mechanics/texts.h"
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

// A lock that the key opens, whose click plays a second's remark; a socket for the gem, which waits
// for the lock, and which the key is too small for; and a plain place for the stage's ring.
class WrongDropTest : public StoryTest {
 protected:
  void SetUp() override {
    StartAfter({"get_key", "get_gem"});
    AddEvents({"use_gem", "use_ring"});
    AddStrings({{"bbt_obj_stage_use_key", "A keyhole."},
                {"bbt_obj_stage_use_gem", "A socket for something that shines."},
                {"bbt_obj_stage_use_ring", "A hook for a ring."},
                {"bbt_stage_key_too_small", "The key would rattle in there."}});
    StartStage(
        R"xml(<obj name="obj_stage_use_key" pos="200 300" rect="200 200" press="rm_stage.touch_lock"/>
           <obj name="obj_stage_use_gem" pos="500 300" rect="200 200"
                press="common_impl.ShowBbt(obj_stage_use_gem)"/>
           <obj name="obj_stage_use_ring" pos="800 300" rect="200 200"
                press="common_impl.ShowBbt(obj_stage_use_ring)"/>
           <obj name="spr_stage_ring" pos="800 600" rect="40 40"/>)xml",
        [](Place& stage) {
          stage.Use("key");
          stage.Use("gem").Requires("use_key");
          stage.Use("ring").Takes("spr_stage_ring");
          stage.Touch("lock", Remark("obj_stage_use_key"), steps::Wait(1));
          stage.Refuses("key", "obj_stage_use_gem", CommonSfx("aud_game_use_stuff_wrong"),
                        Remark("stage_key_too_small"));
        });
    Wait(1);
  }
};

// The wrong-use remark is left for a drop that hits no place.
TEST_F(WrongDropTest, ARefusedDropOnAPlaceSaysWhatThePlaceSaysWhenClicked) {
  struct Case {
    const char* item;
    const char* place;
    const char* caption;
    bool locks;
  };
  const Case kCases[] = {
      {"inv_gem", "obj_stage_use_key", "bbt_obj_stage_use_key", true},
      {"inv_gem", "obj_stage_use_ring", "bbt_obj_stage_use_ring", false},
      // The socket waits for the lock, which says what it wants.
      {"inv_gem", "obj_stage_use_gem", "bbt_obj_stage_use_key", true},
      {"inv_key", "obj_stage_use_gem", "bbt_stage_key_too_small", false},
      {"inv_gem", "512 120", "bbt_wrongapply", false},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(Name("{} on {}", each.item, each.place));
    mixer_.played.clear();
    Drag(each.item, each.place);
    EXPECT_EQ(Obj("txt_int_blackbartext").text(), each.caption);
    EXPECT_EQ(status().locked, each.locks);
    EXPECT_TRUE(Heard("aud_game_use_stuff_wrong"));
    Settle();
  }
  EXPECT_FALSE(IsDone("use_key") || IsDone("use_gem"));
  EXPECT_EQ(status().inventory, (std::vector<std::string>{"inv_key", "inv_gem"}));
}

// A remark answers one action in one view: a close-up opening over it, or the next click that does
// what it should, takes it away. A line of a conversation is no remark, and stays.
TEST_F(StoryTest, ARemarkGoesWithTheViewOrTheNextClickThatWorks) {
  AddStrings({{"bbt_hello", "Hello."}});
  AddEvents({"clk_bell"});
  Place* trunk = nullptr;
  StartZonedStage(R"(<obj name="obj_stage_clk_bell" pos="250 500" rect="100 100"/>
                     <closed_zone_gate in="stage" to="trunk" pos="700 300"/>)",
                  R"(<zone name="zz_trunk"/>)", [&](Place& stage, const AddZone& add_zone) {
                    stage.Click("bell");
                    trunk = &add_zone("trunk");
                  });
  cmn().Run(trunk->BindGate());
  const struct {
    const char* click;
    bool is_remark;
  } cases[] = {{"obj_stage_clk_bell", true}, {"gzz_stage_trunk", true}, {"gzz_stage_trunk", false}};
  for (const auto& [click, is_remark] : cases) {
    SCOPED_TRACE(Name("{} {}", click, is_remark));
    is_remark ? level().texts.WrongApply() : level().texts.ShowDlgBbt("hello");
    Wait(1);
    ASSERT_EQ(Obj("int_blackbartext_impl").alpha(), 1);
    Click(click);
    Wait(0.5);
    EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), is_remark ? 0 : 1);
    cmn().Run(CloseZone());
    Settle();
    level().interface.BBTHide();
    Wait(0.5);
  }
  EXPECT_TRUE(IsDone("clk_bell"));
}

// A remark made in a close-up goes as the player closes it, by its frame's button or its key; a
// line of a conversation stays.
TEST_F(StoryTest, ARemarkInACloseUpGoesWhenItIsClosed) {
  AddStrings({{"bbt_hello", "Hello."}});
  Place* trunk = nullptr;
  StartZonedStage(R"(<closed_zone_gate in="stage" to="trunk" pos="700 300"/>)",
                  R"(<zone name="zz_trunk"/>)",
                  [&](Place&, const AddZone& add_zone) { trunk = &add_zone("trunk"); });
  cmn().Run(trunk->BindGate());
  for (const bool is_remark : {true, false}) {
    SCOPED_TRACE(is_remark);
    Click("gzz_stage_trunk");
    Settle();
    ASSERT_EQ(status().zone, "zz_trunk");
    is_remark ? level().texts.WrongApply() : level().texts.ShowDlgBbt("hello");
    Wait(1);
    ASSERT_EQ(Obj("int_blackbartext_impl").alpha(), 1);
    Click("obj_int_frame_subroom_button");
    Wait(0.5);
    EXPECT_EQ(status().zone, "");
    EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), is_remark ? 0 : 1);
    Settle();
    level().interface.BBTHide();
    Wait(0.5);
  }
}

}  // namespace
}  // namespace wh
