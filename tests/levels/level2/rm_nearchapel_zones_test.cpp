#include <algorithm>
#include <tuple>

#include "engine/base/names.h"
#include "game/core/saved_state.h"
#include "game/interface/interface.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/hint_search.h"
#include "levels/level2/level2_test.h"
#include "levels/level2/rm_nearchapel/cobweb_rules.h"
#include "levels/level2/rm_nearchapel/riddle_rules.h"
#include "levels/level2/story_order.h"

namespace wh {
namespace {

using level2::CobwebRules;
using level2::RiddleRules;

const Layout kWebStart{{3, 1, 4, 2}, {3, 1, 7, 2}};

TEST(CobwebRulesTest, TheLayoutIsTheWheelsOnThePlacesAndTheirTurns) {
  EXPECT_EQ(CobwebRules().ToLayout(), kWebStart);
  EXPECT_EQ(CobwebRules::Solved().ToLayout(), (Layout{{1, 2, 3, 4}, {0, 0, 0, 0}}));
  for (const Layout& bad : {Layout{}, Layout{{3, 1, 4, 2}}, Layout{{3, 1, 4}, {3, 1, 7, 2}},
                            Layout{{3, 1, 4, 4}, {3, 1, 7, 2}}, Layout{{3, 1, 4, 2}, {3, 1, 8, 2}},
                            Layout{{0, 1, 4, 2}, {3, 1, 7, 2}}}) {
    EXPECT_FALSE(CobwebRules::From(bad)) << testing::PrintToString(bad.Numbers(4, 0, 9));
  }
}

TEST(CobwebRulesTest, TheStartLightsTheFirstWayOnly) {
  const CobwebRules::Path path = CobwebRules().LitPath();
  EXPECT_EQ(path.ways, std::vector<int>{1});
  EXPECT_TRUE(path.wheels.empty());
  EXPECT_FALSE(path.complete);
}

// Of every arrangement and every turn of the wheels, exactly four let the spider out.
TEST(CobwebRulesTest, OnlyFourLayoutsCompleteThePath) {
  std::vector<Layout> complete;
  std::vector<int> wheels = {1, 2, 3, 4};
  do {
    for (int turns = 0; turns < 8 * 8 * 8 * 8; ++turns) {
      const Layout layout{wheels,
                          std::vector<int>{turns % 8, turns / 8 % 8, turns / 64 % 8, turns / 512}};
      if (CobwebRules::From(layout)->IsSolved()) complete.push_back(layout);
    }
  } while (std::ranges::next_permutation(wheels).found);
  EXPECT_EQ(complete, (std::vector<Layout>{{{1, 2, 3, 4}, {0, 0, 0, 0}},
                                           {{1, 2, 3, 4}, {0, 4, 0, 0}},
                                           {{4, 2, 3, 1}, {1, 0, 0, 7}},
                                           {{4, 2, 3, 1}, {1, 4, 0, 7}}}));
}

TEST(CobwebRulesTest, AWheelInHandCarriesThePathButIsNotLit) {
  CobwebRules rules = *CobwebRules::From({{1, 2, 3, 4}, {0, 0, 0, 5}});
  const CobwebRules::Path all = rules.LitPath();
  EXPECT_EQ(all.ways, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(all.wheels, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(all.complete);
  EXPECT_EQ(rules.LitPath(2).wheels, (std::vector<int>{1, 3, 4}));
  // A turn moves each opening one point clockwise, and from 0 wraps to 7.
  rules.Turn(1);
  EXPECT_EQ(rules.turn(1), 7);
  EXPECT_EQ(rules.Openings(1), (std::vector<int>{3, 6}));
  rules.Exchange(1, 3);
  EXPECT_EQ(rules.ToLayout(), (Layout{{3, 2, 1, 4}, {7, 0, 0, 5}}));
}

TEST(RiddleRulesTest, AnswerOneLeadsOnAndAnyOtherChangesNothing) {
  EXPECT_EQ(RiddleRules().ToLayout(), (Layout{1, 0}));
  EXPECT_EQ(RiddleRules::Solved().ToLayout(), (Layout{6, 0}));
  for (const Layout& bad : {Layout{}, Layout{1}, Layout{0, 0}, Layout{7, 0}, Layout{1, 2}}) {
    EXPECT_FALSE(RiddleRules::From(bad));
  }
  RiddleRules rules = *RiddleRules::From({2, 1});
  EXPECT_FALSE(rules.Answer(3));
  EXPECT_EQ(rules.ToLayout(), (Layout{2, 1}));
  EXPECT_TRUE(rules.Answer(1));
  EXPECT_EQ(rules.ToLayout(), (Layout{3, 0}));
}

class NearChapelZonesTest : public Level2Test {
 protected:
  // In the chapel after its first click, which wakes the close-ups; the room itself is built
  // elsewhere.
  void Arrive(const std::vector<std::string>& done = {}) {
    SkipTo("opn_nearchapel");
    MarkDone({"opn_nearchapel", "clk_nearchapelfirst"});
    MarkDone(done);
    StartIn("rm_nearchapel");
  }
  // A puzzle found as a saved game left it.
  void SaveLayout(const std::string& win, Layout layout) {
    ProgressRecord& record = profile_.played().records[win];
    record.start = true;
    record.state = std::move(layout);
  }
  ProgressRecord& Record(const std::string& win) { return state().played().records[win]; }
  int TimesHeard(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(mixer_.played, [&](const auto& sound) {
      return sound.id.find(text) != std::string::npos;
    }));
  }
  // Voices are silent in the tests; the last one asked for is known.
  bool Spoken(std::string_view voice) {
    return level().audio.voc().find(voice) != std::string::npos;
  }
  void Open(std::string_view zone) { Do(Name("tap gzz_nearchapel_{}\nsettle", zone)); }

  // The cobweb's wheels, by real drags and clicks.
  Vec2 PlaceOnScreen(int place) {
    constexpr Vec2 kCentres[] = {{-137, -137}, {-137, 137}, {137, 137}, {137, -137}};
    const Vec2 board = Obj("obj_cobweb_minigame").AbsolutePos();
    return {board.x + kCentres[place - 1].x, board.y + kCentres[place - 1].y};
  }
  void DragWheel(int wheel, Vec2 to) {
    const Vec2 from = Obj(Name("obj_cobweb_minigame_poligon_{}", wheel)).AbsolutePos();
    // The grip is the wheel's rim; its middle is the turn button.
    Do(Name("drag {:.0f} {:.0f} to {:.0f} {:.0f}\nsettle", from.x + 55, from.y, to.x + 40, to.y));
    Wait(0.4);
  }
  void TurnWheel(int wheel, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Do(Name("click spr_cobweb_minigame_poligon_{}_rotate_button\nsettle\nwait 0.4", wheel));
    }
  }
  double Lit(const std::string& highlight) { return Obj(highlight).alpha(); }
};

TEST_F(NearChapelZonesTest, ItemsDroppedOnTheGatesOpenTheCloseUpsAndStay) {
  Arrive({"opn_bigtree", "opn_talkinggate"});
  Give({"cagekey", "cubepart", "spider", "lighthead"});
  for (const auto& [item, zone] : {std::tuple{"cagekey", "bigtree"},
                                   {"cubepart", "statue"},
                                   {"spider", "cobweb"},
                                   {"lighthead", "talkinggate"}}) {
    SCOPED_TRACE(item);
    if (!status().zone.empty()) CloseZone();
    Apply(Name("inv_{}", item), Name("gzz_nearchapel_{}", zone));
    EXPECT_EQ(status().zone, Name("zz_{}", zone));
    EXPECT_TRUE(Holds(Name("inv_{}", item)));
  }
}

TEST_F(NearChapelZonesTest, EachThingThatWaitsForAnItemSaysWhich) {
  Arrive({"opn_bigtree", "opn_talkinggate"});
  for (const auto& [zone, target, remark] :
       {std::tuple{"bigtree", "obj_bigtree_use_cagekey", "bbt_obj_bigtree_use_cagekey"},
        {"bigtree", "obj_bigtree_use_spring", "bbt_obj_bigtree_use_spring"},
        {"bigtree", "obj_bigtree_use_healingwater", "bbt_obj_bigtree_use_healingwater"},
        {"cobweb", "obj_cobweb_use_spider", "bbt_obj_cobweb_use_spider"},
        {"talkinggate", "obj_talkinggate_use_lighthead", "bbt_obj_talkinggate_use_lighthead"}}) {
    SCOPED_TRACE(target);
    if (!status().zone.empty()) CloseZone();
    Open(zone);
    Click(target);
    EXPECT_TRUE(status().locked);
    Settle();
    EXPECT_EQ(Caption(), remark);
  }
}

struct PuppyLineCase {
  const char* placed;
  const char* target;
  const char* remark;
};

class PuppyLineTest : public NearChapelZonesTest,
                      public testing::WithParamInterface<PuppyLineCase> {};

// Once its ear or its lamp is back, the puppy's line asks only for what it still lacks.
TEST_P(PuppyLineTest, AsksOnlyForWhatItStillLacks) {
  const auto& [placed, target, remark] = GetParam();
  Arrive({"opn_bigtree", placed});
  Open("bigtree");
  Click(target);
  Settle();
  EXPECT_EQ(Caption(), remark);
}

INSTANTIATE_TEST_SUITE_P(
    EitherPart, PuppyLineTest,
    testing::Values(PuppyLineCase{"use_spring", "obj_bigtree_use_bulb", "bbt_bigtree_puppy_lamp"},
                    PuppyLineCase{"use_bulb", "obj_bigtree_use_spring", "bbt_bigtree_puppy_ear"}),
    [](const auto& info) { return std::string(info.param.placed); });

TEST_F(NearChapelZonesTest, TheTreeMaskSpeaksOnTheFirstLookOnly) {
  Arrive();
  Do("click gzz_nearchapel_bigtree\nwait 3");
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Caption(), "bbt_bigtree_head_voc_1");
  Do("settle\nwait 1");
  Shot("bigtree_first");
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Caption(), "bbt_bigtree_open");
  EXPECT_FALSE(Obj("anm_bigtree_mask_eyes"));
  CloseZone();
  Do("click gzz_nearchapel_bigtree\nwait 1");
  EXPECT_FALSE(status().locked);
}

