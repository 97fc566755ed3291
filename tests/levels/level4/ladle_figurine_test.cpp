#include <algorithm>
#include <string>
#include <vector>

#include "game/core/rooms.h"
#include "game/interface/interface.h"
#include "levels/level4/street_stand_in.h"

namespace wh {
namespace {

class Level4LadleTest : public StreetStandInTest {
 protected:
  // The ladle, its three parts and the cane's use at the ambulance behind the player; the tape's
  // use is the station square's, and counts as done unless `tape_done` is false.
  void StartWithLadle(bool tape_done = true) {
    SkipTo("get_ladle");
    MarkDone({"get_ladle", "win_insidebush", "get_foldingcane", "get_electricaltape",
              "use_foldingcaneambulance"});
    if (tape_done) MarkDone({"use_electricaltapeladle"});
    StartIn("rm_lvl4street");
  }
  int SoundsOf(std::string_view file) const {
    return std::ranges::count_if(mixer_.played,
                                 [&](const auto& sound) { return sound.id.ends_with(file); });
  }
};

// Whichever of the cane and the soldier goes in last brings the ladle together, and only then.
TEST_F(Level4LadleTest, TheLastPartAssemblesTheLadle) {
  const std::vector<std::vector<std::string>> orders = {{"use_foldingcaneladle", "use_tinsoldier"},
                                                        {"use_tinsoldier", "use_foldingcaneladle"}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order.front());
    if (order == orders.front()) {
      StartWithLadle();
    } else {
      StartOverIn("rm_lvl4street");
    }
    mixer_.played.clear();
    Play({order.front()});
    EXPECT_EQ(SoundsOf("aud_use_electricaltapeladle"), 0);
    EXPECT_FALSE(CanClick("obj_complex_ladle_get"));
    Play({order.back()});
    EXPECT_EQ(SoundsOf("aud_use_electricaltapeladle"), 1);
    EXPECT_EQ(Obj("anm_complex_ladle").clip(), "func_use_tape");
    EXPECT_FALSE(Obj("anm_complex_ladle_cane"));
    EXPECT_TRUE(CanClick("obj_complex_ladle_get"));
    EXPECT_TRUE(IsLit("ladle"));
    EXPECT_FALSE(Holds("inv_foldingcane"));
    EXPECT_FALSE(Holds("inv_tinsoldier"));
    Shot("ladle_whole");
    Play({"get_elongatedladle"});
    EXPECT_TRUE(Holds("inv_elongatedladle"));
    EXPECT_FALSE(Holds("inv_ladle"));
    EXPECT_EQ(OpenItem(), "");
  }
}

TEST_F(Level4LadleTest, ClosingTheWholeLadleHandsItOverOnceAfterALoad) {
  StartWithLadle();
  Play({"use_tinsoldier", "use_foldingcaneladle"});
  Resume();
  GoToPlaceOf("get_elongatedladle");
  EXPECT_TRUE(CanClick("obj_complex_ladle_get"));
  EXPECT_EQ(Obj("spr_complex_ladle_tin_soldier1").alpha(), 1);
  CloseItem();
  EXPECT_EQ(std::ranges::count(status().inventory, "inv_elongatedladle"), 1);
  EXPECT_FALSE(Holds("inv_ladle"));
}

// The cane serves the ambulance first: on the ladle before that it is refused with a word on why,
// and it stays in the bag after it.
TEST_F(Level4LadleTest, TheCaneReachesUnderTheAmbulanceBeforeItLengthensTheLadle) {
  SkipTo("use_foldingcaneambulance");
  MarkDone({"get_ladle", "get_foldingcane"});
  MarkDone({"use_tinsoldier", "use_electricaltapeladle"}, false);
  StartIn("rm_lvl4street");
  GoToPlaceOf("use_foldingcaneladle");
  Shot("ladle_parts_missing");
  Apply("inv_foldingcane", "obj_complex_ladle_use_foldingcaneladle");
  Wait(0.5);
  EXPECT_EQ(Caption(), "bbt_complex_ladle_cane_early");
  EXPECT_TRUE(Holds("inv_foldingcane"));
  CloseItem();

  // A drop on the zone's gate opens the zone and uses nothing.
  level().rooms.GotoRoom("rm_lvl4townsquare");
  Do("settle");
  Apply("inv_foldingcane", "gzz_lvl4townsquare_ambulance");
  Do("settle");
  EXPECT_EQ(status().zone, "zz_ambulance");
  EXPECT_FALSE(IsDone("use_foldingcaneambulance"));
  EXPECT_FALSE(CanClick("spr_ambulance_scalepan"));

  Play({"use_foldingcaneambulance"});
  EXPECT_EQ(status().zone, "zz_ambulance");
  EXPECT_TRUE(Holds("inv_foldingcane"));
  EXPECT_FALSE(Obj("anm_ambulance_scalepan"));
  EXPECT_EQ(Obj("anm_ambulance_cane").alpha(), 1);
  EXPECT_TRUE(CanClick("spr_ambulance_scalepan"));
  EXPECT_TRUE(CanClick("spr_ambulance_figshard1"));
  // The ambulance's closures are the town square's: a load rebuilds them there.
  Resume();
  level().rooms.GotoRoom("rm_lvl4townsquare");
  Do("settle\ntap gzz_lvl4townsquare_ambulance");
  EXPECT_FALSE(Obj("anm_ambulance_scalepan"));
  EXPECT_TRUE(CanClick("spr_ambulance_figshard1"));

  Play({"use_foldingcaneladle"});
  EXPECT_FALSE(Holds("inv_foldingcane"));
  EXPECT_EQ(Obj("anm_complex_ladle_cane").alpha(), 1);
}

// A part that leaves the player without another ladle part darkens the star, unless it was the
// last of the three.
TEST_F(Level4LadleTest, TheLadlesStarFollowsThePartsHeld) {
  SkipTo("use_foldingcaneambulance");
  MarkDone({"get_ladle", "get_foldingcane", "use_foldingcaneambulance"});
  MarkDone({"win_insidebush", "use_tinsoldier", "get_electricaltape", "use_electricaltapeladle"},
           false);
  StartIn("rm_lvl4street");
  EXPECT_TRUE(IsLit("ladle"));
  Play({"use_foldingcaneladle"});
  EXPECT_FALSE(IsLit("ladle"));
  Resume();
  EXPECT_FALSE(IsLit("ladle"));
  // The tin soldier held keeps it lit.
  MarkDone({"use_foldingcaneladle"}, false);
  MarkDone({"win_insidebush"});
  StartOverIn("rm_lvl4street");
  Play({"use_foldingcaneladle"});
  EXPECT_TRUE(IsLit("ladle"));
}

// Each empty place of the ladle says what belongs there, and input comes back.
TEST_F(Level4LadleTest, EachEmptyPlaceOfTheLadleSaysWhatItLacks) {
  StartWithLadle(false);
  GoToPlaceOf("use_tinsoldier");
  for (const char* place : {"foldingcaneladle", "tinsoldier", "electricaltapeladle"}) {
    SCOPED_TRACE(place);
    const std::string target = Name("obj_complex_ladle_use_{}", place);
    mixer_.played.clear();
    Do(Name("click {}\nsettle\nwait 0.5", target));
    EXPECT_EQ(Caption(), "bbt_" + target);
    EXPECT_EQ(SoundsOf("aud_inv_xx_ladle"), 1);
    EXPECT_FALSE(status().locked);
    Do("wait 2");
  }
}

// A load in the middle of the assembly gives the last part back, and the ladle comes together when
// it goes in again.
TEST_F(Level4LadleTest, ALoadInTheMiddleOfTheAssemblyGivesThePartBack) {
  StartWithLadle();
  Play({"use_foldingcaneladle"});
  GoToPlaceOf("use_tinsoldier");
  Do("drag inv_tinsoldier to obj_complex_ladle_use_tinsoldier\nwait 0.7");
  ASSERT_TRUE(status().locked);
  Resume();
  EXPECT_FALSE(IsDone("use_tinsoldier"));
  EXPECT_TRUE(Holds("inv_tinsoldier"));
  GoToPlaceOf("use_tinsoldier");
  EXPECT_EQ(Obj("spr_complex_ladle_tin_soldier1").alpha(), 0);
  EXPECT_FALSE(CanClick("obj_complex_ladle_get"));
  EXPECT_FALSE(status().locked);
  Play({"use_tinsoldier"});
  EXPECT_TRUE(CanClick("obj_complex_ladle_get"));
}

class Level4FigurineTest : public Level4LadleTest {
 protected:
  void StartWithFigurine(const std::vector<std::string>& shards, bool tin) {
    SkipTo("use_figshard");
    MarkDone({"get_figshard1", "get_figshard2", "get_figshard3", "get_tin"}, false);
    MarkDone(shards);
    if (tin) MarkDone({"get_tin"});
    StartIn("rm_lvl4street");
  }
};

TEST_F(Level4FigurineTest, TheShardsGoInAllThreeTogetherAndTheTinAfterThem) {
  StartWithFigurine({"get_figshard1", "get_figshard3"}, true);
  GoToPlaceOf("use_figshard");
  Shot("brokenfigurine");
  // Two shards, and the tin before the shards, are wrong uses.
  for (const char* item : {"inv_figshard", "inv_tin"}) {
    SCOPED_TRACE(item);
    Apply(item, "obj_complex_brokenfigurine_use_figshard");
    EXPECT_EQ(Caption(), "bbt_obj_complex_brokenfigurine_use_figshard")
        << "the figurine's own line";
    EXPECT_TRUE(Holds(item));
    Do("wait 1");
  }
  EXPECT_FALSE(IsDone("use_figshard"));
}

TEST_F(Level4FigurineTest, ShardsThenTinMendTheFiremanAndTheTouchGoesWithTheTinsPlace) {
  StartWithFigurine({"get_figshard1", "get_figshard2", "get_figshard3"}, false);
  EXPECT_TRUE(IsLit("brokenfigurine"));
  Play({"use_figshard"});
  // Nothing left in hand for the figurine: the tin is still to be found.
  EXPECT_FALSE(IsLit("brokenfigurine"));
  EXPECT_FALSE(Holds("inv_figshard"));
  EXPECT_TRUE(CanClick("obj_complex_brokenfigurine_use_tin"));

  // The tin's place says what it wants while the shards wait on it, and frees the input.
  Do("click obj_complex_brokenfigurine_use_tin\nsettle\nwait 0.5");
  EXPECT_EQ(Caption(), "bbt_obj_complex_brokenfigurine_use_tin");
  EXPECT_FALSE(status().locked);
  CloseItem();

  MarkDone({"use_figshard", "get_tin"});
  StartOverIn("rm_lvl4street");
  EXPECT_TRUE(IsLit("brokenfigurine"));
  Play({"use_tin"});
  EXPECT_TRUE(IsLit("brokenfigurine"));
  EXPECT_FALSE(Obj("obj_complex_brokenfigurine_use_tin"));
  EXPECT_FALSE(Obj("anm_brokenfigurine_figshards"));
  EXPECT_FALSE(status().locked);
  Shot("brokenfigurine_mended");
  Play({"get_firemanfigurine2"});
  EXPECT_TRUE(Holds("inv_firemanfigurine2"));
  EXPECT_FALSE(Holds("inv_brokenfigurine"));
  EXPECT_EQ(OpenItem(), "");
}

// Every place drawn on the figurine answers a click on itself with what it wants: the three
// shard-shaped gaps, then the tin's socket once the shards are in.
TEST_F(Level4FigurineTest, EachDrawnPlaceOfTheFigurineSaysWhatItWants) {
  StartWithFigurine({"get_figshard1", "get_figshard2", "get_figshard3"}, false);
  GoToPlaceOf("use_figshard");
  const auto click_on = [&](const std::string& place, const std::string& wants) {
    SCOPED_TRACE(place);
    const Vec2 at = Obj(place).AbsolutePos();
    Do(Name("click {} {}\nsettle\nwait 0.5", at.x, at.y));
    EXPECT_EQ(Caption(), "bbt_obj_complex_brokenfigurine_use_" + wants);
    EXPECT_FALSE(status().locked);
    Do("wait 2");
  };
  for (int place = 1; place <= 3; ++place) {
    click_on(Name("spr_complex_brokenfigurine_shard_place_{}", place), "figshard");
  }
  Play({"use_figshard"});
  GoToPlaceOf("use_tin");
  EXPECT_FALSE(Obj("spr_complex_brokenfigurine_shard_place_1"));
  click_on("spr_complex_brokenfigurine_tin_place", "tin");
}

// A load while the tin mends the figurine gives the tin back, with the shards still in place.
TEST_F(Level4FigurineTest, ALoadInTheMiddleOfTheMendingGivesTheTinBack) {
  StartWithFigurine({"get_figshard1", "get_figshard2", "get_figshard3"}, true);
  Play({"use_figshard"});
  Do("drag inv_tin to obj_complex_brokenfigurine_use_tin\nwait 0.2");
  ASSERT_TRUE(status().locked);
  Resume();
  EXPECT_FALSE(IsDone("use_tin"));
  EXPECT_TRUE(Holds("inv_tin"));
  GoToPlaceOf("use_tin");
  EXPECT_EQ(Obj("spr_complex_brokenfigurine_shard2").alpha(), 1);
  EXPECT_FALSE(CanClick("obj_brokenfigurine_brokenfigurine_get"));
  Play({"use_tin"});
  EXPECT_TRUE(CanClick("obj_brokenfigurine_brokenfigurine_get"));
}

TEST_F(Level4FigurineTest, ALoadRebuildsTheShardsInPlaceAndClosingHandsTheFiremanOver) {
  StartWithFigurine({"get_figshard1", "get_figshard2", "get_figshard3"}, true);
  Play({"use_figshard"});
  EXPECT_TRUE(IsLit("brokenfigurine"));
  Resume();
  GoToPlaceOf("use_tin");
  EXPECT_EQ(Obj("anm_brokenfigurine_figshards").clip(), "func_figshards_xx");
  EXPECT_EQ(Obj("spr_complex_brokenfigurine_shard2").alpha(), 1);
  EXPECT_TRUE(CanClick("obj_complex_brokenfigurine_use_tin"));
  Play({"use_tin"});
  mixer_.played.clear();
  CloseItem();
  EXPECT_EQ(SoundsOf("aud_game_take_stuff"), 1);
  EXPECT_TRUE(Holds("inv_firemanfigurine2"));
  EXPECT_FALSE(Holds("inv_brokenfigurine"));
}

}  // namespace
}  // namespace wh
