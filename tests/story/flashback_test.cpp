/*
 * Plays a memory of two clips that a lever inside a zone sets off, and checks that it runs once.
 * The lever marks its event and closes the box, the memory plays over the room, and the box opens
 * again at the end. The test then resumes the game to see that the finished memory stays away.
 */
#include "story/flashback.h"

#include "game/core/zones.h"
#include "game/fixture_level.h"
#include "story/location.h"

namespace wh {
namespace {

using namespace steps;

// A study whose box holds a lever; pulling it closes the box and calls up a memory of two clips.
class Study : public Location {
 public:
  explicit Study(Level& level) : Location(level, kFixtureLevel, "rm_study") {}

  // Counts the runs of the memory's closing steps, for the test to read.
  int afters = 0;

 private:
  void Declare() override {
    Place& box = AddZone("box");
    // The mark comes before the close, so the memory, due after clk_lever, is already due when the
    // box shuts.
    box.Click("lever").Script(Mark("clk_lever"), CloseZone());
    // The two clips go with vid_study_memory_1 and _2 in kStudy and with the captions
    // bbt_memory_voc_1 and _2, so a third would need one of each. The point 512, 384 is where the
    // gate to the box stands.
    Flashback& memory = Flashback::Add(here(), box,
                                       {.name = "memory",
                                        .due_after = "clk_lever",
                                        .clips = 2,
                                        .after = {[this] { ++afters; }},
                                        .zone_grows_from = {512, 384}});
    // These run whenever the room opens, so both must do nothing once the memory has been played,
    // as the test checks after Resume.
    OnPreOpen(memory.LockIfDue());
    OnOpen(memory.BeginIfDue());
  }
};

constexpr char kStudy[] = R"xml(
  <obj name="rm_study">
    <closed_zone_gate in="study" to="box" pos="512 384" press="common_impl.GotoSubRoomMDown(study_box)"
                      release="common_impl.GotoSubRoomMUp(study_box, zz_box, 0, 0, 0)"/>
  </obj>
  <zone name="zz_box">
    <obj name="obj_box_clk_lever" pos="0 0" rect="200 200" press="rm_study.clk_lever"/>
  </zone>
  <obj name="obj_study_dialog_memory" layer="100" alpha="0">
    <video name="vid_study_memory_1" alpha="0"><clip name="run" frames="600"/></video>
    <video name="vid_study_memory_2" alpha="0"><clip name="run" frames="600"/></video>
    <obj name="obj_study_dialog_memory_add_sub" alpha="0"/>
    <timer name="tmr_study_dialog_memory_sub"/>
  </obj>)xml";

class FlashbackTest : public FixtureLevelTest {
 protected:
  FlashbackTest() {
    // The lever's event makes the memory due; opn_studyfb is the one found done after it has
    // played.
    AddEvents({"opn_study", "clk_lever", "opn_studyfb"});
    StartAfter({"opn_study"});
    AddRoom<Study>("rm_study", kStudy);
    AddStrings({{"bbt_memory_voc_1", "Once"},
                {"bbt_memory_voc_2", "Twice"},
                {"bbt_study_after_vid_memory", "So it was."}});
    profile_.played().common.currentroom = "rm_study";
  }
  Study& study() { return *level().Find<Study>("rm_study"); }
  std::string Caption() { return Obj("txt_int_blackbartext").text(); }
  bool IsDone(std::string_view event) { return state().played().records[std::string(event)].done; }
};

TEST_F(FlashbackTest, PlaysOnceAsTheZoneClosesAndOpensItAgain) {
  StartChapter();
  Click("gzz_study_box");
  Settle();
  ASSERT_EQ(status().zone, "zz_box");
  Click("obj_box_clk_lever");
  Wait(2);
  EXPECT_EQ(Caption(), "bbt_memory_voc_1");
  EXPECT_EQ(Obj("obj_study_dialog_memory").alpha(), 1);
  Click("obj_character_dialog_continue");
  Wait(1);
  EXPECT_EQ(Caption(), "bbt_memory_voc_2");
  // One clip is still to go, so the closing steps have not run.
  EXPECT_EQ(study().afters, 0);

  Until("spr_character_dialog_skip");
  Click("spr_character_dialog_skip");
  Wait(2);
  Settle();
  EXPECT_EQ(study().afters, 1);
  EXPECT_TRUE(IsDone("opn_studyfb"));
  EXPECT_FALSE(Obj("obj_study_dialog_memory"));
  // The test does not click the gate again: the end of the memory brings the box back.
  EXPECT_EQ(status().zone, "zz_box");

  Resume();
  Wait(1);
  EXPECT_FALSE(Obj("obj_study_dialog_memory")) << "a played memory is not played again";
  EXPECT_FALSE(status().locked);
}

}  // namespace
}  // namespace wh