struct PuppyCase {
  const char* first;
  const char* second;
  const char* shown;
};

class PuppyTest : public NearChapelZonesTest, public testing::WithParamInterface<PuppyCase> {};

// The puppy gives the bag and the trinket only for both of its things, in either order.
TEST_P(PuppyTest, GivesWhatItGuardsForItsEarAndItsLamp) {
  const auto& [first, second, shown] = GetParam();
  Arrive({"opn_bigtree"});
  Give({"spring", "bulb"});
  Play({Name("use_{}", first)});
  EXPECT_EQ(Obj("anm_bigtree_puppy").clip(), "func_dog_sitting_sad");
  EXPECT_EQ(Obj(shown).alpha(), 1);
  EXPECT_FALSE(CanClick("spr_bigtree_smallbag"));
  Play({Name("use_{}", second)});
  Shot("bigtree_puppy");
  EXPECT_EQ(Obj("anm_bigtree_puppy").clip(), "func_dog_sitting_happy");
  EXPECT_EQ(Obj("spr_nearchapel_tree_bag").alpha(), 1);
  // The happy puppy keeps its ear and its lamp, in the close-up as in the room, where the close-up
  // took both away again.
  for (const char* part : {"spr_bigtree_spring", "spr_bigtree_bulb", "spr_nearchapel_tree_spring",
                           "spr_nearchapel_tree_lamp"}) {
    EXPECT_EQ(Obj(part).alpha(), 1) << part;
  }
  // The bag comes with the trinket, under one take sound.
  mixer_.played.clear();
  Play({"get_smallbag"});
  EXPECT_TRUE(Holds("inv_smallbag") && Holds("inv_turtletrinket"));
  EXPECT_EQ(TimesHeard("aud_game_take_stuff"), 1);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, PuppyTest,
                         testing::Values(PuppyCase{"spring", "bulb", "spr_bigtree_spring"},
                                         PuppyCase{"bulb", "spring", "spr_bigtree_bulb"}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(NearChapelZonesTest, TheThirdOfBranchMedallionAndBagFinishesTheTree) {
  Arrive({"opn_bigtree", "use_spring", "use_bulb", "get_smallbag", "get_turtletrinket"});
  Give({"healingwater"});
  Play({"use_healingwater"});
  EXPECT_TRUE(CanClick("spr_bigtree_storkmedallion"));
  Play({"get_magicbranch"});
  EXPECT_TRUE(Holds("inv_magicbranch") && Holds("inv_storkmedallion"));
  // The vine flowers on in the room, as it does in the close-up.
  EXPECT_EQ(Obj("anm_nearchapel_tree_branch_2").alpha(), 1);
  EXPECT_TRUE(IsDone("get_storkmedallion"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_nearchapel_bigtree"));
  Resume();
  EXPECT_FALSE(Obj("gzz_nearchapel_bigtree"));
}

TEST_F(NearChapelZonesTest, TheCageKeyFreesTheLightHeadAndTheTarMakesATorch) {
  Arrive({"opn_bigtree"});
  Give({"cagekey", "extincttorch"});
  EXPECT_FALSE(CanClick("spr_bigtree_lighthead"));
  Play({"use_cagekey", "get_lighthead", "use_extincttorch"});
  EXPECT_TRUE(IsDone("get_taredtorch"));
  EXPECT_TRUE(Holds("inv_lighthead") && Holds("inv_taredtorch"));
  EXPECT_FALSE(Holds("inv_extincttorch"));
}

// The room's cage is the close-up's: locked by its padlock until the cage key opens it, then
// only the dark hollow, also after a load, where the room drew a round bird cage with no lock.
TEST_F(NearChapelZonesTest, TheRoomsCageIsLockedAsItsCloseUpUntilTheKey) {
  Arrive();
  Give({"cagekey"});
  EXPECT_TRUE(IsSeen("spr_nearchapel_tree_cage_lock"));
  EXPECT_FALSE(IsSeen("spr_nearchapel_tree_cage_2"));
  Open("bigtree");
  Play({"use_cagekey"});
  CloseZone();
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded);
    if (loaded) Resume();
    EXPECT_FALSE(IsSeen("spr_nearchapel_tree_cage_lock"));
    EXPECT_TRUE(IsSeen("spr_nearchapel_tree_cage_2"));
  }
}

// The tarred torch is taken as the tar's animation ends; a game left before that finds it on the
// stump.
TEST_F(NearChapelZonesTest, ATorchLeftOnTheStumpWaitsThere) {
  Arrive({"opn_bigtree", "use_extincttorch"});
  Open("bigtree");
  Play({"get_taredtorch"});
  EXPECT_TRUE(Holds("inv_taredtorch"));
}

TEST_F(NearChapelZonesTest, TheFirstTouchOfTheStatueStirsTheFlowers) {
  Arrive();
  Open("statue");
  Click("spr_statue_note_small");
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_TRUE(IsDone("clk_statuefirst"));
  EXPECT_EQ(Caption(), "bbt_statue_after_click");
  EXPECT_EQ(Obj("anm_statue_flowers").clip(), "func_midges_flowers");
  EXPECT_FALSE(Obj("obj_statue_note").input());
  // Now the note opens, and closing the statue takes it away at once.
  Click("spr_statue_note_small");
  Settle();
  EXPECT_TRUE(Obj("obj_statue_note").input());
  CloseZone();
  EXPECT_EQ(Obj("obj_statue_note").alpha(), 0);
}

TEST_F(NearChapelZonesTest, TheStickTakenFirstStirsTheFlowersWithoutTheClick) {
  Arrive();
  Open("statue");
  mixer_.played.clear();
  Click("spr_statue_stick");
  Settle();
  EXPECT_TRUE(Holds("inv_stick"));
  EXPECT_TRUE(IsDone("clk_statuefirst"));
  EXPECT_FALSE(Heard("aud_clk_statuefirst"));
}

TEST_F(NearChapelZonesTest, TheNecklaceOpensTheChestOnTheSpiderAndTheHeartShard) {
  Arrive({"clk_statuefirst"});
  Give({"preciousnecklace"});
  EXPECT_FALSE(CanClick("spr_statue_spider"));
  Play({"use_preciousnecklace", "get_spider", "get_heartshard1"});
  Shot("statue_open");
  EXPECT_TRUE(Holds("inv_spider") && Holds("inv_heartshard1"));
  CloseZone();
  Shot("statue_open_room");
}

// The room's statue holds what her chest holds in the close-up: shut on the spider and the heart
// shard until the necklace opens it, where the room showed both out in the open from the start.
TEST_F(NearChapelZonesTest, TheRoomsStatueHoldsWhatHerChestHolds) {
  Arrive({"clk_statuefirst"});
  Give({"preciousnecklace"});
  EXPECT_TRUE(IsSeen("spr_nearchapel_statue_chest_shut"));
  EXPECT_FALSE(IsSeen("spr_nearchapel_statue_spider"));
  EXPECT_FALSE(IsSeen("spr_nearchapel_statue_heart"));
  Play({"use_preciousnecklace"});
  CloseZone();
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded);
    if (loaded) Resume();
    EXPECT_FALSE(IsSeen("spr_nearchapel_statue_chest_shut"));
    EXPECT_TRUE(IsSeen("spr_nearchapel_statue_chest"));
    EXPECT_TRUE(IsSeen("spr_nearchapel_statue_spider"));
    EXPECT_TRUE(IsSeen("spr_nearchapel_statue_heart"));
  }
  Play({"get_spider"});
  CloseZone();
  EXPECT_FALSE(IsSeen("spr_nearchapel_statue_spider"));
  EXPECT_TRUE(IsSeen("spr_nearchapel_statue_heart"));
}

