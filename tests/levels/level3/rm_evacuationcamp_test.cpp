#include <algorithm>
#include <tuple>

#include "engine/input/pointer.h"
#include "game/core/saved_state.h"
#include "game/interface/interface.h"
#include "game/mechanics/character_buttons.h"
#include "levels/level3/level3_test.h"

namespace wh {
namespace {

constexpr char kCamp[] = "rm_evacuationcamp";

class EvacuationCampTest : public Level3Test {
 protected:
  // Vuvidu has spoken, so that each test marks only what it needs.
  void StartAfterVuvidu(const std::vector<std::string>& more = {}) {
    MarkDone({"beg_level3", "clk_evacuationcampfirst"});
    MarkDone(more);
    StartIn(kCamp);
  }
  // What the places that are built elsewhere hand over.
  void Give(const std::vector<std::string>& items) {
    for (const std::string& item : items) level().interface.InventoryItemAdd("inv_" + item);
    Settle();
  }
  std::string Remark() { return Obj("txt_int_blackbartext").text(); }
  int TasksLeft() { return level().game.map_rooms.at(kCamp).tasks_left; }
  int Held(std::string_view item) {
    return static_cast<int>(std::ranges::count(status().inventory, std::string(item)));
  }
  void TakeFromTheSieve(const char* clicked) {
    StartAfterVuvidu({"get_sieve", "use_sieve"});
    ASSERT_EQ(TasksLeft(), 3);
    OpenZone("abandonedsupply");
    Click(Name("spr_abandonedsupply_{}", clicked));
    EXPECT_TRUE(status().locked);
    Wait(0.9);
    EXPECT_TRUE(status().locked);
    Settle();
    EXPECT_TRUE(IsDone("get_seeds"));
    EXPECT_TRUE(IsDone("get_briefcaseamulet"));
    EXPECT_EQ(Held("inv_seeds"), 1);
    EXPECT_EQ(Held("inv_briefcaseamulet"), 1);
    EXPECT_EQ(TasksLeft(), 2);
    EXPECT_EQ(status().zone, "zz_abandonedsupply");
    // A second click where they lay takes nothing more.
    Do("click 292 394\nsettle");
    EXPECT_EQ(TasksLeft(), 2);
    EXPECT_EQ(Held("inv_seeds"), 1);
    Resume();
    EXPECT_EQ(TasksLeft(), 2);
    EXPECT_EQ(Held("inv_briefcaseamulet"), 1);
  }
  // The seeds are dropped on the crow; gives whether input is still locked a moment after the
  // crow has flown, and the scene gate's alpha then.
  std::pair<bool, double> JustAfterTheCrowFlies(GameMode mode) {
    profile_.gamemode = mode;
    StartAfterVuvidu({"get_sieve", "use_sieve", "get_seeds", "get_briefcaseamulet"});
    Drag("inv_seeds", "obj_evacuationcamp_use_seeds");
    Wait(2.2);
    return {status().locked, Obj("gho_evacuationcamp_notwaiting").alpha()};
  }
  // The badges go on in this order; gives whether puzzle part 2 can then be clicked by itself.
  bool PartAloneAfterBadges(const char* first, const char* second) {
    StartAfterVuvidu({"get_eaglelocket", "get_armysign"});
    Give({"eaglelocket", "armysign"});
    Play({first});
    EXPECT_FALSE(IsDone("get_puzzlepart1"));
    Play({second});
    EXPECT_TRUE(IsDone("get_puzzlepart1"));
    EXPECT_TRUE(CanClick("spr_abandonedsupply_lunchbox"));
    const bool alone = CanClick("spr_abandonedsupply_puzzlepart2");
    Shot("evacuationcamp_box_open");
    // After a load the part lies free whichever badge came second.
    Resume();
    OpenZone("abandonedsupply");
    EXPECT_TRUE(CanClick("spr_abandonedsupply_puzzlepart2"));
    return alone;
  }
  void OpenZone(std::string_view zone) {
    Do(Name("tap gzz_evacuationcamp_{}\nsettle", zone));
    ASSERT_EQ(status().zone, Name("zz_{}", zone));
  }
};

TEST_F(EvacuationCampTest, TheChapterOpensWithTheStartItemsAndTheCampOnTheMap) {
  StartIn(kCamp);
  EXPECT_TRUE(IsDone("beg_level3"));
  Shot("evacuationcamp_open");
  const std::vector<std::string> start = {"inv_lvl3torrespass", "inv_lvl3stapler", "inv_lvl3radio",
                                          "inv_lvl3turtletrinket", "inv_lvl3charlespass"};
  EXPECT_EQ(status().inventory, start);
  EXPECT_EQ(state().global_task_first, 16);
  EXPECT_EQ(Remark(), "bbt_evacuationcamp_open");
  EXPECT_TRUE(level().game.map_rooms.at(kCamp).opened);

  // Before Vuvidu has spoken, the zones stay shut and the crow cannot be lured.
  EXPECT_FALSE(CanClick("obj_evacuationcamp_use_seeds"));
  EXPECT_FALSE(CanClick("gzz_evacuationcamp_ironbox"));
  EXPECT_TRUE(CanClick("obj_evacuationcamp_clk_evacuationcampfirst"));

  // A load gives the start items back once, and says nothing again.
  Resume();
  EXPECT_EQ(status().inventory, start);
  EXPECT_NE(Remark(), "bbt_evacuationcamp_open");
}

TEST_F(EvacuationCampTest, VuvidusLinesRunByThemselvesAndLeaveTheCampOpen) {
  StartIn(kCamp);
  Click("obj_evacuationcamp_clk_evacuationcampfirst");
  EXPECT_TRUE(IsDone("clk_evacuationcampfirst"));
  EXPECT_TRUE(Heard("aud_flashback_mus"));
  Until("spr_character_dialog_continue");
  Shot("evacuationcamp_vuvidu");
  EXPECT_EQ(Remark(), "bbt_dlg_lvl3vuvidu1_phrase_1");
  EXPECT_FALSE(CanClick("int_button_map"));

  Wait(11.8);
  EXPECT_EQ(Remark(), "bbt_dlg_lvl3vuvidu1_phrase_2");
  // Continue moves on at once, and the last line runs its own 12 s.
  Click("spr_character_dialog_continue");
  Wait(0.5);
  EXPECT_EQ(Remark(), "bbt_dlg_lvl3vuvidu1_phrase_3");
  Wait(11);
  EXPECT_EQ(Remark(), "bbt_dlg_lvl3vuvidu1_phrase_3");
  Wait(0.6);
  // She vanishes with the bar still out of reach, and the camp not locked.
  EXPECT_FALSE(CanClick("spr_character_dialog_skip"));
  EXPECT_FALSE(CanClick("int_button_map"));
  EXPECT_FALSE(status().locked);
  // The fade of 0.6 s, then her vanishing.
  Wait(1.6);
  EXPECT_EQ(Remark(), "bbt_evacuationcamp_after_dialog_1");
  EXPECT_TRUE(CanClick("int_button_map"));
  EXPECT_TRUE(level().character_buttons.current_dialog.empty());
  EXPECT_FALSE(Obj("anm_evacuationcamp_vuvidu"));
  EXPECT_TRUE(CanClick("obj_evacuationcamp_use_seeds"));
  OpenZone("ironbox");
  Shot("evacuationcamp_ironbox");
}

TEST_F(EvacuationCampTest, TheSkipGivesTheBarBackAtOnceAndTheCampWhenSheHasGone) {
  StartIn(kCamp);
  Play({"clk_evacuationcampfirst"});
  Until("spr_character_dialog_continue");
  Wait(12);
  ASSERT_EQ(Remark(), "bbt_dlg_lvl3vuvidu1_phrase_2");
  Click("spr_character_dialog_skip");
  EXPECT_TRUE(Heard("aud_menu_clk"));
  // The bar and its buttons take input again at once; the camp waits until she has gone.
  EXPECT_TRUE(status().locked);
  EXPECT_TRUE(Obj("originhub").input());
  Settle();
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Remark(), "bbt_evacuationcamp_after_dialog_1");
  EXPECT_TRUE(level().character_buttons.current_dialog.empty());
  EXPECT_TRUE(CanClick("obj_evacuationcamp_use_seeds"));
  OpenZone("abandonedsupply");

