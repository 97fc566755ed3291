/*
 * Plays the house of chapter 1 from the nurse's first appearance to the pass that ends the
 * chapter, with the stone head, the thicket, the path and the door puzzle between. Tests skip to
 * an event, start in the room and act through clicks, item uses and timed waits. Videos and
 * dialogues are cut short by Resume in several places, to see that the game wakes up in the state
 * their end would have left. Where one test needs several starting points, the first uses StartIn
 * and later ones StartOverIn.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/services/profiles.h"
#include "levels/level1/level1_test.h"
#include "levels/level1/rm_monsterhouse/house_doors_rules.h"

namespace wh {
namespace {

using level1::HouseDoorsRules;

class MonsterHouseTest : public Level1Test {
 protected:
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_monsterhouse");
  }
  // Waits for the button, clicks it and lets everything come to rest. A test that has to look in
  // while something is still running uses Click or Do instead.
  void Press(std::string_view button) { Do(Name("until {0}\nclick {0}\nsettle", button)); }
  std::string Subtitle() { return Obj("txt_int_blackbartext").text(); }

  void OpenPuzzle() {
    StartAt("win_housedoors");
    GoToPlaceOf("win_housedoors");
  }
  void Turn(int pair, int number) { Press(Name("obj_housedoors_symbol_{}_{}", pair, number)); }
  // Both bounds are included. Each pair is turned with its second symbol first, so the pairs do
  // not depend on the order of the two.
  void FindPairs(int first, int last) {
    for (int pair = first; pair <= last; ++pair) {
      Turn(pair, 2);
      Turn(pair, 1);
    }
  }
  // The alpha must be exactly 1, so a symbol that is still fading in or out counts as shut.
  bool IsOpen(int pair, int number) {
    return Obj(Name("spr_housedoors_symbol_{}_{}_1", pair, number)).alpha() == 1;
  }
};

TEST_F(MonsterHouseTest, TheNurseGuardsTheStoneHeadUntilTheFlashlight) {
  StartAt("opn_monsterhouse");
  Shot("house");
  // The way back to the café is closed on the map from the first visit on.
  EXPECT_TRUE(level().game.map_rooms["rm_cafe"].blocked);
  EXPECT_FALSE(CanClick("gzz_monsterhouse_thicket"));
  Click("512 384");
  Wait(1);
  Shot("house_video");
  Settle();
  Shot("house_nurse");
  EXPECT_FALSE(CanClick("gzz_monsterhouse_stonehead"));

  GoToPlaceOf("get_brokenscissors");
  Shot("house_doors");
  Play({"get_brokenscissors", "get_flowerearring2"});
  Shot("house_thicket");
  EXPECT_TRUE(IsDone("clk_thicketfirst"));
  CloseZone();
  // An item applied to the guarded head must not open its zone either.
  Apply("inv_flowerearring", "gzz_monsterhouse_stonehead");
  EXPECT_EQ(status().zone, "");

  Play({"use_flashlight"});
  Resume();
  EXPECT_TRUE(CanClick("gzz_monsterhouse_stonehead"));
  for (const char* find : {"spr_bonus_9", "spr_bonus_10", "spr_bonus_11", "obj_col_3"}) {
    EXPECT_TRUE(CanClick(find)) << find;
  }
}

// The room's stone head wears the earring that its close-up shows in one ear, save while the
// nurse stands over it, also after a load.
TEST_F(MonsterHouseTest, TheRoomsStoneHeadWearsItsOneEarringSaveWhileTheNurseGuardsIt) {
  const char* mate = "spr_monsterhouse_stonehead_earring_mate";
  StartAt("clk_monsterhousefirst");
  EXPECT_EQ(Obj(mate).alpha(), 1);
  Play({"clk_monsterhousefirst"});
  EXPECT_EQ(Obj(mate).alpha(), 0);
  Resume();
  EXPECT_EQ(Obj(mate).alpha(), 0);
  // Starts afresh from a later event, so the earring is first seen as progress alone sets it and
  // then as the flashlight's use changes it.
  SkipTo("use_flashlight");
  StartOverIn("rm_monsterhouse");
  EXPECT_EQ(Obj(mate).alpha(), 0);
  Play({"use_flashlight"});
  EXPECT_EQ(Obj(mate).alpha(), 1);
  Resume();
  EXPECT_EQ(Obj(mate).alpha(), 1);
}

// The room's thicket shows what its close-up leaves there: the mouse in its hole with the gear
// once the gear falls, and the chameleon once it comes, also after a load.
TEST_F(MonsterHouseTest, TheRoomsThicketShowsWhatItsCloseUpLeavesThere) {
  // One step of the thicket: the event that brings something into view, a later event to load at,
  // and the objects that must be hidden before the first and shown from then on.
  struct Case {
    const char* event;
    const char* later;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"clk_thicketfirst",
       "use_chameleon",
       {"anm_monsterhouse_thicket_mouse_1", "anm_monsterhouse_thicket_mouse_2"}},
      {"use_chameleon", "get_gear3", {"anm_monsterhouse_thicket_chameleon"}},
  };
  bool started = false;
  for (const auto& [event, later, shown] : cases) {
    SkipTo(event);
    // std::exchange returns the old value and stores true, so the first case starts the game and
    // each later one starts it over.
    std::exchange(started, true) ? StartOverIn("rm_monsterhouse") : StartIn("rm_monsterhouse");
    for (const auto& name : shown) EXPECT_EQ(Obj(name).alpha(), 0) << name;
    GoToPlaceOf(event);
    Play({event});
    CloseZone();
    for (const auto& name : shown) EXPECT_EQ(Obj(name).alpha(), 1) << name;
    // The story is set to a later point and loaded there. What is shown now comes from the record,
    // not from the animation that was just played.
    SkipTo(later);
    StartOverIn("rm_monsterhouse");
    for (const auto& name : shown) EXPECT_EQ(Obj(name).alpha(), 1) << name << " after a load";
  }
}

// What a zone holds unseen until a use shows it cannot be taken where it will appear.
TEST_F(MonsterHouseTest, WhatAZoneShowsOnlyAfterAUseCannotBeTakenBefore) {
  // The first use names the zone to open, and all of the uses have to be played before the hidden
  // thing can be clicked. The lamp needs two, one for each petal.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"use_scissors"}, "spr_path_bandages"},
      {{"use_chameleon"}, "spr_thicket_gear3"},
      {{"use_stonepetal", "use_mechanicalpetal"}, "spr_stonehead_lamp"},
  };
  bool started = false;
  for (const auto& [uses, hidden] : cases) {
    SkipTo(uses.front());
    std::exchange(started, true) ? StartOverIn("rm_monsterhouse") : StartIn("rm_monsterhouse");
    GoToPlaceOf(uses.front());
    EXPECT_FALSE(CanClick(hidden)) << hidden;
    Play(uses);
    EXPECT_TRUE(CanClick(hidden)) << hidden;
  }
}

TEST_F(MonsterHouseTest, HalfAnEarringIsAWrongUse) {
  SkipTo("use_flowerearring");
  // The second earring is marked as not found, which leaves the player with half of the pair. The
  // use must fail and keep the item.
  MarkDone({"get_flowerearring2"}, false);
  StartIn("rm_monsterhouse");
  GoToPlaceOf("use_flowerearring");
  Shot("house_stonehead");
  Apply("inv_flowerearring", "obj_stonehead_use_flowerearring");
  EXPECT_TRUE(Holds("inv_flowerearring"));
  EXPECT_FALSE(CanClick("spr_stonehead_grindstone"));
}

TEST_F(MonsterHouseTest, TheEarringPlaysTheFlashbackAndReopensTheHead) {
  StartAt("use_flowerearring");
  Play({"use_flowerearring"});
  Wait(1);
  Shot("house_flashback_1");
  EXPECT_EQ(Subtitle(), "bbt_nurseflashback1_voc_1");
  // The first line is cut off by a click, while the waits further down let the flashback run by
  // itself to its last picture and then to its end.
  Do("click obj_character_dialog_continue\nwait 1");
  Shot("house_flashback_2");
  EXPECT_EQ(Subtitle(), "bbt_nurseflashback1_voc_2");
  Wait(13);
  Shot("house_flashback_3");
  EXPECT_EQ(Obj("obj_monsterhouse_dialog_nurseflashback1_add_sub").alpha(), 1);

  Do("wait 7\nsettle");
  Shot("house_mouth");
  EXPECT_EQ(status().zone, "zz_stonehead");
  EXPECT_FALSE(Obj("spr_stonehead_earring_socket"));
  Resume();
  GoToPlaceOf("get_grindstone");
  // The socket must be gone both right after the flashback and when the head is rebuilt from the
  // record.
  EXPECT_FALSE(Obj("spr_stonehead_earring_socket")) << "after a load";
  Play({"get_grindstone", "get_scissorspart"});
  EXPECT_FALSE(Obj("obj_monsterhouse_dialog_nurseflashback1"));
}

TEST_F(MonsterHouseTest, AFlashbackThatIsDuePlaysOnArrivalAndCanBeSkipped) {
  // No earring is applied here. The flashback is the next event of the story, so entering the room
  // has to start it.
  StartAt("opn_monsterhousefb");
  Press("spr_character_dialog_skip");
  EXPECT_EQ(status().zone, "zz_stonehead");
  Play({"get_grindstone"});
  Resume();
  Play({"get_scissorspart"});
}

TEST_F(MonsterHouseTest, LeavingTheCutPathTakesAllThatLiesThere) {
  StartAt("use_scissors");
  GoToPlaceOf("use_scissors");
  Shot("house_path");
  // A bare press on the spot, before the scissors are used, must not spoil the use that follows.
  Press("obj_path_use_scissors");
  Play({"use_scissors"});
  Shot("house_path_cut");
  // Nothing was picked up by hand, so the bandages and the finger can have come into the inventory
  // through the cutting or the closing alone.
  CloseZone();
  EXPECT_TRUE(Holds("inv_bandages"));
  EXPECT_TRUE(Holds("inv_mechanicalfinger"));
  EXPECT_TRUE(CanClick("grm_monsterhouse_memoryshard"));
}

TEST_F(MonsterHouseTest, TheBigHeadSpeaksEachLineOnceAndOpensForBothEyes) {
  SkipTo("use_blueeye");
  // Takes back the head's first talk so that the press below has a line to trigger. The green eye
  // then brings the second, and the third must still be open.
  MarkDone({"clk_monsterheadtalks1"}, false);
  StartIn("rm_monsterhouse");
  Press("obj_monsterhouse_big_head");
  Play({"use_greeneye"});
  EXPECT_TRUE(IsDone("clk_monsterheadtalks2"));
  EXPECT_FALSE(IsDone("clk_monsterheadtalks3"));
  Resume();
  // One eye is not enough for the cave, and a load in between must not change that.
  EXPECT_FALSE(CanClick("gho_monsterhouse_incave"));
  Play({"use_blueeye"});
  Wait(1);
  Shot("house_cave");
  EXPECT_TRUE(IsDone("use_greeblueneye"));
  Resume();
  EXPECT_TRUE(CanClick("gho_monsterhouse_incave"));
  EXPECT_EQ(Obj("gho_monsterhouse_incave").picture(), "assets/levels/common/fx/ho_effect");
}

TEST_F(MonsterHouseTest, TheChameleonFetchesTheGear) {
  StartAt("use_chameleon");
  Play({"use_chameleon"});
  Shot("house_chameleon");
  Resume();
  Play({"get_gear3"});
  EXPECT_FALSE(Obj("gzz_monsterhouse_thicket"));
}

TEST_F(MonsterHouseTest, TheSecondPetalOpensTheFlower) {
  StartAt("use_stonepetal");
  // The mechanical petal goes in first here; the test of hidden things plays the two petals the
  // other way round. The flower has to open with the second in either order.
  Play({"use_mechanicalpetal"});
  EXPECT_FALSE(CanClick("spr_stonehead_lamp"));
  Play({"use_stonepetal"});
  Shot("house_flower");
  Resume();
  Play({"get_signetring4", "get_lamp"});
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(CanClick("gzz_monsterhouse_stonehead"));
}

TEST_F(MonsterHouseTest, TheDoorsAreSolvedByPairsAndThenEyes) {
  StartAt("use_moneysymbol");
  Play({"use_timesymbol", "use_distancesymbol"});
  EXPECT_FALSE(CanClick("obj_housedoors_symbol_1_1"));
  Play({"use_moneysymbol"});
  // Two symbols of different pairs do not match, so both have to be shut again once things have
  // settled.
  Turn(1, 1);
  Turn(2, 1);
  EXPECT_FALSE(IsOpen(1, 1) || IsOpen(2, 1));
  FindPairs(1, 2);
  // Leaves one symbol open without its mate. After the load the found pairs are still open, but
  // this single one is shut: half a pair is not kept.
  Turn(3, 1);
  Shot("house_pairs");

  Resume();
  GoToPlaceOf("win_housedoors");
  EXPECT_TRUE(IsOpen(2, 2));
  // The eyes take no clicks until all five pairs are found.
  EXPECT_FALSE(IsOpen(3, 1) || CanClick("anm_housedoors_eye_1"));
  FindPairs(3, 5);
  Shot("house_eyes");
  for (const int eye : {1, 1, 2, 3, 3}) Press(Name("anm_housedoors_eye_{}", eye));
  Shot("house_open");
  EXPECT_TRUE(state().noskipgames.contains("win_housedoors"));
  EXPECT_TRUE(CanClick("obj_monsterhouse_clk_torresmonster_2"));
}

// The win is marked before the nurse's change: a game closed during its video finds the doors gone
// and Torres waiting, as the end of the video leaves them.
TEST_F(MonsterHouseTest, AGameClosedDuringTheDoorsVideoFindsTheHouseOpen) {
  OpenPuzzle();
  FindPairs(1, 5);
  for (const int eye : {1, 1, 2, 3}) Press(Name("anm_housedoors_eye_{}", eye));
  // Click and not Press for the winning move, because Press would settle and run through the video
  // that the test wants to interrupt.
  Click("anm_housedoors_eye_3");
  // Goes forward one frame of a sixtieth of a second at a time, for 20 seconds or 1200 frames at
  // most, and stops at the frame that marks the win.
  for (int frame = 0; frame < 60 * 20 && !IsDone("win_housedoors"); ++frame) Wait(1.0 / 60);
  ASSERT_TRUE(IsDone("win_housedoors"));
  Wait(2);
  // Proves that the video is still running, so that the load below really cuts it short.
  ASSERT_TRUE(status().busy);
  Resume();
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_monsterhouse_housedoors"));
  EXPECT_EQ(Obj("anm_monsterhouse_mindy_2").alpha(), 1);
  EXPECT_TRUE(CanClick("obj_monsterhouse_clk_torresmonster_2"));
}

TEST_F(MonsterHouseTest, TheDoorsResetFromTheSecondStageAndSkip) {
  OpenPuzzle();
  FindPairs(1, 5);
  Press("anm_housedoors_eye_1");
  PressReset();
  // The whole layout is compared with a new one, so the pairs, the eyes and the stage must all
  // have gone back, though the reset was pressed in the second stage.
  EXPECT_EQ(state().played().records["win_housedoors"].state, HouseDoorsRules().ToLayout());
  EXPECT_FALSE(IsOpen(5, 1) || CanClick("anm_housedoors_eye_1"));
  EXPECT_EQ(Obj("anm_housedoors_mirror").alpha(), 1);

  // One symbol is left open, so the skip has to cope with a turn that was begun.
  Turn(4, 1);
  SkipPuzzle();
  EXPECT_TRUE(CanClick("obj_monsterhouse_clk_torresmonster_2"));
  EXPECT_FALSE(state().noskipgames.contains("win_housedoors"));
}

TEST(HouseDoorsRulesTest, AMalformedLayoutIsRefused) {
  EXPECT_TRUE(HouseDoorsRules::From(HouseDoorsRules::Solved().ToLayout())->IsSolved());
  // Here there are two pairs instead of five. The next layout has eyes at 0 and 4, which lie off
  // their range, and the last one lacks the stage.
  EXPECT_FALSE(HouseDoorsRules::From(Layout{{1, 1}, {1, 1, 2}, 1}));
  EXPECT_FALSE(HouseDoorsRules::From(Layout{{1, 1, 1, 1, 1}, {0, 1, 4}, 2}));
  // The stage follows from the pairs found.
  EXPECT_FALSE(HouseDoorsRules::From(Layout{{1, 1, 1, 1, 1}, {1, 1, 2}, 1}));
  EXPECT_FALSE(HouseDoorsRules::From(Layout{{0, 0, 0, 0, 0}, {1, 1, 2}}));
}

TEST_F(MonsterHouseTest, TakingThePassEndsTheChapterAndTheLastVisitIsStored) {
  // Left from an earlier run of chapter 2, which the new one must not inherit.
  MarkDone({"clk_nearbridgefirst", "get_carkey"});
  StartAt("clk_torresmonster");
  Play({"clk_torresmonster"});
  // The dialogue reaches its second phrase without a click.
  Wait(8);
  EXPECT_EQ(Subtitle(), "bbt_dlg_torres1_phrase_2");
  Press("spr_character_dialog_skip");
  Shot("house_pass");
  Click("spr_monsterhouse_torrespass");
  Wait(5);
  Shot("house_outro");
  Do("wait 8\nsettle");

  // Chapter 2 begins afresh at the bridge, with its opening.
  EXPECT_EQ(status().level, "level2");
  EXPECT_EQ(status().room, "rm_nearbridge");
  // Reads the profile back from its stored JSON instead of the live state, so it proves that the
  // last visit was written out before chapter 2 took over.
  SavedState stored = SavedStateFromJson(engine().profiles().Load().json).value();
  EXPECT_TRUE(stored.played().records["get_torrespass"].done);
  EXPECT_TRUE(IsDone("beg_level2"));
  EXPECT_FALSE(IsDone("clk_nearbridgefirst"));
  EXPECT_FALSE(IsDone("get_carkey"));
  EXPECT_EQ(stored.played().common.chapter, "level2");
  EXPECT_EQ(stored.played().common.currentroom, "rm_nearbridge");
}

TEST_F(MonsterHouseTest, TorresTalksToTheEndAndWaitsWithHerPassThroughAVisitElsewhere) {
  StartAt("clk_torresmonster");
  Play({"clk_torresmonster"});
  // At 31 seconds the last phrase is still on and the map is shut off; at 34 the remark after the
  // dialogue has come, and the map can be used.
  Wait(31);
  EXPECT_EQ(Subtitle(), "bbt_dlg_torres1_phrase_4");
  EXPECT_FALSE(CanClick("int_button_map"));
  Wait(3);
  EXPECT_EQ(Subtitle(), "bbt_monsterhouse_after_dialog");

  // Leaves by the map and returns through the other room's gate, so the house is built anew with
  // the talk over and the pass not yet taken.
  Press("int_button_map");
  Press("spr_int_map_rm_memoryshard");
  Press("grm_memoryshard_monsterhouse");
  EXPECT_TRUE(CanClick("spr_monsterhouse_torrespass"));
}

TEST_F(MonsterHouseTest, AnEndingCutShortGoesOnFromWhereItWas) {
  StartAt("get_torrespass");
  Do("click spr_monsterhouse_torrespass\nwait 3");
  // The ending must not have reached the next chapter yet, or the load would interrupt nothing.
  ASSERT_EQ(status().level, "level1");
  Resume();
  EXPECT_NE(status().level, "level1");
}

}  // namespace
}  // namespace wh
