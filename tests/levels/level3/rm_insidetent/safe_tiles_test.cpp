#include <string>

#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "levels/level3/rm_insidetent/safe_tiles_rules.h"
#include "levels/level3/tent_test.h"

namespace wh {
namespace {

using level3::SafeTilesRules;

class SafeTilesTest : public TentTest {
 protected:
  // The code is on the door; the lock is shown by a click on it.
  void OpenLock() {
    OpenZone("lvl3safe");
    Do("tap gmg_lvl3safe_safe");
  }
  Vec2 PosOf(int tile) { return Obj(Name("spr_lvl3safe_button_{}", tile)).pos(); }
  double Lamp(int tile) { return Obj(Name("spr_lvl3safe_button_{}_win", tile)).alpha(); }
  SafeTilesRules Board() { return *SafeTilesRules::From(Saved("win_lvl3safe")); }
  int NoSkipCount() { return state().achiev.at("one_mg_without_skip").count; }
};

TEST_F(SafeTilesTest, TheCodeOpensTheLockAndSevenPushesOpenTheSafe) {
  StartAt("use_safecode");
  Give({"safecode"});
  OpenZone("lvl3safe");
  EXPECT_FALSE(CanClick("gmg_lvl3safe_safe"));
  Apply("inv_safecode", "obj_lvl3safe_use_safecode");
  EXPECT_TRUE(IsDone("use_safecode"));
  EXPECT_EQ(Obj("obj_lvl3safe_game").alpha(), 1);
  EXPECT_EQ(Obj("spr_insidetent_code_small").alpha(), 1);
  EXPECT_TRUE(state().played().records["win_lvl3safe"].start);
  const int credited = NoSkipCount();

  // Tile 6 pushes 3 up and 9 down, and both light up.
  mixer_.played.clear();
  Click("spr_lvl3safe_button_6");
  Settle();
  EXPECT_EQ(Obj("obj_lvl3safe_move").alpha(), 1);
  EXPECT_EQ(Obj("spr_lvl3safe_move_1").alpha(), 1);
  EXPECT_EQ(Obj("spr_lvl3safe_move_2").alpha(), 0);
  Click("spr_lvl3safe_button_6");
  EXPECT_EQ(Board().cell(3), (SafeTilesRules::Cell{1, 4}));
  EXPECT_EQ(Plays("aud_mmg_zz_lvl3safe_move"), 1);
  Wait(0.5);
  EXPECT_EQ(Plays("aud_mmg_zz_lvl3safe_right"), 0);
  Wait(0.2);
  EXPECT_EQ(Plays("aud_mmg_zz_lvl3safe_right"), 1);
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_EQ(Lamp(3), 1);
  EXPECT_EQ(Lamp(9), 1);
  EXPECT_EQ(PosOf(3), (Vec2{80, -160}));
  Shot("safe_game_pushed");

  for (const int tile : {2, 7, 4, 1, 4, 5}) PushTile(tile);
  EXPECT_TRUE(IsDone("win_lvl3safe"));
  EXPECT_EQ(state().noskipgames.count("win_lvl3safe"), 1u);
  EXPECT_EQ(NoSkipCount(), credited + 1);
  EXPECT_FALSE(Obj("gmg_lvl3safe_safe"));
  EXPECT_FALSE(Obj("obj_lvl3safe_game"));
  EXPECT_EQ(Obj("spr_insidetent_cover_open").alpha(), 1);
  EXPECT_EQ(Obj("spr_lvl3safe_door_solved").alpha(), 1);
  EXPECT_EQ(status().zone, "zz_lvl3safe");
  EXPECT_TRUE(CanClick("spr_lvl3safe_cardkey"));
  EXPECT_LT(Plays("aud_mmg_zz_lvl3safe_win"), Plays("aud_zz_lvl3safe_open_safe") + 1);
  Shot("safe_game_won");
}

// Left in the middle, the lock keeps its layout and its selection for the next click on it.
TEST_F(SafeTilesTest, TheLockLeftInTheMiddleIsTakenUpAgain) {
  StartAt("win_lvl3safe");
  OpenLock();
  PushTile(6);
  Click("spr_lvl3safe_button_2");
  Settle();
  CloseZone();
  EXPECT_EQ(Obj("obj_lvl3safe_game").alpha(), 0);
  EXPECT_FALSE(CanClick("int_button_reset"));
  OpenZone("lvl3safe");
  EXPECT_EQ(PosOf(3), (Vec2{80, -160}));
  EXPECT_FALSE(CanClick("spr_lvl3safe_button_2"));
  Do("tap gmg_lvl3safe_safe");
  EXPECT_EQ(Obj("obj_lvl3safe_move").alpha(), 1);
  Click("spr_lvl3safe_button_2");
  Settle();
  EXPECT_EQ(Board().cell(1), (SafeTilesRules::Cell{2, 1}));

  // A load keeps the layout but not the selection.
  Click("spr_lvl3safe_button_5");
  Settle();
  Resume();
  OpenLock();
  EXPECT_EQ(Obj("obj_lvl3safe_move").alpha(), 0);
  EXPECT_EQ(PosOf(1), (Vec2{-160, -80}));
}

// With no push left the board blinks and starts again, still unskipped.
TEST_F(SafeTilesTest, ABoardWithNoPushLeftStartsAgainByItself) {
  StartAt("win_lvl3safe");
  OpenLock();
  PushTile(2);
  mixer_.played.clear();
  Click("spr_lvl3safe_button_8");
  Settle();
  Click("spr_lvl3safe_button_8");
  Wait(1.2);
  EXPECT_EQ(Plays("aud_mmg_zz_lvl3safe_reset"), 1);
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_EQ(Board(), SafeTilesRules());
  EXPECT_EQ(PosOf(1), (Vec2{-80, -80}));
  EXPECT_EQ(state().played().records["win_lvl3safe"].skip, false);
}

TEST_F(SafeTilesTest, TheResetUndoesThePushesAndLetsGoOfTheSelection) {
  StartAt("win_lvl3safe");
  OpenLock();
  // Nothing to undo: nothing happens.
  mixer_.played.clear();
  PressReset();
  EXPECT_EQ(Plays("lvl3safe"), 0);

  PushTile(6);
  Click("spr_lvl3safe_button_4");
  Settle();
  PressReset();
  EXPECT_EQ(Board(), SafeTilesRules());
  EXPECT_EQ(PosOf(3), (Vec2{80, -80}));
  EXPECT_EQ(Lamp(3), 0);
  EXPECT_EQ(Obj("obj_lvl3safe_move").alpha(), 0);
  // A selection alone is let go.
  Click("spr_lvl3safe_button_4");
  Settle();
  PressReset();
  EXPECT_EQ(Obj("obj_lvl3safe_move").alpha(), 0);
  // The next click selects afresh.
  Click("spr_lvl3safe_button_4");
  Settle();
  EXPECT_EQ(Plays("aud_mmg_zz_lvl3safe_unclick"), 0);
}

// A click on another tile moves the selection there; a second click on a tile that pushes nothing
// only lets it go, without a sound.
TEST_F(SafeTilesTest, TheSelectionMovesAndATileWithoutArrowsLetsItGo) {
  StartAt("win_lvl3safe");
  OpenLock();
  mixer_.played.clear();
  Click("spr_lvl3safe_button_2");
  Settle();
  EXPECT_EQ(Plays("aud_mmg_zz_lvl3safe_click"), 1);
  Click("spr_lvl3safe_button_1");
  Settle();
  EXPECT_EQ(Plays("aud_mmg_zz_lvl3safe_unclick"), 1);
  EXPECT_EQ(Obj("spr_lvl3safe_button_2_focus").alpha(), 0);
  EXPECT_EQ(Obj("obj_lvl3safe_move").pos(), PosOf(1));
  for (int direction = 1; direction <= 4; ++direction) {
    EXPECT_EQ(Obj(Name("spr_lvl3safe_move_{}", direction)).alpha(), 0) << direction;
  }

  mixer_.played.clear();
  Click("spr_lvl3safe_button_1");
  EXPECT_TRUE(status().locked);
  Wait(0.4);
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Obj("obj_lvl3safe_move").alpha(), 0);
  EXPECT_EQ(Plays("lvl3safe"), 0);
  EXPECT_EQ(Board(), SafeTilesRules());
  // The next click selects afresh.
  Click("spr_lvl3safe_button_1");
  Settle();
  EXPECT_EQ(Plays("aud_mmg_zz_lvl3safe_click"), 1);
}

// The lit tiles stay where they are; the win counts for nothing.
TEST_F(SafeTilesTest, TheSkipLeavesTheLitTilesInPlace) {
  StartAt("win_lvl3safe");
  OpenLock();
  PushTile(6);
  const int credited = NoSkipCount();
  SkipPuzzle();
  EXPECT_TRUE(IsDone("win_lvl3safe"));
  EXPECT_EQ(state().played().records["win_lvl3safe"].skip, true);
  EXPECT_EQ(state().noskipgames.count("win_lvl3safe"), 0u);
  EXPECT_EQ(NoSkipCount(), credited);
  EXPECT_EQ(Saved("win_lvl3safe"), SafeTilesRules::Solved().ToLayout());
}

// A profile counts the lock once, however often the story is played.
TEST_F(SafeTilesTest, ASecondStoryCountsTheLockNoMore) {
  profile_.noskipgames.insert("win_lvl3safe");
  profile_.played().records["win_lvl3safe"].state =
      Layout{{1, 4}, {2, 1}, {2, 3}, {2, 5}, {3, 4}, {4, 1}, {3, 3}, {4, 5}, {5, 4}};
  StartAt("win_lvl3safe");
  OpenLock();
  const int credited = NoSkipCount();
  // Tile 3 pushes tile 7 down from the middle onto the last free ring.
  PushTile(3);
  EXPECT_TRUE(IsDone("win_lvl3safe"));
  EXPECT_EQ(NoSkipCount(), credited);
}

// The opened door keeps its tiles lit, also when the game is loaded again.
TEST_F(SafeTilesTest, TheOpenedDoorShowsTheSolvedTilesAfterALoad) {
  StartAt("get_cardkey");
  OpenZone("lvl3safe");
  EXPECT_EQ(Obj("spr_lvl3safe_door_solved").alpha(), 1);
}

// A saved layout that cannot be is replaced by the start; a sound one stays, however unusual.
class SavedTilesTest : public SafeTilesTest {
 protected:
  void LoadsAs(const Layout& saved, bool kept) {
    profile_.played().records["win_lvl3safe"].state = saved;
    StartAt("win_lvl3safe");
    EXPECT_EQ(Saved("win_lvl3safe"), kept ? saved : SafeTilesRules().ToLayout());
    OpenLock();
    EXPECT_EQ(PosOf(1), kept ? (Vec2{80, -160}) : (Vec2{-80, -80}));
    EXPECT_EQ(Lamp(1), kept ? 1 : 0);
  }
};

TEST_F(SavedTilesTest, FiveTilesOnTheirRingsStay) {
  LoadsAs(Layout{{1, 4}, {2, 1}, {2, 5}, {4, 1}, {4, 5}, {3, 2}, {3, 3}, {1, 2}, {5, 2}}, true);
}
TEST_F(SavedTilesTest, ATileOnACrossedCellGivesTheStart) {
  LoadsAs(Layout{{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}, {4, 2}, {4, 3}, {1, 3}}, false);
}
TEST_F(SavedTilesTest, TwoTilesOnOneCellGiveTheStart) {
  LoadsAs(Layout{{1, 4}, {2, 1}, {2, 5}, {4, 1}, {4, 5}, {1, 1}, {5, 5}, {3, 3}, {1, 1}}, false);
}
TEST_F(SavedTilesTest, AShortListGivesTheStart) { LoadsAs(Layout{{2, 2}, {2, 3}}, false); }

}  // namespace
}  // namespace wh