// The cube part takes what is left, ends the statue and opens the way into the cube.
TEST_F(NearChapelZonesTest, TheCubePartOpensTheCubeScene) {
  Arrive({"clk_statuefirst", "use_preciousnecklace"});
  Give({"cubepart"});
  mixer_.played.clear();
  Play({"use_cubepart"});
  EXPECT_TRUE(Holds("inv_stick") && Holds("inv_spider") && Holds("inv_heartshard1"));
  EXPECT_EQ(TimesHeard("aud_game_take_stuff"), 1);
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_nearchapel_statue"));
  Resume();
  EXPECT_FALSE(Obj("gzz_nearchapel_statue"));
  Do("tap gho_nearchapel_cube\nsettle");
  EXPECT_EQ(status().room, "ho_cube");
  Do("tap grm_cube_nearchapel\nsettle");
  EXPECT_EQ(status().room, "rm_nearchapel");
}

// The statue may be finished without its first touch: the hint must not lead back to it.
TEST_F(NearChapelZonesTest, AStatueFinishedUntouchedLeavesTheHintFree) {
  Arrive({"opn_talkinggate"});
  Give({"preciousnecklace", "cubepart"});
  Play({"use_preciousnecklace", "get_spider", "get_heartshard1", "use_cubepart"});
  EXPECT_FALSE(IsDone("clk_statuefirst"));
  EXPECT_FALSE(Obj("gzz_nearchapel_statue"));
  Resume();
  EXPECT_EQ(level().hints.FindCurrentHintPlace("rm_nearchapel"), "get_necklace");
}