  // She does not speak again after a load.
  Resume();
  EXPECT_FALSE(Obj("obj_evacuationcamp_dialog_vuvidu1"));
  EXPECT_FALSE(Obj("obj_evacuationcamp_clk_evacuationcampfirst"));
  EXPECT_TRUE(CanClick("obj_evacuationcamp_use_seeds"));
  OpenZone("lvl3barrier");
}

// Either of the sieve's two finds takes both; the clicked one flies first.
TEST_F(EvacuationCampTest, ClickingTheSeedsTakesTheAmuletToo) { TakeFromTheSieve("seeds"); }
TEST_F(EvacuationCampTest, ClickingTheAmuletTakesTheSeedsToo) {
  TakeFromTheSieve("briefcaseamulet");
}

TEST_F(EvacuationCampTest, TheSeedsLureTheCrowFromTheSceneGate) {
  StartAfterVuvidu({"get_sieve", "use_sieve", "get_seeds", "get_briefcaseamulet"});
  EXPECT_FALSE(CanClick("gho_evacuationcamp_notwaiting"));
  // A zone's gate is no place for them.
  Do("put inv_seeds on gzz_evacuationcamp_abandonedsupply\nsettle");
  EXPECT_EQ(status().zone, "");
  EXPECT_TRUE(Holds("inv_seeds"));
  Play({"use_seeds"});
  Shot("evacuationcamp_crow_gone");
  EXPECT_FALSE(Holds("inv_seeds"));
  EXPECT_FALSE(Obj("anm_evacuationcamp_crow"));
  EXPECT_TRUE(CanClick("gho_evacuationcamp_notwaiting"));
  EXPECT_EQ(Obj("gho_evacuationcamp_notwaiting").alpha(), 1);
  Resume();
  EXPECT_TRUE(CanClick("gho_evacuationcamp_notwaiting"));
}

// The gate fades in before input returns only where scene sparkles are shown.
TEST_F(EvacuationCampTest, TheSceneGateFadesInWithSceneSparkles) {
  const auto [locked, alpha] = JustAfterTheCrowFlies(GameMode::kCasual);
  EXPECT_TRUE(locked);
  EXPECT_GT(alpha, 0);
  EXPECT_LT(alpha, 1);
  Settle();
  EXPECT_EQ(Obj("gho_evacuationcamp_notwaiting").alpha(), 1);
}
TEST_F(EvacuationCampTest, TheSceneGateIsThereAtOnceWithoutSceneSparkles) {
  const auto [locked, alpha] = JustAfterTheCrowFlies(GameMode::kHardcore);
  EXPECT_FALSE(locked);
  EXPECT_EQ(alpha, 1);
}

TEST_F(EvacuationCampTest, TheSceneItemsLeaveTheCampAfterItsFirstStage) {
  profile_.played().records["win_notwaiting"].stage = Stage{2, 2};
  StartAfterVuvidu();
  EXPECT_FALSE(Obj("spr_evacuationcamp_ho_items"));
}

TEST_F(EvacuationCampTest, AnItemDroppedOnItsZonesGateOpensTheZone) {
  StartAfterVuvidu({"win_notwaiting"});
  Give({"lvl3knife"});
  Do("put inv_lvl3knife on gzz_evacuationcamp_tententrance\nsettle");
  EXPECT_EQ(status().zone, "zz_tententrance");
  EXPECT_TRUE(Holds("inv_lvl3knife"));
  EXPECT_FALSE(IsDone("use_lvl3knife"));
}

// The knife and the card key each open a way on, and take what was left by them.
TEST_F(EvacuationCampTest, TheKnifeAndTheCardKeyOpenTheWaysOn) {
  StartAfterVuvidu({"win_notwaiting", "get_cardkey"});
  Give({"lvl3knife", "cardkey"});
  for (const auto& [use, left, gate, way] :
       {std::tuple{"use_lvl3knife", "get_sievebase", "gzz_evacuationcamp_tententrance",
                   "grm_evacuationcamp_insidetent"},
        {"use_cardkey", "get_torngauze", "gzz_evacuationcamp_lvl3barrier",
         "grm_evacuationcamp_outsideterminal"}}) {
    SCOPED_TRACE(use);
    EXPECT_FALSE(CanClick(way));
    Play({use});
    EXPECT_TRUE(IsDone(left));
    EXPECT_EQ(status().zone, "");
    EXPECT_FALSE(Obj(gate));
    EXPECT_TRUE(CanClick(way));
    EXPECT_EQ(Obj(way).alpha(), 1);
  }
  EXPECT_TRUE(Holds("inv_sievebase"));
  EXPECT_TRUE(Holds("inv_torngauze"));
  Shot("evacuationcamp_ways_open");
  Resume();
  EXPECT_TRUE(CanClick("grm_evacuationcamp_insidetent"));
  EXPECT_TRUE(CanClick("grm_evacuationcamp_outsideterminal"));
  EXPECT_FALSE(Obj("gzz_evacuationcamp_lvl3barrier"));
  EXPECT_EQ(Held("inv_sievebase"), 1);
}

TEST_F(EvacuationCampTest, TheAdjusterTakesTheOpenerAndTheFourthFindEmptiesTheIronBox) {
  StartAfterVuvidu({"get_adjuster"});
  Give({"adjuster"});
  Play({"use_adjuster"});
  EXPECT_TRUE(IsDone("get_opener"));
  EXPECT_EQ(Held("inv_opener"), 1);
  Play({"get_matches", "get_amuletvelin"});
  // The key before the adjuster would have been wrong; after it the small door opens.
  MarkDone({"use_amuletvelin", "get_ironkey"});
  Give({"ironkey"});
  Play({"use_ironkey", "get_lvl3hammer"});
  EXPECT_EQ(status().zone, "zz_ironbox");
  // A second click on the matches' place adds nothing.
  Do("click 512 364\nsettle");
  EXPECT_EQ(Held("inv_matches"), 1);
  Play({"get_fuse"});
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_evacuationcamp_ironbox"));
  Resume();
  EXPECT_FALSE(Obj("gzz_evacuationcamp_ironbox"));
  for (const char* item : {"inv_opener", "inv_matches", "inv_amuletvelin", "inv_fuse"}) {
    EXPECT_EQ(Held(item), 1) << item;
  }
}

TEST_F(EvacuationCampTest, TheKeyAndTheMugWaitForWhatComesBeforeThem) {
  StartAfterVuvidu({"get_mug", "get_ironkey"});
  Give({"mug", "ironkey"});
  OpenZone("ironbox");
  Do("put inv_ironkey on obj_ironbox_use_ironkey\nsettle");
  EXPECT_FALSE(IsDone("use_ironkey"));
  EXPECT_TRUE(Holds("inv_ironkey"));
  // The small door says that the lid stands in the way as well.
  EXPECT_EQ(Remark(), "bbt_obj_ironbox_small_door_shut");
  CloseZone();
  OpenZone("abandonedsupply");
  Do("put inv_mug on obj_abandonedsupply_use_mug\nsettle");
  EXPECT_FALSE(IsDone("use_mug"));
  EXPECT_TRUE(Holds("inv_mug"));
}

// The mug held to the barrel before the bung is out hears why no oil comes.
TEST_F(EvacuationCampTest, TheMugAtTheCorkedBarrelSaysItIsCorked) {
  StartAfterVuvidu({"get_mug"});
  Give({"mug"});
  OpenZone("abandonedsupply");
  const auto bung = Obj("anm_abandonedsupply_barrel").AbsolutePos();
  Drag("inv_mug", Name("{} {}", bung.x, bung.y + 20));
  Do("settle");
  EXPECT_EQ(Remark(), "bbt_obj_abandonedsupply_use_lvl3hammer");
  EXPECT_TRUE(Holds("inv_mug"));
}

// Where a player holds the mug: at the knocked-out bung, and under it along the drip.
class CampMugTest : public EvacuationCampTest, public testing::WithParamInterface<double> {};

TEST_P(CampMugTest, TheMugCatchesTheOilWhereverItIsHeldUnderTheBung) {
  StartAfterVuvidu({"get_lvl3hammer", "get_mug"});
  Give({"lvl3hammer", "mug"});
  Play({"use_lvl3hammer"});
  const auto bung = Obj("anm_abandonedsupply_barrel").AbsolutePos();
  Drag("inv_mug", Name("{} {}", bung.x, bung.y + 20 + GetParam()));
  Do("settle");
  EXPECT_TRUE(IsDone("use_mug"));
}

INSTANTIATE_TEST_SUITE_P(BungAndDrip, CampMugTest, testing::Values(0, 70, 140));

TEST_F(EvacuationCampTest, TheHammerFreesTheOilThatTheMugCatches) {
  StartAfterVuvidu({"get_lvl3hammer", "get_mug"});
  Give({"lvl3hammer", "mug"});
  Play({"use_lvl3hammer"});
  EXPECT_TRUE(Obj("anm_abandonedsupply_barrel").playing());
  Play({"use_mug"});
  EXPECT_TRUE(IsDone("get_lvl3oil"));
  EXPECT_EQ(Held("inv_lvl3oil"), 1);
  EXPECT_FALSE(Holds("inv_mug"));
  Shot("evacuationcamp_oil");
  Resume();
  EXPECT_EQ(Held("inv_lvl3oil"), 1);
  OpenZone("abandonedsupply");
  EXPECT_TRUE(Obj("anm_abandonedsupply_barrel").playing());
  EXPECT_FALSE(CanClick("obj_abandonedsupply_lvl3oil_get"));
}

// The iron box in the camp shows what its close-up shows: shut, none of what it holds; the lid up,
// the amulet and the matches; the small door open, the hammer too; and a load shows the same.
TEST_F(EvacuationCampTest, TheCampsIronBoxShowsWhatItsCloseUpHasOpened) {
  StartAfterVuvidu({"get_adjuster"});
  Give({"adjuster"});
  const auto shown = [this] {
    std::vector<std::string> seen;
    for (const char* thing : {"opener", "amuletvelin", "matches", "hammer"}) {
      const Object sprite = Obj(Name("spr_evacuationcamp_{}", thing));
      if (sprite && sprite.alpha() > 0) seen.emplace_back(thing);
    }
    return seen;
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{"opener"}));
  Play({"use_adjuster"});
  EXPECT_EQ(shown(), (std::vector<std::string>{"amuletvelin", "matches"}));
  Play({"get_matches"});
  MarkDone({"use_amuletvelin", "get_ironkey"});
  Give({"ironkey"});
  Play({"use_ironkey"});
  EXPECT_EQ(shown(), (std::vector<std::string>{"amuletvelin", "hammer"}));
  Resume();
  EXPECT_EQ(shown(), (std::vector<std::string>{"amuletvelin", "hammer"}));
}

