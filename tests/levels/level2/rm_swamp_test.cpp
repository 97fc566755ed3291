#include <cmath>
#include <tuple>
#include <utility>

#include "game/core/saved_state.h"
#include "game/interface/interface.h"
#include "game/mechanics/items.h"
#include "levels/level2/level2_test.h"
#include "levels/level2/rm_swamp/smallcave_pairs_rules.h"

namespace wh {
namespace {

// The guillotine's powder, taken with what the big tree and the puppy give for it.
const std::vector<std::string> kPowderTaken = {"get_magicbranch", "get_smallbag", "use_magicbranch",
                                               "use_smallbag", "get_divinationpowder"};

using level2::SmallCavePairsRules;

TEST(SmallCavePairsRulesTest, TheLayoutIsTheFoundFlagsOfEachPair) {
  const Layout start{{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  EXPECT_EQ(SmallCavePairsRules().ToLayout(), start);
  EXPECT_EQ(SmallCavePairsRules::Solved().ToLayout(), (Layout{{1, 1}, {1, 1}, {1, 1}, {1, 1}}));
  EXPECT_TRUE(SmallCavePairsRules::From(Layout{{1, 1}, {0, 1}, {0, 0}, {0, 0}}));
  // Pairs are found in order: a later pair cannot be touched while an earlier one is open.
  for (const Layout& bad :
       {Layout{}, Layout{{0, 0}, {0, 0}, {0, 0}}, Layout{{0, 0}, {0, 0}, {0, 0}, {0, 2}},
        Layout{{1, 0}, {1, 0}, {0, 0}, {0, 0}}, Layout{{0, 0}, {1, 1}, {0, 0}, {0, 0}},
        Layout{{0, 0, 0}, {0, 0}, {0, 0}, {0, 0}}}) {
    EXPECT_FALSE(SmallCavePairsRules::From(bad));
  }
}

TEST(SmallCavePairsRulesTest, OnlyTheCurrentPairsUnfoundThingsCount) {
  SmallCavePairsRules pairs;
  EXPECT_FALSE(pairs.Find(2, 1));
  EXPECT_TRUE(pairs.Find(1, 2));
  EXPECT_FALSE(pairs.Find(1, 2));
  EXPECT_EQ(pairs.Current(), 1);
  EXPECT_TRUE(pairs.Find(1, 1));
  EXPECT_EQ(pairs.Current(), 2);
  for (int pair = 2; pair <= 4; ++pair) {
    EXPECT_TRUE(pairs.Find(pair, 1) && pairs.Find(pair, 2));
  }
  EXPECT_TRUE(pairs.IsSolved());
  EXPECT_EQ(pairs.Current(), 0);
}

class SwampTest : public Level2Test {
 protected:
  // Arrives from the near chapel, with the story before `event` done.
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_swamp");
  }
  // As the chapel window's pick-up does.
  void GivePage3() {
    state().played().records["get_bookpage3"].done = true;
    level().interface.InventoryItemAdd("inv_bookpage", {},
                                       [this] { level().items.GetMultyObject("bookpage", 3); });
    Settle();
  }
  void Open(std::string_view gate) { Do(Name("tap {}\nsettle", gate)); }
  bool Shown(std::string_view name) { return Obj(name) && Obj(name).alpha() == 1; }
  ProgressRecord& pairs() { return state().played().records["win_smallcave"]; }
  std::string Slot(int pair, int item) { return Name("spr_smallcave_frame_{}_{}", pair, item); }
  std::string Thing(int pair, int item) { return Name("spr_smallcave_pair_{}_{}", pair, item); }
  void Find(int pair, int item) { Do(Name("click {}\nsettle", Thing(pair, item))); }
  // Where the hint's comet lands, or nowhere.
  Vec2 HintedAt() {
    level().interface.ButtonHintReload(0);
    Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
    const Object comet =
        Obj(Name("fx_hint_place_{}", status().zone.empty() ? status().room : status().zone));
    return comet ? comet.AbsolutePos() : Vec2{-1000, -1000};
  }
  static double Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  int TasksLeft() { return level().game.map_rooms.at("rm_swamp").tasks_left; }
  // Hangs bell `first`, then the other: both free the cube part, and the first hangs alone.
  void HangBells(int first) {
    const int second = 3 - first;
    StartAt("use_bell1");
    Give({"bell1", "bell2"});
    Open("gzz_swamp_smallcave");
    EXPECT_FALSE(CanClick("spr_smallcave_cubepart"));
    Apply(Name("inv_bell{}", first), Name("obj_smallcave_use_bell{}", first));
    EXPECT_TRUE(Shown(Name("spr_smallcave_bell_{}", first)));
    EXPECT_FALSE(Shown(Name("spr_smallcave_bell_{}", second)));
    EXPECT_FALSE(CanClick("spr_smallcave_cubepart"));
    Apply(Name("inv_bell{}", second), Name("obj_smallcave_use_bell{}", second));
    EXPECT_TRUE(Heard("aud_zz_smallcave_anim_bells"));
    EXPECT_TRUE(IsDone("use_bell1") && IsDone("use_bell2"));
    EXPECT_FALSE(Obj("anm_smallcave_bell"));
    EXPECT_FALSE(Obj("spr_swamp_smallcave_bells"));
    EXPECT_FALSE(Shown("spr_smallcave_bell_1") || Shown("spr_smallcave_bell_2"));
    EXPECT_TRUE(CanClick("spr_smallcave_cubepart"));
  }
};

TEST_F(SwampTest, TheFirstVisitOpensTheSwampAndPlaysItsScareOnce) {
  StartAt("opn_swamp");
  Shot("swamp");
  EXPECT_TRUE(IsDone("opn_swamp"));
  EXPECT_EQ(Caption(), "bbt_swamp_open");
  EXPECT_TRUE(Heard("aud_scare_3_mus"));
  EXPECT_TRUE(level().game.map_rooms.at("rm_swamp").opened);
  Resume();
  EXPECT_TRUE(level().game.map_rooms.at("rm_swamp").opened);
  EXPECT_NE(Caption(), "bbt_swamp_open");
}

TEST_F(SwampTest, TheTorchDrivesTheHandsOffOnceTheKeyIsTaken) {
  StartAt("get_cagekey");
  Give({"torch", "paint"});
  // Before the torch the small cave is out of reach, paint and all.
  Apply("inv_paint", "gzz_swamp_smallcave");
  EXPECT_EQ(Caption(), "bbt_wrongapply");
  EXPECT_EQ(status().zone, "");

  Apply("inv_torch", "gzz_swamp_lvl2path");
  EXPECT_EQ(status().zone, "zz_lvl2path");
  EXPECT_TRUE(Holds("inv_torch"));
  Shot("swamp_path");
  // The key at the hands' feet goes first, so that it cannot be left behind. The room shows it
  // there until it is taken.
  EXPECT_TRUE(Shown("spr_swamp_lvl2path_cagekey"));
  Apply("inv_torch", "obj_lvl2path_use_torch");
  EXPECT_FALSE(IsDone("use_torch"));
  EXPECT_TRUE(Holds("inv_torch"));
  Play({"get_cagekey", "use_torch"});
  EXPECT_TRUE(Holds("inv_cagekey"));
  EXPECT_FALSE(Obj("spr_swamp_lvl2path_cagekey"));
  EXPECT_FALSE(Holds("inv_torch"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_swamp_lvl2path"));
  EXPECT_FALSE(Obj("anm_swamp_ghost_hands"));
  EXPECT_TRUE(Shown("anm_swamp_torch_light"));
  EXPECT_TRUE(CanClick("gzz_swamp_smallcave"));
  Shot("swamp_torch");
}

TEST_F(SwampTest, ThePaintedPairsAreFoundInOrderAndResumed) {
  StartAt("use_paint");
  Give({"paint", "bell1"});
  Open("gzz_swamp_smallcave");
  // Nothing hangs before the wall is painted.
  Apply("inv_bell1", "obj_smallcave_use_bell1");
  EXPECT_TRUE(Holds("inv_bell1"));
  Shot("smallcave");
  Play({"use_paint"});
  EXPECT_EQ(status().zone, "zz_smallcave");
  EXPECT_TRUE(Shown(Slot(1, 1)) && Shown(Slot(1, 2)));
  EXPECT_FALSE(status().locked);
  EXPECT_FALSE(CanClick("obj_int_button_reset"));
  EXPECT_FALSE(CanClick("int_button_skip"));
  Shot("smallcave_painted");

  // A thing of a later pair does nothing; either thing of the current one may come first.
  Find(2, 1);
  EXPECT_EQ(pairs().state, (Layout{{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
  EXPECT_EQ(level().game.hint.at("win_smallcave").use_place, Thing(1, 1));
  Find(1, 2);
  EXPECT_EQ(pairs().state, (Layout{{0, 1}, {0, 0}, {0, 0}, {0, 0}}));
  EXPECT_EQ(level().game.hint.at("win_smallcave").use_place, Thing(1, 1));
  EXPECT_FALSE(CanClick(Thing(1, 2)));
  Find(1, 1);
  EXPECT_FALSE(Obj(Thing(1, 1)));
  EXPECT_FALSE(Obj(Slot(1, 1)));
  EXPECT_TRUE(Shown(Slot(2, 1)) && Shown(Slot(2, 2)));
  EXPECT_EQ(level().game.hint.at("win_smallcave").use_place, Thing(2, 1));
  Find(2, 1);
  Shot("smallcave_half");

  // A half-found pair comes back with its found thing in its slot, turned and shrunk.
  CloseZone();
  Resume();
  Open("gzz_swamp_smallcave");
  EXPECT_EQ(pairs().state, (Layout{{1, 1}, {1, 0}, {0, 0}, {0, 0}}));
  const Object found = Obj(Thing(2, 1));
  EXPECT_FALSE(CanClick(Thing(2, 1)));
  EXPECT_DOUBLE_EQ(found.angle(), -0.8);
  EXPECT_DOUBLE_EQ(found.scale().x, 0.8);
  EXPECT_TRUE(CanClick(Thing(2, 2)));
  EXPECT_FALSE(Obj(Thing(1, 1)));
  EXPECT_TRUE(Shown(Slot(2, 2)));
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(level().game.hint.at("win_smallcave").use_place, Thing(2, 2));

  // The rest by the hint, as a player who follows it would.
  for (int find = 0; find < 4; ++find) {
    Do(Name("click {}\nsettle", level().game.hint.at("win_smallcave").use_place));
  }
  EXPECT_FALSE(IsDone("win_smallcave"));
  Play({"win_smallcave"});
  EXPECT_TRUE(IsDone("win_smallcave"));
  EXPECT_EQ(status().zone, "zz_smallcave");
  EXPECT_FALSE(Obj("obj_smallcave_ho"));
  EXPECT_TRUE(CanClick("spr_smallcave_groomfigurine"));
  EXPECT_FALSE(state().noskipgames.contains("win_smallcave"));
  EXPECT_FALSE(pairs().start);
  EXPECT_TRUE(Shown("obj_swamp_smallcave"));
  Shot("smallcave_won");
}

TEST_F(SwampTest, AFinishedBoardIsWonAtTheNextOpening) {
  SkipTo("get_bookpage1");
  profile_.played().records["win_smallcave"] = {.done = false,
                                                .state = SmallCavePairsRules::Solved().ToLayout()};
  MarkDone({"win_smallcave"}, false);
  StartIn("rm_swamp");
  Open("gzz_swamp_smallcave");
  Settle();
  EXPECT_TRUE(IsDone("win_smallcave"));
  EXPECT_TRUE(CanClick("spr_smallcave_groomfigurine"));
}

TEST_F(SwampTest, BellOneThenBellTwoDissolveTheWeb) { HangBells(1); }
TEST_F(SwampTest, BellTwoThenBellOneDissolveTheWeb) { HangBells(2); }

// A saved layout that play cannot reach gives the start layout.
TEST_F(SwampTest, AMalformedBoardStartsAfresh) {
  SkipTo("get_bookpage1");
  profile_.played().records["win_smallcave"] = {.state = Layout{{1, 0}, {1, 0}, {0, 0}, {0, 0}}};
  MarkDone({"win_smallcave"}, false);
  StartIn("rm_swamp");
  Open("gzz_swamp_smallcave");
  EXPECT_EQ(pairs().state, (Layout{{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
  EXPECT_TRUE(Shown(Slot(1, 1)) && Shown(Slot(1, 2)));
  EXPECT_TRUE(CanClick(Thing(1, 1)));
  Find(1, 1);
  EXPECT_EQ(pairs().state, (Layout{{1, 0}, {0, 0}, {0, 0}, {0, 0}}));
  EXPECT_FALSE(status().locked);
}

// What lies open in the cave is offered before the bells, which may still be missing.
TEST_F(SwampTest, WithoutTheBellsTheHintOffersTheCavesThings) {
  SkipTo("use_torch");
  MarkDone({"use_torch", "use_paint", "win_smallcave"});
  StartIn("rm_swamp");
  Open("gzz_swamp_smallcave");
  EXPECT_LT(Distance(HintedAt(), Obj("spr_smallcave_bookpage1").AbsolutePos()), 2);
}

TEST_F(SwampTest, TheFourthMainThingClosesTheCaveForGood) {
  SkipTo("get_bookpage1");
  MarkDone({"get_bookpage3"}, false);
  MarkDone({"use_bell1", "use_bell2"});
  // The big tree's branch and the puppy's bag may come before the cave is emptied.
  MarkDone(kPowderTaken);
  StartIn("rm_swamp");
  // The crossbeams and the powder are in already.
  EXPECT_EQ(TasksLeft(), 2);
  Open("gzz_swamp_smallcave");
  Play({"get_bookpage1"});
  EXPECT_TRUE(Shown("inv_bookpage1") && Shown("inv_bookpage_num1"));
  // The wheel comes free only once the figurine leaning on it is taken, which takes no part in
  // closing the cave.
  EXPECT_FALSE(CanClick("spr_smallcave_oldwheel"));
  Play({"get_groomfigurine", "get_oldwheel"});
  EXPECT_EQ(TasksLeft(), 1);
  EXPECT_TRUE(Holds("inv_oldwheel"));
  Play({"get_cubepart"});
  EXPECT_EQ(status().zone, "zz_smallcave");
  Play({"get_bookpage2"});
  EXPECT_TRUE(Shown("inv_bookpage_num2"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_swamp_smallcave"));
}

TEST_F(SwampTest, TheGuillotineGivesTheCrossbeamsAndThePowder) {
  StartAt("get_bell1");
  Give({"stick", "magicbranch", "smallbag"});
  Apply("inv_smallbag", "gzz_swamp_guillotine_2");
  EXPECT_EQ(status().zone, "zz_guillotine");
  Apply("inv_smallbag", "obj_guillotine_use_smallbag");
  EXPECT_TRUE(Holds("inv_smallbag"));
  Shot("guillotine");

  // The swamp's guillotine holds the planks jammed in its frame as the close-up does, and loses
  // each as it is levered out, where its frame stood empty from the start.
  Play({"get_bell1", "use_stick"});
  for (int pull = 1; pull <= 3; ++pull) {
    const std::string jam = Name("spr_swamp_guillotine_jam{}", pull);
    EXPECT_TRUE(Shown(jam));
    // The stick's grip shows that it is there to be pulled.
    const std::string grip = Name("obj_guillotine_clk_onguillotine{}", pull);
    EXPECT_TRUE(IsSeen(grip) && !Obj(grip).children().empty()) << grip << " draws nothing";
    Play({Name("clk_onguillotine{}", pull)});
    EXPECT_FALSE(Obj(jam));
  }
  EXPECT_TRUE(Shown("spr_swamp_guillotine_plank3"));
  Play({"get_crossbeams"});
  EXPECT_FALSE(Obj("spr_swamp_guillotine_plank1"));
  EXPECT_EQ(TasksLeft(), 3);
  // The old wheel's star is lit before the wheel is found.
  EXPECT_EQ(Obj("inv_oldwheel_star_light").alpha(), 1);

  Play({"use_magicbranch"});
  EXPECT_TRUE(Shown("anm_guillotine_vision"));
  // One vision follows the other without end.
  const std::string first = Obj("anm_guillotine_vision").clip();
  for (int wait = 0; wait < 8 && Obj("anm_guillotine_vision").clip() == first; ++wait) Wait(0.5);
  EXPECT_NE(Obj("anm_guillotine_vision").clip(), first);
  Shot("guillotine_vision");
  // The bag gathers the pollen where it shines, on the flower's head.
  Apply("inv_smallbag", "spr_guillotine_flower_pollen");
  EXPECT_TRUE(IsDone("use_smallbag"));
  Play({"get_divinationpowder"});
  EXPECT_EQ(TasksLeft(), 2);
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_swamp_guillotine"));
  // The mound's foot still leads in, and the visions start again with the opening.
  Open("gzz_swamp_guillotine_2");
  EXPECT_EQ(status().zone, "zz_guillotine");
  EXPECT_TRUE(Shown("anm_guillotine_vision"));
  Shot("guillotine_after");

  Resume();
  Open("gzz_swamp_guillotine_2");
  EXPECT_FALSE(Obj("anm_guillotine_guillotine"));
  EXPECT_TRUE(Shown("anm_guillotine_guillotine_static"));
  EXPECT_TRUE(Shown("anm_guillotine_vision"));
}

// The branch and the bag dropped on the guillotine or its foot hear that they are for the flower
// beside it; the ghosts that rise once it has calmed are named as they first rise, and when
// clicked.
TEST_F(SwampTest, TheGuillotineSendsTheBranchAndTheBagToTheFlowerAndItsGhostsAreNamed) {
  StartAt("use_magicbranch");
  Open("gzz_swamp_guillotine_2");
  ASSERT_EQ(status().zone, "zz_guillotine");
  for (const char* item : {"inv_magicbranch", "inv_smallbag"}) {
    SCOPED_TRACE(item);
    ASSERT_TRUE(Holds(item));
    Apply(item, "obj_guillotine_frame");
    Wait(1);
    EXPECT_EQ(Caption(), Name("bbt_guillotine_frame_{}", std::string_view(item).substr(4)));
    EXPECT_TRUE(Holds(item));
  }
  Apply("inv_magicbranch", "obj_guillotine_use_magicbranch");
  Wait(1);
  EXPECT_EQ(Caption(), "bbt_guillotine_visions");
  Shot("guillotine_visions");
  Do("wait 8");
  for (int wait = 0; wait < 8 && !CanClick("anm_guillotine_vision"); ++wait) Wait(0.5);
  Do("click anm_guillotine_vision\nwait 1");
  EXPECT_EQ(Caption(), "bbt_guillotine_visions");
  Apply("inv_smallbag", "obj_guillotine_frame");
  Wait(1);
  EXPECT_EQ(Caption(), "bbt_guillotine_frame_smallbag");
  Apply("inv_smallbag", "spr_guillotine_flower_pollen");
  EXPECT_TRUE(IsDone("use_smallbag"));
}

// The powder takes the guillotine's main gate away; the hint then leads in by the mound's foot.
TEST_F(SwampTest, AfterThePowderTheHintLeadsInByTheMoundsFoot) {
  StartAt("get_bell1");
  Give({"magicbranch", "smallbag"});
  Play({"use_magicbranch", "use_smallbag", "get_divinationpowder"});
  ASSERT_FALSE(Obj("gzz_swamp_guillotine"));
  const Vec2 foot = Obj("gzz_swamp_guillotine_2").AbsolutePos();
  EXPECT_LT(Distance(HintedAt(), foot), 2);
  // A load writes the records afresh, and the replay leads them the same way.
  Resume();
  EXPECT_LT(Distance(HintedAt(), foot), 2);
  Open("gzz_swamp_guillotine_2");
  EXPECT_LT(Distance(HintedAt(), Obj("spr_guillotine_bell1").AbsolutePos()), 2);
  Play({"get_bell1"});
  EXPECT_TRUE(Holds("inv_bell1"));
}

TEST_F(SwampTest, TheBookPagesLeadIntoTheMemoriesAndBack) {
  SkipTo("use_bookpage");
  MarkDone({"get_bookpage3"}, false);
  StartIn("rm_swamp");
  Apply("inv_bookpage", "gzz_swamp_bookcase");
  EXPECT_EQ(status().zone, "zz_bookcase");
  Apply("inv_bookpage", "obj_bookcase_use_bookpage");
  EXPECT_EQ(Caption(), "bbt_obj_bookcase_use_bookpage") << "the bookcase's own line";
  EXPECT_TRUE(Holds("inv_bookpage"));
  GivePage3();
  Shot("bookcase");
  Apply("inv_bookpage", "obj_bookcase_use_bookpage");
  EXPECT_FALSE(Holds("inv_bookpage"));
  EXPECT_TRUE(IsDone("use_bookpage"));
  EXPECT_EQ(status().room, "mg_memories");

  Do("tap grm_memories_swamp\nsettle");
  EXPECT_EQ(status().room, "rm_swamp");
  EXPECT_FALSE(Obj("gzz_swamp_bookcase"));
  EXPECT_TRUE(CanClick("gmg_swamp_memories"));
  Do("tap gmg_swamp_memories\nsettle");
  EXPECT_EQ(status().room, "mg_memories");
  Do("tap grm_memories_swamp\nsettle");
  EXPECT_EQ(status().room, "rm_swamp");
}

// Each thing that waits for an item says which, and plays its own answer.
TEST_F(SwampTest, TouchesAnswerWithWhatTheyWaitFor) {
  StartAt("get_extincttorch");
  for (const auto& [zone, area, remark, sound] :
       {std::tuple{"gzz_swamp_lvl2path", "obj_lvl2path_stone_touch", "bbt_obj_lvl2path_use_torch",
                   "aud_xx_zz_lvl2path_stone"},
        {"gzz_swamp_lvl2path", "obj_lvl2path_hands_touch", "bbt_obj_lvl2path_use_torch",
         "aud_xx_zz_lvl2path_hands"},
        {"gzz_swamp_guillotine", "obj_guillotine_use_magicbranch",
         "bbt_obj_guillotine_use_magicbranch", "aud_xx_zz_guillotine_flower"},
        {"gzz_swamp_guillotine", "obj_guillotine_use_stick", "bbt_obj_guillotine_use_stick",
         "aud_xx_zz_guillotine_guillotine"},
        {"gzz_swamp_bookcase", "obj_bookcase_book_2_touch", "bbt_obj_bookcase_use_bookpage",
         "aud_xx_zz_bookcase_book2"}}) {
    SCOPED_TRACE(area);
    if (!status().zone.empty()) CloseZone();
    Open(zone);
    Click(area);
    EXPECT_TRUE(status().locked);
    Settle();
    EXPECT_FALSE(status().locked);
    EXPECT_EQ(Caption(), remark);
    EXPECT_TRUE(Heard(sound));
    Shot(Name("touch_{}", area));
    // The guillotine's answer rattles its planks and shows no stick that has not been used.
    if (area == std::string_view("obj_guillotine_use_stick")) {
      EXPECT_EQ(Obj("spr_guillotine_stick").alpha(), 0);
    }
  }
}

// A load rebuilds the swamp from its events alone.
TEST_F(SwampTest, ALoadRebuildsWhatTheSwampsEventsChanged) {
  SkipTo("opn_memories");
  MarkDone(kPowderTaken);
  StartIn("rm_swamp");
  for (const char* gone :
       {"gzz_swamp_lvl2path", "anm_swamp_ghost_hands", "gzz_swamp_smallcave",
        "gzz_swamp_guillotine", "gzz_swamp_bookcase", "spr_swamp_guillotine_plank1",
        "spr_swamp_guillotine_jam3", "spr_swamp_guillotine_flower_scary",
        "spr_swamp_guillotine_bell", "spr_swamp_lvl2path_stone", "spr_swamp_smallcave_bells",
        "spr_swamp_smallcave_wheel", "spr_swamp_bookcase_extincttorch",
        "spr_swamp_lvl2path_cagekey"}) {
    EXPECT_FALSE(Obj(gone)) << gone;
  }
  EXPECT_TRUE(Shown("anm_swamp_torch_light"));
  EXPECT_TRUE(Shown("obj_swamp_smallcave"));
  EXPECT_TRUE(Shown("spr_swamp_guillotine_flower_beauty"));
  EXPECT_TRUE(CanClick("gmg_swamp_memories"));
  EXPECT_TRUE(Holds("inv_divinationpowder"));
  // What the swamp gave and its places took stays gone.
  for (const char* used : {"inv_cagekey", "inv_wheel", "inv_groomfigurine", "inv_cubepart",
                           "inv_extincttorch", "inv_magicbranch", "inv_smallbag"}) {
    EXPECT_FALSE(Holds(used)) << used;
  }
  EXPECT_FALSE(Holds("inv_bookpage"));
  EXPECT_EQ(TasksLeft(), 1);
  EXPECT_FALSE(level().game.map_rooms.at("rm_swamp").tasks_done);

  Open("gzz_swamp_guillotine_2");
  EXPECT_FALSE(Obj("anm_guillotine_guillotine"));
  EXPECT_TRUE(Shown("anm_guillotine_guillotine_static"));
  EXPECT_FALSE(Obj("obj_guillotine_pouch_con"));
  EXPECT_TRUE(Shown("anm_guillotine_vision"));
  Shot("guillotine_after_load");
}

// The happy picture from the memories is the last of the swamp's four tasks.
TEST_F(SwampTest, TheMapMarksTheSwampDoneWithItsFourTasks) {
  // The guillotine's powder is the swamp's last task.
  SkipTo("use_divinationpowder");
  StartIn("rm_swamp");
  EXPECT_EQ(TasksLeft(), 0);
  EXPECT_TRUE(level().game.map_rooms.at("rm_swamp").tasks_done);
  EXPECT_FALSE(Obj("gmg_swamp_memories"));
}

// A thing that the swamp draws and its close-up gives opens the close-up wherever it is clicked.
TEST_F(SwampTest, ThingsDrawnForTheCloseUpsOpenThemWhereverClicked) {
  StartAt("get_extincttorch");
  for (const auto& [thing, zone] : {std::pair{"spr_swamp_bookcase_extincttorch", "zz_bookcase"},
                                    {"spr_swamp_guillotine_bell", "zz_guillotine"},
                                    {"spr_swamp_lvl2path_cagekey", "zz_lvl2path"}}) {
    ExpectOpensWhereverClicked(thing, zone);
  }
}

class NarrowSwampTest : public SwampTest {
 protected:
  NarrowSwampTest() { screen_size_ = {1024, 768}; }
};

// On a 4:3 screen every gate, and what each close-up offers at its start, is still in reach.
TEST_F(NarrowSwampTest, EveryGateAndCloseUpIsInReach) {
  StartAt("get_cagekey");
  Shot("swamp_narrow");
  for (const auto& [gate, inside] : {std::pair{"gzz_swamp_lvl2path", "spr_lvl2path_cagekey"},
                                     {"gzz_swamp_guillotine", "spr_guillotine_bell1"},
                                     {"gzz_swamp_bookcase", "obj_bookcase_book_3_touch"}}) {
    SCOPED_TRACE(gate);
    EXPECT_TRUE(CanClick(gate));
    Open(gate);
    EXPECT_TRUE(CanClick(inside));
    Shot(Name("{}_narrow", gate));
    CloseZone();
  }
  EXPECT_TRUE(CanClick("gzz_swamp_guillotine_2"));
  EXPECT_TRUE(CanClick("grm_swamp_nearchapel"));
  EXPECT_TRUE(CanClick("obj_col_6"));
  EXPECT_TRUE(CanClick("spr_bonus_26"));
}

}  // namespace
}  // namespace wh