// The web waits empty for the spider, which stays there once it is set.
TEST_F(NearChapelZonesTest, TheWebHasNoSpiderUntilItIsSet) {
  Arrive({"get_spider"});
  Open("cobweb");
  EXPECT_EQ(Obj("obj_cobweb_spider").alpha(), 0);
  Play({"use_spider"});
  EXPECT_EQ(Obj("obj_cobweb_spider").alpha(), 1);
  Resume();
  Open("cobweb");
  EXPECT_EQ(Obj("obj_cobweb_spider").alpha(), 1);
}

TEST_F(NearChapelZonesTest, TheSpiderOnTheWebIsRebuiltAfterALoad) {
  Arrive({"get_spider", "use_spider"});
  EXPECT_FALSE(Holds("inv_spider"));
  EXPECT_EQ(Obj("spr_nearchapel_cobweb_spider").alpha(), 1);
  Open("cobweb");
  EXPECT_EQ(Obj("obj_cobweb_minigame").alpha(), 1);
  EXPECT_TRUE(Obj("obj_cobweb_minigame").input());
  EXPECT_TRUE(CanClick("obj_int_button_reset"));
}

TEST_F(NearChapelZonesTest, TheWebIsSolvedByDragsAndTurns) {
  Arrive({"get_spider", "get_ruby"});
  Play({"use_spider"});
  Shot("cobweb_start");
  EXPECT_EQ(Lit("obj_cobweb_minigame_1_way"), 1);
  for (const char* dark : {"obj_cobweb_minigame_2_way", "obj_cobweb_minigame_poligon_1_way",
                           "obj_cobweb_minigame_poligon_3_way"}) {
    EXPECT_EQ(Lit(dark), 0) << dark;
  }
  // A wheel dropped in the band between the places goes home.
  const Vec2 board = Obj("obj_cobweb_minigame").AbsolutePos();
  DragWheel(1, {board.x - 40, board.y});
  EXPECT_EQ(Record("win_cobweb").state, kWebStart);
  EXPECT_FALSE(status().locked);
  // Wheel 1 onto place 1, wheel 2 onto place 2, wheel 3 onto place 3: each exchange swaps two.
  DragWheel(1, PlaceOnScreen(1));
  EXPECT_EQ(Record("win_cobweb").state, (Layout{{1, 3, 4, 2}, {3, 1, 7, 2}}));
  EXPECT_EQ(Obj("obj_cobweb_minigame_poligon_3").pos(), (Vec2{-137, 137}));
  DragWheel(2, PlaceOnScreen(2));
  DragWheel(3, PlaceOnScreen(3));
  EXPECT_EQ(Record("win_cobweb").state, (Layout{{1, 2, 3, 4}, {3, 1, 7, 2}}));
  TurnWheel(1, 3);
  TurnWheel(2);
  TurnWheel(3, 7);
  Shot("cobweb_nearly");
  EXPECT_EQ(Lit("obj_cobweb_minigame_poligon_3_way"), 1);
  mixer_.played.clear();
  TurnWheel(4, 2);
  EXPECT_TRUE(IsDone("win_cobweb"));
  EXPECT_EQ(TimesHeard("aud_mmg_zz_cobweb_win_dissapear"), 1);
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_nearchapel_cobweb"));
  EXPECT_FALSE(Obj("obj_nearchapel_cobweb"));
  // The spider has walked out of its web with it, and hangs on in the air no more.
  EXPECT_FALSE(Obj("spr_nearchapel_cobweb_spider"));
  EXPECT_EQ(Obj("grm_nearchapel_swamp").alpha(), 1);
  EXPECT_TRUE(state().noskipgames.contains("win_cobweb"));
}