// The old lamp, opened at the barrel that its oil comes from, hears what the oil still waits on:
// the bung, and then something to catch the drip in.
TEST_F(EvacuationCampTest, TheLampOpenedAtTheBarrelHearsWhatTheOilWaitsOn) {
  StartAfterVuvidu({"get_oldlamp", "get_lvl3hammer"});
  Give({"lvl3hammer", "oldlamp"});
  OpenZone("abandonedsupply");
  Do("tap inv_oldlamp");
  EXPECT_EQ(level().interface.GetCurrentComplexInv(), "inv_complex_oldlamp");
  EXPECT_EQ(Remark(), "bbt_obj_abandonedsupply_use_lvl3hammer");
  Play({"use_lvl3hammer"});
  Do("tap inv_oldlamp");
  EXPECT_EQ(Remark(), "bbt_obj_abandonedsupply_use_mug");
}

// A load rebuilds the close-ups from their end poses: the iron box's lid stays up and the barrel
// stays uncorked, as play left them.
TEST_F(EvacuationCampTest, ALoadShowsTheIronBoxOpenAndTheBarrelUncorked) {
  StartAfterVuvidu({"get_adjuster", "get_lvl3hammer"});
  Give({"adjuster", "lvl3hammer"});
  const auto lid = [this] {
    const Object cover = Obj("spr_ironbox_cover");
    return std::pair{cover.y(), cover.scale().y};
  };
  Play({"use_adjuster"});
  const auto open = lid();
  EXPECT_LT(open.first, -150);
  Play({"use_lvl3hammer"});
  EXPECT_EQ(Obj("spr_abandonedsupply_cork").alpha(), 0);

  Resume();
  OpenZone("ironbox");
  EXPECT_NEAR(lid().first, open.first, 1);
  EXPECT_NEAR(lid().second, open.second, 0.01);
  Shot("evacuationcamp_ironbox_loaded");
  CloseZone();
  OpenZone("abandonedsupply");
  EXPECT_EQ(Obj("spr_abandonedsupply_cork").alpha(), 0);
}

