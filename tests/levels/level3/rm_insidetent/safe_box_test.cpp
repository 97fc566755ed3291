/*
 * Plays the picture puzzle inside a running level and compares three views of it: the saved
 * layout, the positions of the pieces on screen and the progress of the story. Each test starts at
 * the puzzle's step and opens the lid before it presses anything. Wins are told apart by skip and
 * by profile, since only an unskipped win that the profile has not yet listed raises the
 * achievement count.
 */
#include <string>

#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "levels/level3/rm_insidetent/safe_box_rules.h"
#include "levels/level3/tent_test.h"

namespace wh {
namespace {

using level3::SafeBoxRules;

class SafeBoxTest : public TentTest {
 protected:
  // The parts are on the lid; the picture is shown by a click on it.
  void OpenLid() {
    OpenZone("lvl3safe2");
    Do("tap gmg_lvl3safe2_box");
  }
  // Takes the number of a piece, not of a slot, so a test must first know which piece lies in the
  // slot it asks about.
  Vec2 PosOf(int piece) { return Obj(Name("spr_lvl3safe2_puzzle_{}", piece)).pos(); }
  int NoSkipCount() { return state().achiev.at("one_mg_without_skip").count; }
};

TEST_F(SafeBoxTest, NinePressesPutThePictureRightAndOpenTheBox) {
  StartAt("win_lvl3safe2");
  OpenLid();
  Shot("box_game");
  const int credited = NoSkipCount();
  PressButton(1);
  EXPECT_EQ(Saved("win_lvl3safe2"), (Layout{9, 4, 6, 3, 8, 7, 2, 5, 1}));
  // Piece 9 now lies top left.
  EXPECT_EQ(PosOf(9), (Vec2{-165, -165}));
  // With the press above this makes four turns of one quarter, which brings the start back, so the
  // nine-press solution below can begin from it.
  for (int press = 0; press < 3; ++press) PressButton(1);
  EXPECT_EQ(Saved("win_lvl3safe2"), SafeBoxRules().ToLayout());

  mixer_.played.clear();
  // These are the first eight presses of the solution; the box must stay shut until the ninth.
  for (const int button : {2, 3, 2, 3, 1, 4, 4, 1}) PressButton(button);
  EXPECT_FALSE(IsDone("win_lvl3safe2"));
  EXPECT_EQ(Plays("aud_mmg_zz_lvl3safe_click_"), 8);
  PressButton(1);
  EXPECT_TRUE(IsDone("win_lvl3safe2"));
  EXPECT_EQ(Plays("aud_zz_lvl3safe_open_after_mmg_box_inside"), 1);
  EXPECT_EQ(state().noskipgames.count("win_lvl3safe2"), 1u);
  EXPECT_EQ(NoSkipCount(), credited + 1);
  EXPECT_FALSE(Obj("gmg_lvl3safe2_box"));
  EXPECT_FALSE(Obj("obj_lvl3safe2_game"));
  EXPECT_FALSE(Obj("spr_insidetent_cover_box"));
  EXPECT_TRUE(CanClick("spr_lvl3safe_zorvelinkey"));
  EXPECT_TRUE(CanClick("spr_lvl3safe_labsign2"));
  Shot("box_game_won");
}

// With every piece at its start there is nothing to reset; left in the middle, the picture waits.
TEST_F(SafeBoxTest, TheResetAndTheLeavingKeepToTheLayout) {
  StartAt("win_lvl3safe2");
  OpenLid();
  mixer_.played.clear();
  PressReset();
  EXPECT_EQ(Plays("lvl3safe"), 0);
  PressButton(4);
  PressButton(2);
  const Layout pressed = Saved("win_lvl3safe2");
  CloseZone();
  EXPECT_EQ(Obj("obj_lvl3safe2_game").alpha(), 0);
  EXPECT_FALSE(CanClick("int_button_reset"));
  Resume();
  EXPECT_EQ(Saved("win_lvl3safe2"), pressed);
  OpenLid();
  // The expected piece is read from the saved layout, so this checks that the picture drawn after
  // the load agrees with the record.
  EXPECT_EQ(PosOf(SafeBoxRules::From(pressed)->piece(1)), (Vec2{-165, -165}));
  PressReset();
  EXPECT_EQ(Saved("win_lvl3safe2"), SafeBoxRules().ToLayout());
  EXPECT_EQ(PosOf(4), (Vec2{-165, -165}));
  EXPECT_EQ(state().played().records["win_lvl3safe2"].skip, false);
}

TEST_F(SafeBoxTest, TheSkipOpensTheBoxForNothing) {
  StartAt("win_lvl3safe2");
  OpenLid();
  const int credited = NoSkipCount();
  SkipPuzzle();
  EXPECT_TRUE(IsDone("win_lvl3safe2"));
  EXPECT_EQ(state().played().records["win_lvl3safe2"].skip, true);
  EXPECT_EQ(state().noskipgames.count("win_lvl3safe2"), 0u);
  EXPECT_EQ(NoSkipCount(), credited);
}

TEST_F(SafeBoxTest, ASecondStoryCountsTheBoxNoMore) {
  profile_.noskipgames.insert("win_lvl3safe2");
  // One press from solved: button 1 brings 1 from slot 4 to slot 1, 2 to slot 2, 5 to slot 5 and 4
  // to slot 4.
  profile_.played().records["win_lvl3safe2"].state = Layout{2, 5, 3, 1, 4, 6, 7, 8, 9};
  StartAt("win_lvl3safe2");
  OpenLid();
  const int credited = NoSkipCount();
  PressButton(1);
  EXPECT_TRUE(IsDone("win_lvl3safe2"));
  EXPECT_EQ(NoSkipCount(), credited);
}

class SavedBoxTest : public SafeBoxTest {
 protected:
  // The record must be written before StartAt, which loads it. The top left piece tells the
  // outcomes apart: 4 for the start, 2 for a kept layout, so a layout passed with kept set must
  // begin with 2.
  void LoadsAs(const Layout& saved, bool kept) {
    profile_.played().records["win_lvl3safe2"].state = saved;
    StartAt("win_lvl3safe2");
    EXPECT_EQ(Saved("win_lvl3safe2"), kept ? saved : SafeBoxRules().ToLayout());
    OpenLid();
    EXPECT_EQ(PosOf(kept ? 2 : 4), (Vec2{-165, -165}));
  }
};

TEST_F(SavedBoxTest, AnUnreachablePictureStays) {
  LoadsAs(Layout{2, 1, 3, 4, 5, 6, 7, 8, 9}, true);
}
TEST_F(SavedBoxTest, APieceTwiceGivesTheStart) {
  LoadsAs(Layout{2, 2, 3, 4, 5, 6, 7, 8, 9}, false);
}
TEST_F(SavedBoxTest, APieceOutOfRangeGivesTheStart) {
  LoadsAs(Layout{12, 1, 3, 4, 5, 6, 7, 8, 9}, false);
}

}  // namespace
}  // namespace wh