// A lifted wheel flies from its place up to the hand, and only then follows it.
TEST_F(NearChapelZonesTest, ALiftedWheelFliesUpToTheHand) {
  Arrive({"get_spider", "use_spider"});
  Open("cobweb");
  const std::string wheel = "obj_cobweb_minigame_poligon_3";
  const Vec2 at = Obj(wheel).AbsolutePos();
  Do(Name("move {:.0f} {:.0f}\npress\nmove {:.0f} {:.0f}", at.x + 70, at.y, at.x + 75, at.y));
  EXPECT_LT(Obj(wheel).pos().x, -137 + 40);
  // Half-way up, also while the hand moves on.
  Wait(0.05);
  Do(Name("move {:.0f} {:.0f}", at.x + 75, at.y + 1));
  EXPECT_GT(Obj(wheel).pos().x, -137 + 15);
  EXPECT_LT(Obj(wheel).pos().x, -137 + 65);
  Wait(0.3);
  Do(Name("move {:.0f} {:.0f}", at.x + 76, at.y));
  EXPECT_NEAR(Obj(wheel).pos().x, -137 + 76, 1);
  Do("release\nsettle");
  EXPECT_EQ(Obj(wheel).pos(), (Vec2{-137, -137}));
  EXPECT_EQ(Record("win_cobweb").state, kWebStart);
}