// The open barrel keeps its hole and its drip once the mug is filled, as the room shows it, also
// after a load.
TEST_F(EvacuationCampTest, TheFilledMugLeavesTheBarrelDripping) {
  StartAfterVuvidu({"get_lvl3hammer", "get_mug"});
  Give({"lvl3hammer", "mug"});
  Play({"use_lvl3hammer", "use_mug"});
  const auto drips = [this] {
    double most = 0;
    for (int frame = 0; frame < 30; ++frame) {
      Wait(1.0 / 60);
      most = std::max(most, Obj("spr_abandonedsupply_drop").alpha());
    }
    return most > 0.5;
  };
  EXPECT_TRUE(drips());
  EXPECT_EQ(Obj("spr_evacuationcamp_oil_2").alpha(), 1);
  Resume();
  OpenZone("abandonedsupply");
  EXPECT_TRUE(drips());
  Shot("evacuationcamp_barrel_dripping");
}

// The second badge opens the box; which one it is decides whether the puzzle part comes alone.
TEST_F(EvacuationCampTest, TheArmySignSecondLeavesThePuzzlePartFree) {
  EXPECT_TRUE(PartAloneAfterBadges("use_eaglelocket", "use_armysign"));
}
TEST_F(EvacuationCampTest, TheEagleLocketSecondLeavesThePuzzlePartToTheLunchBox) {
  EXPECT_FALSE(PartAloneAfterBadges("use_armysign", "use_eaglelocket"));
}

