#include <algorithm>
#include <optional>

#include "engine/input/pointer.h"
#include "game/core/saved_state.h"
#include "game/interface/interface.h"
#include "game/mechanics/character_buttons.h"
#include "levels/level2/level2_test.h"
#include "levels/level2/rm_dreams/bonfire_pairs_rules.h"
#include "levels/level2/story_order.h"

namespace wh {
namespace {

using level2::BonfirePairsRules;
using Press = BonfirePairsRules::Press;

TEST(BonfirePairsRulesTest, TheLayoutIsAFlagPairForEachPair) {
  const Layout start{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  EXPECT_EQ(BonfirePairsRules().ToLayout(), start);
  EXPECT_TRUE(BonfirePairsRules::From(BonfirePairsRules::Solved().ToLayout())->IsSolved());
  const Layout selected{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {0, 0}};
  ASSERT_TRUE(BonfirePairsRules::From(selected));
  EXPECT_EQ(BonfirePairsRules::From(selected)->Selection(), (std::array{2, 2}));
  EXPECT_EQ(BonfirePairsRules::From(selected)->PairsLeft(), 4);
  // Two selections at once, a flag out of range, a pair short, a pair too many.
  for (const Layout& bad :
       {Layout{}, Layout{{1, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0}},
        Layout{{2, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, Layout{{0, 0}, {0, 0}, {0, 0}, {0, 0}},
        Layout{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
        Layout{{0, 0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}) {
    EXPECT_FALSE(BonfirePairsRules::From(bad));
  }
}

TEST(BonfirePairsRulesTest, APressSelectsMovesTakesBackOrFinds) {
  BonfirePairsRules pairs;
  EXPECT_EQ(pairs.Choose(3, 2), Press::kSelect);
  EXPECT_EQ(pairs.Selection(), (std::array{3, 2}));
  EXPECT_EQ(pairs.Choose(1, 1), Press::kMoveSelection);
  EXPECT_EQ(pairs.ToLayout(), (Layout{{1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
  EXPECT_EQ(pairs.Choose(1, 1), Press::kDeselect);
  EXPECT_EQ(pairs, BonfirePairsRules());
  // Picture 2 first finds the pair as well as picture 1 first.
  EXPECT_EQ(pairs.Choose(4, 2), Press::kSelect);
  EXPECT_EQ(pairs.Choose(4, 1), Press::kMatch);
  EXPECT_TRUE(pairs.IsFound(4));
  EXPECT_EQ(pairs.PairsLeft(), 4);
  EXPECT_EQ(pairs.FirstUntouched(), 1);
  // A found pair is out of play, and keeps whatever is selected.
  EXPECT_EQ(pairs.Choose(2, 1), Press::kSelect);
  EXPECT_EQ(pairs.Choose(4, 1), Press::kNone);
  EXPECT_EQ(pairs.Selection(), (std::array{2, 1}));
}

// The dreams, in the chapter as it is built.
class DreamsTest : public Level2Test {
 protected:
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_dreams");
  }
  bool Live(std::string_view name) { return Obj(name).input() && Obj(name).alpha() > 0; }
  void Press(int pair, int picture) {
    Do(Name("click obj_bonfire_pair_{}_{}\nsettle", pair, picture));
  }
  Layout& PairsLayout() { return state().played().records["win_bonfire"].state; }
  void PlayPairsBut(int last) {
    for (int pair = 1; pair <= BonfirePairsRules::kPairs; ++pair) {
      if (pair == last) continue;
      Press(pair, 2);
      Press(pair, 1);
    }
  }
};

TEST_F(DreamsTest, TheFirstVisitOpensTheDreamsOnTheMapOnce) {
  StartAt("opn_dreams");
  Shot("dreams");
  EXPECT_TRUE(IsDone("opn_dreams"));
  EXPECT_EQ(Caption(), "bbt_dreams_open");
  EXPECT_TRUE(Heard("aud_scare_4_mus"));
  EXPECT_TRUE(level().game.map_rooms.at("rm_dreams").opened);
}

// The couple goes on in either order; only the second starts the cake's growth into the ladder.
class CakeTest : public DreamsTest,
                 public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(CakeTest, TheCoupleOnTheCakeGrowsTheLadder) {
  const auto [first, second] = GetParam();
  StartAt("opn_dreams");
  Give({first, second});
  // On the cake's gate the figurine opens the close-up, and stays in hand.
  Apply(Name("inv_{}", first), "gzz_dreams_weddingcake");
  EXPECT_EQ(status().zone, "zz_weddingcake");
  EXPECT_TRUE(Holds(Name("inv_{}", first)));
  Apply(Name("inv_{}", first), Name("obj_weddingcake_use_{}", first));
  EXPECT_FALSE(Holds(Name("inv_{}", first)));
  EXPECT_EQ(status().zone, "zz_weddingcake");
  // The figurine stands on the cake, also after a load.
  const std::string figure = Name("anm_weddingcake_{}", std::string_view(first).substr(0, 5));
  EXPECT_EQ(Obj(figure).alpha(), 1);
  Shot(Name("weddingcake_{}", first));
  Resume();
  // What the stand-ins handed over is rebuilt by no event.
  Give({second});
  Do("tap gzz_dreams_weddingcake");
  EXPECT_EQ(Obj(figure).alpha(), 1);
  Do(Name("drag inv_{} to obj_weddingcake_use_{}\nwait 2.5", second, second));
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(IsDone("use_ladder"));
  Settle();
  EXPECT_EQ(status().zone, "");
  EXPECT_TRUE(IsDone("use_ladder"));
  EXPECT_TRUE(Heard("aud_rm_dreams_anim_cloud"));
  EXPECT_FALSE(Obj("gzz_dreams_weddingcake"));
  EXPECT_TRUE(Live("gzz_dreams_oncloud"));
  EXPECT_EQ(Obj("spr_dreams_weddingcake_bride").alpha(), 1);
  EXPECT_EQ(Obj("spr_dreams_weddingcake_groom").alpha(), 1);
  Shot(Name("ladder_{}", first));
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, CakeTest,
                         testing::Values(std::pair{"bridefigurine", "groomfigurine"},
                                         std::pair{"groomfigurine", "bridefigurine"}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(DreamsTest, AGrowthCutShortPlaysAgainAtTheNextEntry) {
  SkipTo("use_ladder");
  StartIn("rm_dreams", "wait 1");
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_TRUE(IsDone("use_ladder"));
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(Live("gzz_dreams_oncloud"));
  // Played again, the growth is silent.
  EXPECT_FALSE(Heard("aud_rm_dreams_anim_cloud"));
}

TEST_F(DreamsTest, AMedallionWaitsForTheLadder) {
  StartAt("use_bridefigurine");
  Give({"storkmedallion"});
  Apply("inv_storkmedallion", "560 140");
  EXPECT_EQ(Caption(), "bbt_wrongapply");
  EXPECT_EQ(status().zone, "");
  EXPECT_TRUE(Holds("inv_storkmedallion"));
}

// The ballerina comes first; the third medallion, whichever it is, leads into the maze, and the
// maze leads back.
TEST_F(DreamsTest, TheThirdMedallionOpensTheWayIntoTheMaze) {
  StartAt("get_ladder");
  Give({"storkmedallion", "swanmedallion"});
  ASSERT_TRUE(Holds("inv_pigeonmedallion"));
  Apply("inv_swanmedallion", "gzz_dreams_oncloud");
  EXPECT_EQ(status().zone, "zz_oncloud");
  Shot("oncloud");
  // The slots answer only once the ballerina is off them.
  EXPECT_FALSE(CanClick("obj_oncloud_use_swanmedallion"));
  Click("spr_oncloud_ballerina");
  Settle();
  EXPECT_TRUE(Holds("inv_ballerina"));
  EXPECT_EQ(status().zone, "zz_oncloud");
  Click("obj_oncloud_use_pigeonmedallion");
  EXPECT_EQ(Caption(), "bbt_obj_oncloud_use_medallion");
  Settle();
  for (const char* medallion : {"swanmedallion", "pigeonmedallion"}) {
    Apply(Name("inv_{}", medallion), Name("obj_oncloud_use_{}", medallion));
    EXPECT_TRUE(IsDone(Name("use_{}", medallion)));
    EXPECT_EQ(status().room, "rm_dreams");
  }
  Shot("oncloud_two");
  Apply("inv_storkmedallion", "obj_oncloud_use_storkmedallion");
  EXPECT_EQ(status().room, "mg_birds");
  Do("wait 3.5\nsettle\ntap grm_birds_dreams");
  EXPECT_EQ(status().room, "rm_dreams");
  EXPECT_FALSE(Obj("gzz_dreams_oncloud"));
  // The ladder stands whole, also after the load that the maze began with.
  EXPECT_EQ(Obj("spr_dreams_ladder").scale().y, 1);
  Shot("cloudgate_open");
  Do("tap gmg_dreams_birds");
  EXPECT_EQ(status().room, "mg_birds");
}

class MillTest : public DreamsTest,
                 public testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The belt and the wheel go on in either order; only the second starts the mill, and then the
// bowl draws the healing water.
TEST_P(MillTest, TheTurningMillGivesHealingWater) {
  const auto [first, second] = GetParam();
  StartAt("use_wheel");
  Give({"bowl"});
  ASSERT_TRUE(Holds("inv_belt") && Holds("inv_wheel"));
  Do("tap gzz_dreams_waterfall");
  // The bowl waits for the mill.
  Apply("inv_bowl", "obj_waterfall_use_wheel");
  EXPECT_TRUE(Holds("inv_bowl"));
  Apply(Name("inv_{}", first), Name("obj_waterfall_use_{}", first));
  EXPECT_TRUE(IsDone(Name("use_{}", first)));
  EXPECT_FALSE(IsDone("use_wheelbelt"));
  EXPECT_FALSE(Live("obj_waterfall_use_bowl"));
  // The dry leaf at the hub lies in the close-up as in the room until the mill turns.
  for (const char* leaf : {"anm_dreams_leaves", "anm_waterfall_leaves"}) {
    EXPECT_TRUE(Obj(leaf) && Obj(leaf).visible()) << leaf;
  }
  Shot(Name("waterfall_{}", first));
  Apply(Name("inv_{}", second), Name("obj_waterfall_use_{}", second));
  EXPECT_TRUE(IsDone("use_wheelbelt"));
  EXPECT_TRUE(Live("obj_waterfall_use_bowl"));
  EXPECT_EQ(Obj("spr_dreams_flowers_1").alpha(), 1);
  EXPECT_FALSE(Obj("anm_dreams_leaves"));
  EXPECT_FALSE(Obj("anm_waterfall_leaves"));
  Shot("waterfall_turning");
  Apply("inv_bowl", "obj_waterfall_use_bowl");
  EXPECT_TRUE(Holds("inv_healingwater"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_dreams_waterfall"));
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, MillTest,
                         testing::Values(std::pair{"belt", "wheel"}, std::pair{"wheel", "belt"}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(DreamsTest, TheMillsPlacesAnswerAClick) {
  StartAt("use_wheel");
  Do("tap gzz_dreams_waterfall\nclick obj_waterfall_use_belt");
  EXPECT_EQ(Caption(), "bbt_obj_waterfall_use_belt");
  EXPECT_TRUE(status().locked);
  Settle();
  Apply("inv_wheel", "obj_waterfall_use_wheel");
  // With a part fitted the mill no longer stirs, but still says what it lacks.
  Do("click obj_waterfall_use_belt");
  EXPECT_EQ(Caption(), "bbt_obj_waterfall_use_belt");
  EXPECT_FALSE(status().locked);
  // Out and in again, the wheel turns alone.
  CloseZone();
  Do("tap gzz_dreams_waterfall");
  EXPECT_EQ(Obj("anm_waterfall_wheel").clip(), "func_waterfall_onlywheel");
  EXPECT_TRUE(Obj("anm_waterfall_wheel").playing());
}

// A remark on the caption strip takes no click from the scene under it, and a close-up answers
// its first click as soon as it stands open.
TEST_F(DreamsTest, AShownRemarkLeavesTheSceneUnderItClickable) {
  StartAt("use_wheel");
  Do("tap gzz_dreams_waterfall");
  Apply("inv_wheel", "obj_waterfall_use_wheel");
  Do("click obj_waterfall_use_belt\nwait 0.5");
  ASSERT_EQ(Caption(), "bbt_obj_waterfall_use_belt");
  ASSERT_EQ(Obj("int_blackbartext_impl").alpha(), 1);
  Do("click obj_int_frame_subroom_button\nwait 1");
  EXPECT_EQ(status().zone, "");

  // A wrong drop in the room speaks; the next click on a gate still opens its close-up, and the
  // close-up's first click, once it stands, closes it.
  Do("drag inv_belt to gzz_dreams_bonfire\nwait 1");
  ASSERT_EQ(Caption(), "bbt_wrongapply");
  ASSERT_EQ(Obj("int_blackbartext_impl").alpha(), 1);
  Do("click gzz_dreams_waterfall\nuntil obj_int_frame_subroom_button 2");
  EXPECT_EQ(status().zone, "zz_waterfall");
  Do("click obj_int_frame_subroom_button\nwait 1");
  EXPECT_EQ(status().zone, "");
}

TEST_F(DreamsTest, TheLitTorchComesAtOnceAndTheFireStaysOpen) {
  StartAt("use_taredtorch");
  Give({"taredtorch"});
  Apply("inv_taredtorch", "gzz_dreams_bonfire");
  EXPECT_EQ(status().zone, "zz_bonfire");
  Shot("bonfire");
  Apply("inv_taredtorch", "obj_bonfire_use_taredtorch");
  EXPECT_TRUE(Holds("inv_torch"));
  EXPECT_FALSE(Holds("inv_taredtorch"));
  EXPECT_EQ(status().zone, "zz_bonfire");
  // Taken once, also after a load.
  EXPECT_FALSE(CanClick("obj_bonfire_torch_get"));
  Resume();
  Do("tap gzz_dreams_bonfire");
  EXPECT_FALSE(CanClick("obj_bonfire_torch_get"));
  EXPECT_TRUE(Holds("inv_torch"));
}

// The torch held straight to the flames is lit as well as from its holder.
TEST_F(DreamsTest, TheTorchDroppedOnTheFlamesIsLit) {
  StartAt("use_taredtorch");
  Give({"taredtorch"});
  Apply("inv_taredtorch", "gzz_dreams_bonfire");
  ASSERT_EQ(status().zone, "zz_bonfire");
  const Vec2 fire = Obj("anm_bonfire_fire").AbsolutePos();
  Drag("inv_taredtorch", Name("{} {}", fire.x, fire.y));
  Settle();
  EXPECT_TRUE(IsDone("use_taredtorch"));
  EXPECT_TRUE(Holds("inv_torch"));
}

// The torch still dry from the swamp, held to the flames, hears that it wants soaking first,
// where the fire's own line said that any torch held there would catch.
TEST_F(DreamsTest, TheDryTorchAtTheFireHearsThatItWantsSoaking) {
  SkipTo("use_taredtorch");
  MarkDone({"use_extincttorch", "get_taredtorch"}, false);
  StartIn("rm_dreams");
  ASSERT_TRUE(Holds("inv_extincttorch"));
  Do("tap gzz_dreams_bonfire\nsettle\nput inv_extincttorch on obj_bonfire_use_taredtorch\nwait "
     "0.5");
  EXPECT_EQ(Caption(), "bbt_bonfire_extincttorch");
  EXPECT_TRUE(Holds("inv_extincttorch"));
  EXPECT_FALSE(IsDone("use_taredtorch"));
}

// Before the powder the fire burns plain: no pale blue flame shows in it, where one stood
// half see-through in the middle of the fire from the start.
TEST_F(DreamsTest, TheFireHasNoBlueFlameBeforeThePowder) {
  StartAt("use_taredtorch");
  Do("tap gzz_dreams_bonfire\nsettle");
  EXPECT_EQ(Obj("spr_bonfire_flames").alpha(), 0);
  Resume();
  Do("tap gzz_dreams_bonfire\nsettle");
  EXPECT_EQ(Obj("spr_bonfire_flames").alpha(), 0);
}

// The crossbeams brought to the mill on their own hear that they want an old wheel's rim, where
// they heard only that the mill had lost its wheel.
TEST_F(DreamsTest, TheCrossbeamsAtTheMillHearThatTheyWantARim) {
  SkipTo("use_crossbeams");
  StartIn("rm_dreams");
  ASSERT_TRUE(Holds("inv_crossbeams"));
  Do("tap gzz_dreams_waterfall\nsettle\nput inv_crossbeams on obj_waterfall_use_wheel\nwait 0.5");
  EXPECT_EQ(Caption(), "bbt_waterfall_crossbeams");
  EXPECT_TRUE(Holds("inv_crossbeams"));
  EXPECT_FALSE(IsDone("use_wheel"));
}

class BonfireTest : public DreamsTest {
 protected:
  // The powder is in the fire, and the close-up open.
  void StartPairs() {
    StartAt("use_divinationpowder");
    Give({"divinationpowder"});
    Apply("inv_divinationpowder", "gzz_dreams_bonfire");
    Apply("inv_divinationpowder", "obj_bonfire_use_divinationpowder");
    ASSERT_TRUE(IsDone("use_divinationpowder"));
  }
  const HintRecord& PairsHint() { return level().game.hint.at("win_bonfire"); }
  bool IsSelected(int pair, int picture) {
    return Obj(Name("obj_bonfire_pair_{}_{}", pair, picture)).scale().x == 1.2 &&
           Obj(Name("spr_bonfire_pair_{}_{}_focus", pair, picture)).alpha() == 1;
  }
};

TEST_F(BonfireTest, ThePairsAreFoundByRealPresses) {
  StartPairs();
  Shot("bonfire_pairs");
  EXPECT_EQ(Obj("txt_bonfire_pairs").text(), "x 5");
  Press(1, 2);
  EXPECT_TRUE(IsSelected(1, 2));
  EXPECT_EQ(PairsHint().type, HintRecord::Type::kClick);
  EXPECT_EQ(PairsHint().use_place, "obj_bonfire_pair_1_1");
  // A second press takes it back, and the hint goes back to the first untouched pair.
  Press(1, 2);
  EXPECT_FALSE(IsSelected(1, 2));
  EXPECT_EQ(PairsHint().type, HintRecord::Type::kUse);
  EXPECT_EQ(PairsHint().inv_obj, "obj_bonfire_pair_1_2");
  EXPECT_EQ(PairsHint().use_place, "obj_bonfire_pair_1_1");
  // A picture of another pair only moves the selection.
  Press(2, 1);
  Press(3, 2);
  EXPECT_FALSE(IsSelected(2, 1));
  EXPECT_TRUE(IsSelected(3, 2));
  EXPECT_EQ(PairsLayout(), (Layout{{0, 0}, {0, 0}, {0, 1}, {0, 0}, {0, 0}}));
  // The selection outlasts the close-up.
  CloseZone();
  Do("tap gzz_dreams_bonfire");
  EXPECT_TRUE(IsSelected(3, 2));
  Do("click obj_bonfire_pair_3_1\nwait 0.5");
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_EQ(Obj("txt_bonfire_pairs").text(), "x 4");
  EXPECT_FALSE(Obj("spr_bonfire_pair_3_1"));
  // A found pair takes no more presses.
  EXPECT_FALSE(CanClick("obj_bonfire_pair_3_1"));
  EXPECT_FALSE(CanClick("obj_bonfire_pair_3_2"));
  Shot("bonfire_pair_found");
}

TEST_F(BonfireTest, TheWinPlaysTheMemoryAndTheHandHoldsOutTheRing) {
  StartPairs();
  PlayPairsBut(5);
  Press(5, 1);
  Do("click obj_bonfire_pair_5_2\nwait 0.5");
  // With the last pair found, the counter goes rather than read "x 0" over the empty smoke.
  EXPECT_FALSE(IsSeen("txt_bonfire_pairs"));
  // The memory begins under the lock, as the close-up goes.
  const Object memory = Obj("obj_dreams_dialog_charlesflashback2");
  for (int frame = 0; frame < 600 && memory.parent() != "rm_dreams"; ++frame) Wait(0.02);
  EXPECT_TRUE(IsDone("win_bonfire"));
  EXPECT_TRUE(IsDone("opn_dreamsfb"));
  EXPECT_TRUE(status().locked);
  EXPECT_LT(memory.alpha(), 1);
  EXPECT_FALSE(CanClick("gzz_dreams_bonfire"));
  Do("wait 2");
  Shot("charlesflashback2_1");
  EXPECT_EQ(Caption(), "bbt_charlesflashback2_voc_1");
  Do("click obj_character_dialog_continue\nwait 1");
  EXPECT_EQ(Caption(), "bbt_charlesflashback2_voc_2");
  // Named as the phone's video fitting knows it.
  EXPECT_TRUE(Obj("vid_dreams_dialog_charlesflashback2_2").playing());
  Do("click spr_character_dialog_skip\nwait 1");
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_EQ(Caption(), "bbt_dreams_after_vid_charlesflashback2");
  EXPECT_EQ(status().zone, "zz_bonfire");
  EXPECT_TRUE(IsDone("opn_dreamsshowring"));
  EXPECT_FALSE(Obj("obj_dreams_dialog_charlesflashback2"));
  Shot("bonfire_ring");
  const int tasks = level().game.map_rooms.at("rm_dreams").tasks_left;
  Click("spr_bonfire_weddingring2");
  Settle();
  EXPECT_TRUE(Holds("inv_weddingring2"));
  EXPECT_EQ(level().game.map_rooms.at("rm_dreams").tasks_left, tasks - 1);
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(CanClick("gzz_dreams_bonfire"));
}

// Left alone, each clip leads to the next and the last one back to the fire, with the hand rising.
TEST_F(BonfireTest, TheMemoryPlaysOutByItself) {
  SkipTo("opn_dreamsfb");
  StartIn("rm_dreams", "wait 2");
  for (const int clip : {1, 2, 3}) {
    EXPECT_EQ(Caption(), Name("bbt_charlesflashback2_voc_{}", clip));
    EXPECT_TRUE(Obj(Name("vid_dreams_dialog_charlesflashback2_{}", clip)).playing());
    Wait(6.2);
  }
  Settle();
  EXPECT_EQ(Caption(), "bbt_dreams_after_vid_charlesflashback2");
  EXPECT_EQ(status().zone, "zz_bonfire");
  EXPECT_TRUE(IsDone("opn_dreamsshowring"));
  EXPECT_FALSE(status().locked);
  EXPECT_FALSE(Obj("obj_dreams_dialog_charlesflashback2"));
  EXPECT_TRUE(level().character_buttons.current_dialog.empty());
}

// Cut short by quitting, the memory is not played again, and the hand waits in the fire.
TEST_F(BonfireTest, AMemoryCutShortIsNotPlayedAgain) {
  SkipTo("opn_dreamsfb");
  StartIn("rm_dreams", "wait 2");
  EXPECT_EQ(Obj("obj_dreams_dialog_charlesflashback2").parent(), "rm_dreams");
  Resume();
  EXPECT_TRUE(IsDone("opn_dreamsfb"));
  EXPECT_FALSE(Obj("obj_dreams_dialog_charlesflashback2"));
  Do("tap gzz_dreams_bonfire");
  EXPECT_TRUE(IsDone("opn_dreamsshowring"));
  EXPECT_TRUE(CanClick("spr_bonfire_weddingring2"));
}

TEST_F(BonfireTest, ASavedLayoutIsDrawnAgain) {
  SkipTo("win_bonfire");
  MarkDone({"use_divinationpowder"});
  profile_.played().records["win_bonfire"].state = Layout{{1, 1}, {1, 0}, {0, 0}, {1, 1}, {0, 0}};
  StartIn("rm_dreams");
  Do("tap gzz_dreams_bonfire");
  EXPECT_EQ(Obj("txt_bonfire_pairs").text(), "x 3");
  EXPECT_FALSE(Obj("spr_bonfire_pair_1_1"));
  EXPECT_FALSE(CanClick("obj_bonfire_pair_1_2"));
  // Nothing of a found pair is left to see.
  EXPECT_EQ(Obj("obj_bonfire_pair_4_1").alpha(), 0);
  EXPECT_TRUE(IsSelected(2, 1));
  Press(2, 2);
  EXPECT_EQ(Obj("txt_bonfire_pairs").text(), "x 2");
}

TEST_F(BonfireTest, AMalformedLayoutStartsAfresh) {
  SkipTo("win_bonfire");
  MarkDone({"use_divinationpowder"});
  profile_.played().records["win_bonfire"].state = Layout{{1, 0}, {1, 0}, {0, 0}, {1, 1}, {0, 0}};
  StartIn("rm_dreams");
  Do("tap gzz_dreams_bonfire");
  EXPECT_EQ(Obj("txt_bonfire_pairs").text(), "x 5");
  EXPECT_TRUE(Obj("spr_bonfire_pair_1_1"));
  EXPECT_FALSE(IsSelected(1, 1));
}

// A layout saved as solved wins as soon as the fire is opened.
TEST_F(BonfireTest, ASolvedLayoutWinsAtTheOpening) {
  SkipTo("win_bonfire");
  MarkDone({"use_divinationpowder"});
  profile_.played().records["win_bonfire"].state = BonfirePairsRules::Solved().ToLayout();
  StartIn("rm_dreams");
  Do("tap gzz_dreams_bonfire");
  EXPECT_TRUE(IsDone("win_bonfire"));
  EXPECT_TRUE(IsDone("opn_dreamsfb"));
}

// The ring is taken after the memory, but the torch may not have been lit yet: the fire stays
// open for it, since the swamp's path needs the lit torch.
TEST_F(BonfireTest, TheFireWaitsForTheTorchAfterTheRing) {
  SkipTo("get_weddingring2");
  MarkDone({"use_taredtorch", "get_torch"}, false);
  StartIn("rm_dreams");
  Give({"taredtorch"});
  Do("tap gzz_dreams_bonfire\nclick spr_bonfire_weddingring2\nsettle");
  EXPECT_TRUE(Holds("inv_weddingring2"));
  EXPECT_EQ(status().zone, "");
  Apply("inv_taredtorch", "gzz_dreams_bonfire");
  Apply("inv_taredtorch", "obj_bonfire_use_taredtorch");
  EXPECT_TRUE(Holds("inv_torch"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(CanClick("gzz_dreams_bonfire"));
}

TEST_F(DreamsTest, TheCakeSaysWhatItWaitsFor) {
  StartAt("use_bridefigurine");
  Do("tap gzz_dreams_weddingcake\nclick obj_weddingcake_use_bridefigurine");
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Caption(), "bbt_obj_weddingcake_use_figurine");
  Settle();
  EXPECT_FALSE(IsDone("use_bridefigurine"));
}

// Each event of the dreams can be done where its hint leads, in the story's order.
TEST_F(DreamsTest, TheHintsLeadThroughTheDreams) {
  // Back from the swamp with the wheel: the mill, then the couple on the cake and two medallions.
  StartAt("use_wheel");
  Play({"use_wheel", "use_belt", "get_bridefigurine", "use_bridefigurine", "use_groomfigurine",
        "get_ballerina", "use_pigeonmedallion", "use_swanmedallion"});
  EXPECT_TRUE(Holds("inv_ballerina"));
  EXPECT_FALSE(IsDone("opn_birds"));
}

// The waterfall's water heals the big tree, whose stork medallion opens the birds' game.
TEST_F(DreamsTest, TheHintsLeadFromTheWaterfallToTheBirds) {
  StartAt("use_bowl");
  Play({"use_bowl", "use_healingwater", "get_magicbranch", "get_storkmedallion",
        "use_storkmedallion"});
  EXPECT_EQ(status().room, "mg_birds");
  EXPECT_TRUE(Holds("inv_magicbranch"));
}

// With the powder, the fire's pairs are next, and the hint points from one picture to the other.
TEST_F(DreamsTest, TheHintsLeadIntoTheFire) {
  StartAt("use_divinationpowder");
  Play({"use_divinationpowder"});
  EXPECT_EQ(level().game.hint.at("win_bonfire").inv_obj, "spr_bonfire_pair_1_1");
  EXPECT_EQ(level().game.hint.at("win_bonfire").use_place, "spr_bonfire_pair_1_2");
}

// Three flowers and the keepsake lie in the glade, all in reach from the first visit on.
TEST_F(DreamsTest, PickingAllItsFindsClearsTheMapRecord) {
  SkipTo("opn_dreams");
  StartIn("rm_dreams", "settle\nwait 1");
  const auto find_in_reach = [this]() -> std::optional<std::string> {
    for (const Pointer::Target& target : engine().pointer().Targets()) {
      if (target.name.starts_with("spr_bonus_") || target.name.starts_with("obj_col_")) {
        return target.name;
      }
    }
    return std::nullopt;
  };
  for (int picked = 0; picked <= 4; ++picked) {
    std::optional<std::string> find = find_in_reach();
    // An achievement's toast may cover the next one for a while.
    if (!find) Wait(10);
    find = find_in_reach();
    if (!find) break;
    Do(Name("click {}\nsettle\nwait 1", *find));
  }
  EXPECT_EQ(state().collect_found["rm_dreams"], 4);
}

}  // namespace
}  // namespace wh
