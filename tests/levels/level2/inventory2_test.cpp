/*
 * Tests the inventory items that are repaired in a close-up: parts are applied to them, and the
 * finished item is then taken by a click or handed over when the close-up closes. One suite runs
 * every row of a table through both ways of taking the result. The single tests cover what differs
 * between items, such as the gun's clip, the order of the gems, missing parts and wrong uses.
 * Story events drive the setup: a test skips to an event, unmarks what should still be open, and
 * only then starts the room.
 */
#include <algorithm>

#include "levels/level2/chapel_stand_in.h"

namespace wh {
namespace {

// The steps and take are event names; item and result are inventory names without their "inv_"
// prefix, which the fixture adds.
struct Repair {
  std::string item;
  std::vector<std::string> steps;
  std::string take;
  std::string result;
};

// The necklace has two rows because its gems may be set in either order. For the other rows the
// steps stand in the order they are played.
const Repair kRepairs[] = {
    {"rustysaw", {"use_antirust"}, "get_saw", "saw"},
    {"gun", {"clk_pulloutclip", "use_bullet"}, "get_loadedgun", "loadedgun"},
    {"necklace", {"use_ruby", "use_emerald"}, "get_preciousnecklace", "preciousnecklace"},
    {"necklace", {"use_emerald", "use_ruby"}, "get_preciousnecklace", "preciousnecklace"},
    {"oldwheel", {"use_crossbeams"}, "get_wheel", "wheel"},
};

class ComplexRepairTest : public ChapelStandInTest, public testing::WithParamInterface<Repair> {
 protected:
  void StartBefore(const Repair& repair) {
    // Skipping to the take marks all that comes before it as done; unmarking the steps then leaves
    // the repair as the one thing still to do.
    SkipTo(repair.take);
    MarkDone(repair.steps, false);
    StartIn("rm_nearchapel");
  }
  void ExpectTaken(const Repair& repair) {
    EXPECT_TRUE(IsDone(repair.take));
    // Counts instead of asking Holds(), so a result handed over twice fails as well.
    EXPECT_EQ(std::ranges::count(status().inventory, "inv_" + repair.result), 1);
    EXPECT_FALSE(Holds("inv_" + repair.item));
    EXPECT_EQ(OpenItem(), "");
  }
};

TEST_P(ComplexRepairTest, TheResultIsTakenOnceByItsClick) {
  const Repair& repair = GetParam();
  StartBefore(repair);
  EXPECT_TRUE(IsLit(repair.item));
  GoToPlaceOf(repair.steps.front());
  Shot(repair.item);
  // The area that gives the result comes from the hint data, and it must take no click before the
  // steps are played.
  const std::string result_area = level().game.hint.at(repair.take).get_obj;
  EXPECT_FALSE(CanClick(result_area));
  Play(repair.steps);
  Shot(Name("{}_done", repair.item));
  Play({repair.take});
  ExpectTaken(repair);
}

TEST_P(ComplexRepairTest, AfterAResumeTheCloseUpOpensFinishedAndClosingHandsTheResultOver) {
  const Repair& repair = GetParam();
  StartBefore(repair);
  Play(repair.steps);
  Resume();
  EXPECT_FALSE(IsDone(repair.take));
  GoToPlaceOf(repair.take);
  EXPECT_TRUE(CanClick(level().game.hint.at(repair.take).get_obj));
  // Forgets the sounds so far, so the one heard below must come from closing the item.
  mixer_.played.clear();
  CloseItem();
  EXPECT_TRUE(Heard("aud_game_take_stuff"));
  ExpectTaken(repair);
  // A second load must neither hand the result over again nor bring the old item back.
  Resume();
  ExpectTaken(repair);
}

// Named by the first step because two rows share the item "necklace" and test names must be
// unique; they become use_ruby and use_emerald.
INSTANTIATE_TEST_SUITE_P(Items, ComplexRepairTest, testing::ValuesIn(kRepairs),
                         [](const auto& info) { return info.param.steps.front(); });

class ComplexItemsTest : public ChapelStandInTest {};

TEST_F(ComplexItemsTest, BulletsOnTheClosedGunPullTheClipOutFirstUnderOneLock) {
  SkipTo("clk_pulloutclip");
  StartIn("rm_nearchapel");
  GoToPlaceOf("use_bullet");
  Drag("inv_bullet", "obj_complex_gun_use_bullet");
  // Samples the lock every 0.2 seconds for at most 1.6, until the bullets are in. A gap between
  // pulling the clip and loading it would show as an unlocked sample.
  for (int step = 0; step < 8 && !IsDone("use_bullet"); ++step) {
    EXPECT_TRUE(status().locked);
    Wait(0.2);
  }
  Settle();
  EXPECT_TRUE(IsDone("clk_pulloutclip") && IsDone("use_bullet"));
  EXPECT_FALSE(Holds("inv_bullet"));
  EXPECT_TRUE(CanClick("obj_complex_gun_loadedgun"));
  EXPECT_FALSE(Obj("anm_complex_gun_gun"));
}

TEST_F(ComplexItemsTest, AClipPulledOutBeforeALoadStaysOutAndTakesTheBullets) {
  SkipTo("clk_pulloutclip");
  StartIn("rm_nearchapel");
  Play({"clk_pulloutclip"});
  Resume();
  GoToPlaceOf("use_bullet");
  EXPECT_EQ(Obj("obj_complex_gun_use_bullet").alpha(), 1);
  EXPECT_FALSE(Obj("obj_complex_gun_clk_pulloutclip"));
  // Cleared so that a clip sound from the first pull cannot be taken for a second one.
  mixer_.played.clear();
  Play({"use_bullet"});
  EXPECT_FALSE(Heard("aud_clk_pulloutclip"));
  EXPECT_TRUE(Heard("aud_pistol_inv_use_bullets"));
  EXPECT_TRUE(CanClick("obj_complex_gun_loadedgun"));
}

TEST_F(ComplexItemsTest, TwoBulletsOfThreeAreAWrongUse) {
  SkipTo("clk_pulloutclip");
  // With the third bullet not picked up, the bullets are held but incomplete. The drop must then
  // not even pull the clip out.
  MarkDone({"get_bullet3"}, false);
  StartIn("rm_nearchapel");
  EXPECT_FALSE(IsLit("gun"));
  GoToPlaceOf("clk_pulloutclip");
  Apply("inv_bullet", "obj_complex_gun_use_bullet");
  EXPECT_EQ(Caption(), "bbt_obj_complex_gun_use_bullet") << "the clip's own line";
  EXPECT_TRUE(Holds("inv_bullet"));
  EXPECT_FALSE(IsDone("clk_pulloutclip") || IsDone("use_bullet"));
}

TEST_F(ComplexItemsTest, AGemSetWhileTheOtherIsNotPickedDarkensTheStarAndClosingGivesNothing) {
  SkipTo("use_ruby");
  // Without the emerald the ruby is the one gem to set. Once it is in, nothing more can be done,
  // so the star goes dark and closing must not hand over a half-finished necklace.
  MarkDone({"get_emerald"}, false);
  StartIn("rm_nearchapel");
  EXPECT_TRUE(IsLit("necklace"));
  Play({"use_ruby"});
  EXPECT_FALSE(IsLit("necklace"));
  EXPECT_FALSE(CanClick("obj_complex_necklace_get"));
  CloseItem();
  EXPECT_TRUE(Holds("inv_necklace"));
  EXPECT_FALSE(Holds("inv_preciousnecklace"));
  Resume();
  EXPECT_FALSE(IsLit("necklace"));
}

// The counterpart of the test above: the emerald is held, so a step remains and the star stays.
TEST_F(ComplexItemsTest, AGemSetWhileTheOtherIsHeldLeavesTheStarLit) {
  SkipTo("use_ruby");
  StartIn("rm_nearchapel");
  Play({"use_ruby"});
  EXPECT_TRUE(IsLit("necklace"));
}

TEST_F(ComplexItemsTest, AGemHeldToTheOtherGemsSettingIsToldWhereItBelongs) {
  SkipTo("use_ruby");
  StartIn("rm_nearchapel");
  GoToPlaceOf("use_ruby");
  for (const auto& [gem, setting, text] :
       {std::tuple{"emerald", "obj_complex_necklace_use_ruby",
                   "bbt_obj_complex_necklace_emerald_elsewhere"},
        {"ruby", "obj_complex_necklace_use_emerald", "bbt_obj_complex_necklace_ruby_elsewhere"}}) {
    // Both gems are tried on the wrong setting in turn. Each must stay in the inventory with its
    // event undone, so the proper order still works after the loop.
    SCOPED_TRACE(gem);
    Apply(Name("inv_{}", gem), setting);
    EXPECT_EQ(Caption(), text) << "not the necklace's own line";
    EXPECT_TRUE(Holds(Name("inv_{}", gem)));
    EXPECT_FALSE(IsDone(Name("use_{}", gem)));
    Wait(3);
  }
  Play({"use_ruby", "use_emerald"});
  EXPECT_TRUE(CanClick("obj_complex_necklace_get"));
}

// The crossbeams brace the wheel over its crack: the finished wheel shows none, as its picture in
// the bar, and after a resume too.
TEST_F(ComplexItemsTest, TheBracedWheelShowsNoCrack) {
  SkipTo("get_wheel");
  MarkDone({"use_crossbeams"}, false);
  StartIn("rm_nearchapel");
  GoToPlaceOf("use_crossbeams");
  EXPECT_TRUE(IsSeen("spr_complex_oldwheel_crack"));
  Play({"use_crossbeams"});
  EXPECT_FALSE(IsSeen("spr_complex_oldwheel_crack"));
  Resume();
  GoToPlaceOf("get_wheel");
  EXPECT_FALSE(IsSeen("spr_complex_oldwheel_crack")) << "after a resume";
}

TEST_F(ComplexItemsTest, TheUnfinishedItemsSayWhatTheyWant) {
  // The three items are picked up but not finished, so a click on the spot where a part belongs
  // brings the caption and sound of that item.
  MarkDone({"get_rustysaw", "get_necklace", "get_oldwheel"});
  StartIn("rm_nearchapel");
  for (const auto& [take, place, text, sound] :
       {std::tuple{"get_saw", "obj_complex_rustysaw_use_antirust",
                   "bbt_obj_complex_rustysaw_use_antirust", "aud_xx_inv_saw"},
        {"get_preciousnecklace", "obj_complex_necklace_use_ruby",
         "bbt_obj_complex_necklace_use_gems", "aud_xx_inv_necklace"},
        {"get_wheel", "obj_complex_oldwheel_use_crossbeams",
         "bbt_obj_complex_oldwheel_use_crossbeams", "aud_xx_inv_oldwheel"}}) {
    SCOPED_TRACE(take);
    GoToPlaceOf(take);
    // Drops the sounds of opening this close-up and of the previous item, leaving those of the
    // click.
    mixer_.played.clear();
    Do(Name("click {}\nsettle", place));
    EXPECT_EQ(Caption(), text);
    EXPECT_TRUE(Heard(sound));
    CloseItem();
  }
}

TEST_F(ComplexItemsTest, AntirustBesideTheSawIsAWrongUse) {
  SkipTo("use_antirust");
  StartIn("rm_nearchapel");
  GoToPlaceOf("use_antirust");
  // A point in the open close-up away from the saw's area: the general line is expected here, and
  // the antirust must not be used up.
  Apply("inv_antirust", "512 560");
  EXPECT_EQ(Caption(), "bbt_wrongapply");
  EXPECT_TRUE(Holds("inv_antirust"));
  EXPECT_FALSE(IsDone("use_antirust"));
}

}  // namespace
}  // namespace wh