// An exchange lifts and sets down both wheels; a wheel dropped on its own place only itself.
TEST_F(NearChapelZonesTest, AnExchangeLiftsAndSetsDownBothWheels) {
  Arrive({"get_spider", "use_spider"});
  Open("cobweb");
  mixer_.played.clear();
  DragWheel(3, PlaceOnScreen(1));
  EXPECT_EQ(TimesHeard("aud_mmg_zz_cobweb_take_drop"), 2);
  mixer_.played.clear();
  DragWheel(3, PlaceOnScreen(3));
  EXPECT_EQ(TimesHeard("aud_mmg_zz_cobweb_take_drop"), 4);
  EXPECT_EQ(Record("win_cobweb").state, (Layout{{4, 1, 3, 2}, {3, 1, 7, 2}}));
  EXPECT_EQ(Obj("obj_cobweb_minigame_poligon_4").pos(), (Vec2{-137, -137}));
}

// An exchange that completes the path tests for the win once: the spider walks once.
TEST_F(NearChapelZonesTest, AnExchangeThatCompletesThePathWalksOnce) {
  SaveLayout("win_cobweb", {{2, 1, 3, 4}, {0, 0, 0, 0}});
  Arrive({"get_spider", "use_spider"});
  Open("cobweb");
  mixer_.played.clear();
  DragWheel(1, PlaceOnScreen(1));
  EXPECT_TRUE(IsDone("win_cobweb"));
  EXPECT_EQ(TimesHeard("aud_mmg_zz_cobweb_win_dissapear"), 1);
}

struct WalkCase {
  const char* name;
  Layout nearly;  // one turn of wheel 4 short of the win
  // Where the spider stops to turn on this walk only: in place 1, then in place 2.
  Vec2 through_first;
  Vec2 through_second;
  // Stops of the other walks, which this one never makes.
  Vec2 not_first;
  Vec2 not_second;
};

class SpiderWalkTest : public NearChapelZonesTest, public testing::WithParamInterface<WalkCase> {};