TEST_F(EvacuationCampTest, TheLunchBoxTakesThePuzzlePartWithItAndEmptiesTheZone) {
  StartAfterVuvidu({"get_puzzlepart1", "get_sieve", "use_sieve", "get_seeds", "get_briefcaseamulet",
                    "get_eaglelocket", "get_armysign", "use_armysign", "use_eaglelocket"});
  ASSERT_EQ(TasksLeft(), 2);
  OpenZone("abandonedsupply");
  mixer_.played.clear();
  Click("spr_abandonedsupply_lunchbox");
  Settle();
  EXPECT_TRUE(IsDone("get_puzzlepart2"));
  EXPECT_EQ(TasksLeft(), 0);
  EXPECT_EQ(std::ranges::count_if(mixer_.played,
                                  [](const FakeMixer::Played& sound) {
                                    return sound.id.find("aud_game_take_stuff") !=
                                           std::string::npos;
                                  }),
            1);
  EXPECT_EQ(Held("inv_puzzlepart"), 1);
  for (const auto& [part, shown] : {std::pair{"inv_puzzlepart1", 1},
                                    {"inv_puzzlepart2", 1},
                                    {"inv_puzzlepart3", 0},
                                    {"inv_puzzlepart4", 0}}) {
    EXPECT_EQ(Obj(part).alpha(), shown) << part;
  }
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_evacuationcamp_abandonedsupply"));
  Resume();
  EXPECT_EQ(TasksLeft(), 0);
  EXPECT_EQ(Held("inv_lunchbox"), 1);
  EXPECT_FALSE(Obj("gzz_evacuationcamp_abandonedsupply"));
}

// The zone stays while the sieve still holds its finds, even with the lunch box gone.
TEST_F(EvacuationCampTest, TheLunchBoxFirstLeavesTheZoneForTheSieve) {
  StartAfterVuvidu(
      {"get_eaglelocket", "get_armysign", "use_armysign", "use_eaglelocket", "get_puzzlepart2"});
  Play({"get_lunchbox"});
  EXPECT_TRUE(Obj("gzz_evacuationcamp_abandonedsupply"));
  MarkDone({"get_sieve"});
  Give({"sieve"});
  Play({"use_sieve", "get_briefcaseamulet"});
  EXPECT_FALSE(Obj("gzz_evacuationcamp_abandonedsupply"));
}

TEST_F(EvacuationCampTest, TouchesSayWhatTheyWaitFor) {
  StartAfterVuvidu();
  for (const auto& [zone, place] : {std::pair{"tententrance", "obj_tententrance_use_lvl3knife"},
                                    {"abandonedsupply", "obj_abandonedsupply_use_sieve"},
                                    {"abandonedsupply", "obj_abandonedsupply_use_armysign"},
                                    {"ironbox", "obj_ironbox_use_adjuster"},
                                    {"ironbox", "obj_ironbox_small_door_shut"},
                                    {"lvl3barrier", "obj_lvl3barrier_use_cardkey"}}) {
    SCOPED_TRACE(place);
    if (status().zone != Name("zz_{}", zone)) {
      if (!status().zone.empty()) CloseZone();
      OpenZone(zone);
      Shot(Name("evacuationcamp_{}", zone));
    }
    Click(place);
    EXPECT_TRUE(status().locked);
    Settle();
    EXPECT_EQ(Remark(), Name("bbt_{}", place));
  }
  CloseZone();
  Click("obj_evacuationcamp_use_seeds");
  Settle();
  EXPECT_EQ(Remark(), "bbt_obj_evacuationcamp_use_seeds");
  EXPECT_TRUE(Obj("anm_evacuationcamp_crow").playing());
}