// The spider leaves by the way the wheels make: the wheel on place 1 says whether its strand goes
// straight or bends, wheel 2's turn whether it crosses place 2 low or high.
TEST_P(SpiderWalkTest, TheSpiderWalksTheWayTheWheelsMake) {
  const WalkCase& walk = GetParam();
  SaveLayout("win_cobweb", walk.nearly);
  Arrive({"get_spider", "use_spider"});
  Open("cobweb");
  Click("spr_cobweb_minigame_poligon_4_rotate_button");
  std::vector<Vec2> stops;
  for (int frame = 0; frame < 60 * 20 && Obj("obj_cobweb_spider"); ++frame) {
    const Vec2 at = Obj("obj_cobweb_spider").pos();
    if (stops.empty() || stops.back() != at) stops.push_back(at);
    Wait(1.0 / 60);
  }
  const auto stopped_at = [&](Vec2 point) { return std::ranges::count(stops, point) > 0; };
  EXPECT_TRUE(stopped_at(walk.through_first));
  EXPECT_TRUE(stopped_at(walk.through_second));
  EXPECT_FALSE(stopped_at(walk.not_first));
  EXPECT_FALSE(stopped_at(walk.not_second));
  EXPECT_TRUE(stopped_at({287, -285})) << "out of the web";
  Settle();
  EXPECT_TRUE(IsDone("win_cobweb"));
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, SpiderWalkTest,
                         testing::Values(WalkCase{"StraightLow",
                                                  {{1, 2, 3, 4}, {0, 0, 0, 1}},
                                                  {137, -97},
                                                  {-195, 195},
                                                  {-105, -106},
                                                  {-80, 80}},
                                         WalkCase{"StraightHigh",
                                                  {{1, 2, 3, 4}, {0, 4, 0, 1}},
                                                  {137, -97},
                                                  {-80, 80},
                                                  {-105, -106},
                                                  {-195, 195}},
                                         WalkCase{"BentLow",
                                                  {{4, 2, 3, 1}, {1, 0, 0, 0}},
                                                  {-105, -106},
                                                  {-195, 195},
                                                  {137, -97},
                                                  {-80, 80}},
                                         WalkCase{"BentHigh",
                                                  {{4, 2, 3, 1}, {1, 4, 0, 0}},
                                                  {-105, -106},
                                                  {-80, 80},
                                                  {137, -97},
                                                  {-195, 195}}),
                         [](const auto& info) { return std::string(info.param.name); });

// With all eight highlights lit and only the way out missing, a skip changes no highlight: the
// win is tested all the same.
TEST_F(NearChapelZonesTest, TheSkipWinsAlsoWhenNoHighlightChanges) {
  SaveLayout("win_cobweb", {{1, 2, 3, 4}, {0, 0, 0, 5}});
  Arrive({"get_spider", "use_spider"});
  Open("cobweb");
  EXPECT_EQ(Lit("obj_cobweb_minigame_poligon_4_way"), 1);
  SkipPuzzle();
  Settle();
  EXPECT_TRUE(IsDone("win_cobweb"));
  EXPECT_TRUE(Record("win_cobweb").skip.value_or(false));
  EXPECT_FALSE(state().noskipgames.contains("win_cobweb"));
}

TEST_F(NearChapelZonesTest, TheWebIsResetAndResumedAsItWasLeft) {
  Arrive({"get_spider", "use_spider"});
  Open("cobweb");
  PressReset();
  EXPECT_FALSE(status().locked);
  TurnWheel(1, 3);
  DragWheel(1, PlaceOnScreen(1));
  const Layout moved{{1, 3, 4, 2}, {0, 1, 7, 2}};
  EXPECT_EQ(Record("win_cobweb").state, moved);
  EXPECT_EQ(Lit("obj_cobweb_minigame_2_way"), 1);
  Resume();
  Open("cobweb");
  EXPECT_EQ(Record("win_cobweb").state, moved);
  EXPECT_EQ(Obj("obj_cobweb_minigame_poligon_1").pos(), (Vec2{-137, -137}));
  EXPECT_EQ(Lit("obj_cobweb_minigame_2_way"), 1);
  PressReset();
  Wait(0.4);
  EXPECT_EQ(Record("win_cobweb").state, kWebStart);
  EXPECT_EQ(Obj("obj_cobweb_minigame_poligon_3").pos(), (Vec2{-137, -137}));
  EXPECT_EQ(Lit("obj_cobweb_minigame_2_way"), 0);
  EXPECT_FALSE(IsDone("win_cobweb"));
}

TEST_F(NearChapelZonesTest, TheTalkingGateGreetsOnItsFirstOpening) {
  Arrive();
  Do("click gzz_nearchapel_talkinggate\nwait 3");
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Caption(), "bbt_talkinggate_head_voc_1");
  EXPECT_FALSE(IsSeen("spr_talkinggate_necklace")) << "a click on it now would be swallowed";
  Do("settle\nwait 1");
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Caption(), "bbt_talkinggate_open");
  EXPECT_EQ(Obj("spr_talkinggate_necklace").alpha(), 1);
  EXPECT_TRUE(CanClick("spr_talkinggate_necklace"));
  EXPECT_TRUE(IsDone("opn_talkinggate"));
  Play({"get_necklace"});
  EXPECT_TRUE(Holds("inv_necklace"));
}

TEST_F(NearChapelZonesTest, TheRiddleIsAnsweredQuestionByQuestion) {
  Arrive({"opn_talkinggate", "get_lighthead"});
  Play({"use_lighthead"});
  Shot("riddle");
  // The room's gate holds the head of light too, until the gate opens.
  EXPECT_EQ(Obj("spr_nearchapel_talkinggate_head").alpha(), 1);
  EXPECT_EQ(Caption(), "bbt_talkinggate_game_voc_1");
  EXPECT_EQ(Record("win_talkinggate").state, (Layout{1, 1}));
  // A wrong answer blinks its mark and changes nothing.
  Click("obj_talkinggate_answer_1_2");
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_EQ(Record("win_talkinggate").state, (Layout{1, 1}));
  EXPECT_EQ(Obj("spr_talkinggate_answer_1_2_wrong").alpha(), 0);
  for (int stage = 1; stage <= 5; ++stage) {
    SCOPED_TRACE(stage);
    EXPECT_EQ(Obj(Name("obj_talkinggate_answers_{}", stage)).alpha(), 1);
    EXPECT_EQ(Obj(Name("spr_talkinggate_game_right_{}", stage)).alpha(), 0);
    Click(Name("obj_talkinggate_answer_{}_1", stage));
    Settle();
    if (stage < 5) {
      EXPECT_EQ(Obj(Name("spr_talkinggate_game_right_{}", stage)).alpha(), 1);
    }
  }
  EXPECT_TRUE(IsDone("win_talkinggate"));
  EXPECT_EQ(status().zone, "");
  // The last question goes with the panel, where it stayed over the room.
  EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), 0);
  EXPECT_FALSE(Obj("gzz_nearchapel_talkinggate"));
  EXPECT_EQ(Obj("grm_nearchapel_dreams").alpha(), 1);
  EXPECT_EQ(Obj("spr_nearchapel_talkinggate_2").alpha(), 1);
  EXPECT_FALSE(Obj("spr_nearchapel_talkinggate_head"));
  EXPECT_TRUE(state().noskipgames.contains("win_talkinggate"));
}

struct ReopenCase {
  int stage;
  int voiced;
  bool asked_again;
};

class RiddleReopenTest : public NearChapelZonesTest,
                         public testing::WithParamInterface<ReopenCase> {};

// Reopened, a question that has begun shows its answers at once; one that has not is asked again,
// except the last.
TEST_P(RiddleReopenTest, GoesOnWhereItWasLeft) {
  const auto& [stage, voiced, asked_again] = GetParam();
  SaveLayout("win_talkinggate", {stage, voiced});
  Arrive({"opn_talkinggate", "get_lighthead", "use_lighthead"});
  Open("talkinggate");
  EXPECT_EQ(Spoken(Name("aud_mmg_gates_{}_voc", stage + 2)), asked_again);
  EXPECT_EQ(Caption(), Name("bbt_talkinggate_game_voc_{}", stage));
  EXPECT_TRUE(CanClick(Name("obj_talkinggate_answer_{}_1", stage)));
  EXPECT_EQ(Obj("spr_talkinggate_game_right_1").alpha(), 1);
  EXPECT_EQ(Obj(Name("spr_talkinggate_game_right_{}", stage)).alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, RiddleReopenTest,
                         testing::Values(ReopenCase{2, 1, false}, ReopenCase{2, 0, true},
                                         ReopenCase{5, 0, false}),
                         [](const auto& info) {
                           return Name("Stage{}Voiced{}", info.param.stage, info.param.voiced);
                         });

TEST_F(NearChapelZonesTest, TheRiddleIsResetToTheFirstQuestionAndSkipped) {
  SaveLayout("win_talkinggate", {3, 1});
  Arrive({"opn_talkinggate", "get_lighthead", "use_lighthead"});
  Open("talkinggate");
  PressReset();
  EXPECT_EQ(Record("win_talkinggate").state, (Layout{1, 1}));
  EXPECT_TRUE(Spoken("aud_mmg_gates_3_voc"));
  EXPECT_TRUE(CanClick("obj_talkinggate_answer_1_1"));
  EXPECT_EQ(Obj("spr_talkinggate_game_right_2").alpha(), 0);
  Click("obj_talkinggate_answer_1_1");
  Settle();
  SkipPuzzle();
  Settle();
  EXPECT_TRUE(IsDone("win_talkinggate"));
  EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), 0) << "the question goes with the skipped panel";
  EXPECT_EQ(Record("win_talkinggate").state, (Layout{6, 0}));
  EXPECT_FALSE(state().noskipgames.contains("win_talkinggate"));
}

}  // namespace
}  // namespace wh