// What lies free from the start is taken by a click, once, and stays taken after a load.
TEST_F(EvacuationCampTest, TheFreeFindsAreTakenOnceEach) {
  StartAfterVuvidu();
  Play({"get_sievebase", "get_puzzlepart1", "get_opener", "get_torngauze"});
  Resume();
  for (const char* item : {"inv_sievebase", "inv_puzzlepart", "inv_opener", "inv_torngauze"}) {
    EXPECT_EQ(Held(item), 1) << item;
  }
  EXPECT_FALSE(Obj("spr_evacuationcamp_sieve"));
  EXPECT_FALSE(Obj("spr_evacuationcamp_gauze"));
  EXPECT_FALSE(Obj("spr_evacuationcamp_opener"));
  EXPECT_FALSE(Obj("spr_evacuationcamp_puzzlepart1"));
}

// On a 4:3 screen everything that the camp offers stays in reach.
TEST_F(EvacuationCampTest, TheCampIsInReachOnANarrowScreen) {
  window_.emplace().pixels = {1024, 768};
  StartAfterVuvidu({"get_sievebase", "get_torngauze", "win_notwaiting", "use_lvl3knife",
                    "get_cardkey", "use_cardkey"});
  Shot("evacuationcamp_narrow");
  for (const char* place : {"gzz_evacuationcamp_abandonedsupply", "gzz_evacuationcamp_ironbox",
                            "obj_evacuationcamp_use_seeds", "grm_evacuationcamp_insidetent",
                            "grm_evacuationcamp_outsideterminal", "spr_bonus_30", "spr_bonus_31"}) {
    EXPECT_TRUE(CanClick(place)) << place;
  }
}

// The iron box, and what lies on and in it, stays clear of the buttons on either screen: every
// point of its picture takes the click for the camp.
class CampScreenTest : public EvacuationCampTest, public testing::WithParamInterface<Vec2> {};

TEST_P(CampScreenTest, TheIronBoxLiesClearOfTheHintButton) {
  screen_size_ = GetParam();
  StartAfterVuvidu();
  Shot(Name("evacuationcamp_{}", screen_size_.x));
  const Object box = Obj("gzz_evacuationcamp_ironbox");
  const Vec2 middle = box.AbsolutePos();
  for (double dx = -70; dx <= 70; dx += 10) {
    for (double dy = -70; dy <= 50; dy += 10) {
      const Vec2 point = middle + Vec2{dx, dy};
      std::string hit = engine().pointer().ObjectAt(point);
      while (!hit.empty() && !hit.starts_with("int_")) hit = Obj(hit).parent();
      EXPECT_EQ(hit, "") << dx << " " << dy;
    }
  }
  EXPECT_TRUE(CanClick("gzz_evacuationcamp_ironbox"));
}

INSTANTIATE_TEST_SUITE_P(Screens, CampScreenTest,
                         testing::Values(Vec2{1366, 768}, Vec2{1024, 768}));

}  // namespace
}  // namespace wh
