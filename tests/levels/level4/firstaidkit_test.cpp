#include <algorithm>
#include <string>
#include <vector>

#include "game/core/rooms.h"
#include "game/interface/interface.h"
#include "levels/level4/items/firstaidkit_rules.h"
#include "levels/level4/street_stand_in.h"

namespace wh {
namespace {

using Rules = level4::FirstAidKitRules;

constexpr char kReset[] = "obj_int_button_reset";
constexpr char kContents[][12] = {"peroxide", "cotton", "lvl4bandage"};

// The fewest straight slides from the start to the cross: {from, to}.
constexpr int kSolution[][2] = {{2, 1}, {6, 9}, {5, 6}, {4, 5}, {1, 4}, {5, 2}, {8, 5}, {9, 8}};

class Level4KitTest : public StreetStandInTest {
 protected:
  // The kit and the button held, the pocket shut.
  void StartWithKit(const std::vector<std::string>& also_done = {}) {
    SkipTo("clk_openpocket");
    MarkDone({"get_lvl4button"});
    MarkDone(also_done);
    StartIn("rm_lvl4street");
  }
  // The lock in play, by the pocket and the button.
  void StartWithLock() {
    StartWithKit();
    Play({"clk_openpocket", "use_lvl4button"});
  }
  Vec2 SlotOnField(int slot) {
    const Vec2 origin = Obj("inv_complex_firstaidkit").AbsolutePos();
    const Vec2 centre = Rules::Centre(slot);
    return {origin.x + centre.x, origin.y + centre.y};
  }
  // Presses the part in the first slot and carries it in small steps through the centres of the
  // others, then lets go and does `after`.
  void SlideThrough(const std::vector<int>& slots, const std::string& after = "settle") {
    Vec2 a = SlotOnField(slots.front());
    std::string moves = Name("move {} {}\npress\n", a.x, a.y);
    for (size_t leg = 1; leg < slots.size(); ++leg) {
      const Vec2 b = SlotOnField(slots[leg]);
      for (int step = 1; step <= 12; ++step) {
        const double t = step / 12.0;
        moves += Name("move {} {}\nwait 0.02\n", a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
      }
      a = b;
    }
    Do(moves + "release\n" + after);
  }
  void Slide(int from, int to) { SlideThrough({from, to}); }
  double Glow(int part) { return Obj(Name("spr_complex_firstaidkit_mmg_part_{}", part)).color().b; }
  int SoundsOf(std::string_view file) const {
    return std::ranges::count_if(mixer_.played,
                                 [&](const auto& sound) { return sound.id.ends_with(file); });
  }
  Layout Saved() { return state().played().records["win_firstaidkit"].state; }
  static std::string Content(const char* content) {
    return Name("spr_complex_firstaidkit_{}", content);
  }
  Vec2 PartAt(int part) { return Obj(Name("obj_complex_firstaidkit_mmg_part_{}", part)).pos(); }
  int TakeSounds() const {
    return std::ranges::count_if(mixer_.played, [](const auto& sound) {
      return sound.id.find("aud_game_take_stuff") != std::string::npos;
    });
  }
  void ExpectEmptied() {
    for (const char* content : kContents) EXPECT_TRUE(Holds(Name("inv_{}", content)));
    EXPECT_FALSE(Holds("inv_firstaidkit"));
    EXPECT_EQ(OpenItem(), "");
  }
};

// The socket has no input until the pocket is open, and a close-up's drop test is geometry
// alone: the button's own handler refuses it, and says what must give first.
TEST_F(Level4KitTest, TheButtonIsRefusedUntilThePocketIsOpen) {
  StartWithKit();
  EXPECT_TRUE(IsLit("firstaidkit"));
  GoToPlaceOf("use_lvl4button");
  Shot("firstaidkit_shut");
  Apply("inv_lvl4button", "obj_complex_firstaidkit_use_lvl4button");
  Wait(0.5);
  EXPECT_EQ(Caption(), "bbt_complex_firstaidkit_button_early");
  EXPECT_TRUE(Holds("inv_lvl4button"));
  EXPECT_FALSE(IsDone("use_lvl4button"));

  Do("wait 1");
  Play({"clk_openpocket"});
  // The button is still held, so the star stays lit.
  EXPECT_TRUE(IsLit("firstaidkit"));
  EXPECT_TRUE(CanClick("obj_complex_firstaidkit_scalpel_get"));
  Shot("firstaidkit_pocket_open");
  Play({"use_lvl4button"});
  Shot("firstaidkit_lock");
  EXPECT_FALSE(Holds("inv_lvl4button"));
  EXPECT_TRUE(CanClick(kReset));
  EXPECT_TRUE(state().played().records["win_firstaidkit"].start);
  EXPECT_EQ(Saved(), Rules().ToLayout());
  EXPECT_EQ(PartAt(1), Rules::Centre(2));
}

// The strap that the refusal speaks of holds the clasp until the pocket opens, and stays gone
// when the pocket shuts on the taken scalpel and after a load.
TEST_F(Level4KitTest, TheStrapRoundTheClaspGoesWithThePocket) {
  constexpr char kStrap[] = "spr_firstaidkit_bag_strap";
  StartWithKit();
  GoToPlaceOf("use_lvl4button");
  ASSERT_TRUE(Obj(kStrap));
  EXPECT_EQ(Obj(kStrap).alpha(), 1);
  Play({"clk_openpocket"});
  EXPECT_EQ(Obj(kStrap).alpha(), 0);
  Play({"get_scalpel"});
  EXPECT_EQ(Obj(kStrap).alpha(), 0);
  Resume();
  GoToPlaceOf("use_lvl4button");
  EXPECT_EQ(Obj(kStrap).alpha(), 0);
}

// The kit stands in the middle of its cloth, steps aside for the lock while the lock is in play,
// clear of it, and comes back to the middle once the bag is open; a load puts it where it was.
TEST_F(Level4KitTest, TheKitStandsInTheMiddleButWhileTheLockIsBesideIt) {
  constexpr double kBagHalfWidth = 135;
  constexpr double kLockPlateLeft = 5;
  const auto bag_x = [this] {
    return Obj("spr_firstaidkit_bag_body").AbsolutePos().x -
           Obj("inv_complex_firstaidkit").AbsolutePos().x;
  };
  StartWithKit();
  GoToPlaceOf("use_lvl4button");
  EXPECT_NEAR(bag_x(), 0, 1);
  Play({"clk_openpocket", "use_lvl4button"});
  EXPECT_LE(bag_x() + kBagHalfWidth, kLockPlateLeft);
  Resume();
  GoToPlaceOf("win_firstaidkit");
  EXPECT_LE(bag_x() + kBagHalfWidth, kLockPlateLeft);
  for (const auto& [from, to] : kSolution) Slide(from, to);
  ASSERT_TRUE(IsDone("win_firstaidkit"));
  EXPECT_NEAR(bag_x(), 0, 1);
  Resume();
  GoToPlaceOf("get_cotton");
  EXPECT_NEAR(bag_x(), 0, 1);
}

// Closing with the scalpel in the open pocket hands it over; so does its click, which shuts the
// pocket again.
TEST_F(Level4KitTest, TheScalpelLeavesTheKitByItsClickOrByClosing) {
  for (const bool by_click : {true, false}) {
    SCOPED_TRACE(by_click ? "click" : "closing");
    if (by_click) {
      StartWithKit();
    } else {
      StartOverIn("rm_lvl4street");
    }
    Play({"clk_openpocket"});
    mixer_.played.clear();
    if (by_click) {
      Play({"get_scalpel"});
      EXPECT_EQ(OpenItem(), "inv_complex_firstaidkit");
    } else {
      CloseItem();
    }
    EXPECT_EQ(TakeSounds(), 1);
    EXPECT_TRUE(Holds("inv_scalpel"));
    EXPECT_TRUE(Holds("inv_firstaidkit"));
    EXPECT_FALSE(status().locked);
    GoToPlaceOf("use_lvl4button");
    EXPECT_EQ(Obj("anm_firstaidkit_bag").clip(), "func_bag_click");
    EXPECT_FALSE(Obj("obj_complex_firstaidkit_scalpel_get"));
    CloseItem();
  }
}

// The fewest slides solve it; the bag opens, and the three contents come out one by one.
TEST_F(Level4KitTest, SlidingThePartsIntoTheCrossOpensTheBag) {
  StartWithLock();
  for (const auto& [from, to] : kSolution) Slide(from, to);
  EXPECT_TRUE(IsDone("win_firstaidkit"));
  Shot("firstaidkit_open");
  EXPECT_EQ(Saved(), Rules::Solved().ToLayout());
  EXPECT_TRUE(state().noskipgames.contains("win_firstaidkit"));
  EXPECT_FALSE(state().playedgames.contains("win_firstaidkit"));
  EXPECT_FALSE(CanClick(kReset));
  EXPECT_FALSE(Obj("obj_complex_firstaidkit_mmg"));
  EXPECT_FALSE(status().locked);

  for (const char* content : kContents) Play({Name("get_{}", content)});
  ExpectEmptied();
  Resume();
  ExpectEmptied();
}

// The cross flashes for 1.5 s and the lock fades in 0.5 s before the bag opens; until the bag is
// open the input stays locked and the win is not yet counted.
TEST_F(Level4KitTest, TheWinFlashesTheCrossThenFadesTheLockThenOpensTheBag) {
  StartWithLock();
  for (size_t move = 0; move + 1 < std::size(kSolution); ++move) {
    Slide(kSolution[move][0], kSolution[move][1]);
  }
  EXPECT_FALSE(IsDone("win_firstaidkit"));
  mixer_.played.clear();
  const auto& [from, to] = kSolution[std::size(kSolution) - 1];
  // 0.2 s of slide, then half a second into the flash: the blue is out.
  SlideThrough({from, to}, "wait 0.7");
  EXPECT_EQ(SoundsOf("aud_inv_mmg_bar_red_win"), 1);
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(CanClick(kReset));
  EXPECT_EQ(Obj("anm_firstaidkit_bag").clip(), "func_bag_open");
  EXPECT_FALSE(Obj("anm_firstaidkit_bag").playing());
  for (int part = 1; part <= Rules::kParts; ++part) EXPECT_LT(Glow(part), 0.3) << part;
  // Near the end of the flash the lock still stands whole.
  Do("wait 0.8");
  EXPECT_GT(Glow(1), 0.9);
  EXPECT_EQ(Obj("obj_complex_firstaidkit_mmg").alpha(), 1);
  EXPECT_EQ(SoundsOf("aud_inv_mmg_bar_red_win_open"), 0);
  // Halfway through its fade.
  Do("wait 0.45");
  EXPECT_GT(Obj("obj_complex_firstaidkit_mmg").alpha(), 0.1);
  EXPECT_LT(Obj("obj_complex_firstaidkit_mmg").alpha(), 0.9);
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(IsDone("win_firstaidkit"));
  Do("wait 0.3");
  EXPECT_EQ(SoundsOf("aud_inv_mmg_bar_red_win_open"), 1);
  EXPECT_TRUE(Obj("anm_firstaidkit_bag").playing());
  EXPECT_EQ(Obj("spr_complex_firstaidkit_cotton").alpha(), 1);
  EXPECT_FALSE(CanClick("spr_complex_firstaidkit_cotton"));
  EXPECT_TRUE(status().locked);
  Do("settle");
  EXPECT_TRUE(IsDone("win_firstaidkit"));
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(CanClick("spr_complex_firstaidkit_cotton"));
}

// Until the button is in, the lock lies hidden beside the bag and its parts cannot be taken.
TEST_F(Level4KitTest, TheLocksPartsWaitForTheButton) {
  StartWithKit();
  Play({"clk_openpocket"});
  mixer_.played.clear();
  Slide(2, 1);
  EXPECT_EQ(SoundsOf("aud_inv_mmg_bar_red_take"), 0);
  EXPECT_EQ(PartAt(1), Rules::Centre(2));
  EXPECT_EQ(Saved(), Rules().ToLayout());
  EXPECT_FALSE(status().locked);
}

// A part glows under the pointer and dims again when it leaves.
TEST_F(Level4KitTest, APartGlowsUnderThePointer) {
  StartWithLock();
  const Vec2 on = SlotOnField(2), off = SlotOnField(1);
  Do(Name("move {} {}\nwait 1.2", on.x, on.y));
  EXPECT_GT(Glow(1), 0.9);
  EXPECT_LT(Glow(4), 0.1);
  Do(Name("move {} {}\nwait 1.2", off.x, off.y));
  EXPECT_LT(Glow(1), 0.1);
}

// A part that is let go as soon as it is taken stays in its slot, and does not fly in from the
// close-up's corner.
TEST_F(Level4KitTest, AClickOnAPartLeavesItInItsSlot) {
  StartWithLock();
  const Vec2 at = SlotOnField(2);
  Do(Name("click {} {}\nwait 0.1", at.x, at.y));
  EXPECT_NEAR(PartAt(1).x, Rules::Centre(2).x, 0.5);
  EXPECT_NEAR(PartAt(1).y, Rules::Centre(2).y, 0.5);
  Do("settle");
  EXPECT_EQ(Saved(), Rules().ToLayout());
  EXPECT_FALSE(status().locked);
}

// A part moves only along a free line: the boxed-in middle one stays, and a part stops at the
// slot before another.
TEST_F(Level4KitTest, APartNeverPassesAnother) {
  StartWithLock();
  Slide(5, 2);
  Slide(2, 8);
  EXPECT_EQ(Saved(), Rules().ToLayout());
  Slide(2, 3);
  EXPECT_EQ(Saved(), Layout(std::vector<int>{0, 0, 1, 4, 3, 5, 0, 2, 0}));
}

// At the centre of an empty slot the part may turn onto the other line, where the pointer leads.
TEST_F(Level4KitTest, APartTurnsAtTheSlotItReaches) {
  SkipTo("clk_openpocket");
  MarkDone({"get_lvl4button", "clk_openpocket", "use_lvl4button"});
  profile_.played().records["win_firstaidkit"].state =
      Layout(std::vector<int>{1, 0, 2, 3, 0, 4, 5, 0, 0});
  StartIn("rm_lvl4street");
  GoToPlaceOf("win_firstaidkit");
  SlideThrough({1, 2, 5});
  EXPECT_EQ(Saved(), Layout(std::vector<int>{0, 0, 2, 3, 1, 4, 5, 0, 0}));
  EXPECT_EQ(PartAt(1), Rules::Centre(5));
}

// The parts are dragged in the kit, so a phone's own drag is off while it is open, and on again
// when it closes on the lock in play or when the lock is won.
TEST_F(Level4KitTest, ThePhoneDragIsOffInTheKit) {
  StartWithKit();
  log_.clear();
  GoToPlaceOf("clk_openpocket");
  EXPECT_TRUE(Logged("phone: drag mode off"));
  Play({"clk_openpocket"});
  log_.clear();
  Play({"use_lvl4button"});
  EXPECT_TRUE(Logged("phone: drag mode off"));
  log_.clear();
  CloseItem();
  EXPECT_TRUE(Logged("phone: drag mode on"));
  GoToPlaceOf("win_firstaidkit");
  log_.clear();
  SkipPuzzle();
  EXPECT_TRUE(Logged("phone: drag mode on"));
}

// A click on the kit says what it lacks; with the scalpel in the open pocket it only says so.
TEST_F(Level4KitTest, TheKitAsksForItsButton) {
  StartWithKit();
  GoToPlaceOf("clk_openpocket");
  for (const bool pocket_open : {false, true}) {
    SCOPED_TRACE(pocket_open);
    if (pocket_open) Play({"clk_openpocket"});
    mixer_.played.clear();
    Do("click obj_complex_firstaidkit_bag\nwait 0.1");
    EXPECT_EQ(Caption(), "bbt_obj_complex_firstaidkit_use_lvl4button");
    EXPECT_EQ(Obj("anm_firstaidkit_bag").playing(), !pocket_open);
    Do("settle");
    EXPECT_FALSE(status().locked);
    EXPECT_EQ(Obj("anm_firstaidkit_bag").clip(),
              pocket_open ? "func_pocket_open" : "func_bag_click");
  }
}

TEST_F(Level4KitTest, ALoadKeepsTheLayoutAndTheSkipCharge) {
  StartWithLock();
  Slide(2, 1);
  Slide(6, 9);
  Do("wait 20");
  // Closing puts the buttons away until the next opening, and keeps the charge.
  CloseItem();
  EXPECT_FALSE(CanClick(kReset));
  const double charge = state().played().records["win_firstaidkit"].skiptimer.value_or(1);
  EXPECT_LT(charge, 0.9);
  const Layout moved = Saved();
  Resume();
  EXPECT_EQ(Saved(), moved);
  GoToPlaceOf("win_firstaidkit");
  EXPECT_EQ(PartAt(5), Rules::Centre(9));
  EXPECT_EQ(PartAt(1), Rules::Centre(1));
  EXPECT_TRUE(CanClick(kReset));
  EXPECT_NEAR(level().interface.ButtonSkipGetTime(), charge, 0.05);
}

// A layout that is not a permutation of the parts gives the start; a solved one wins at opening.
TEST_F(Level4KitTest, ASavedLayoutIsCheckedAtOpening) {
  const struct {
    std::vector<int> saved;
    bool wins;
  } cases[] = {{{0, 1, 1, 4, 3, 5, 0, 2, 0}, false}, {{0, 4, 0, 1, 2, 3, 0, 5, 0}, true}};
  for (const auto& [saved, wins] : cases) {
    SCOPED_TRACE(wins);
    SkipTo("clk_openpocket");
    MarkDone({"get_lvl4button", "clk_openpocket", "use_lvl4button"});
    profile_.played().records["win_firstaidkit"].state = Layout(saved);
    if (wins) {
      StartOverIn("rm_lvl4street");
    } else {
      StartIn("rm_lvl4street");
    }
    GoToPlaceOf("win_firstaidkit");
    Do("wait 4\nsettle");
    EXPECT_EQ(IsDone("win_firstaidkit"), wins);
    if (!wins) {
      EXPECT_EQ(Saved(), Rules().ToLayout());
    }
    CloseItem();
  }
}

TEST_F(Level4KitTest, ResetReturnsTheMovedPartsAndSkipOpensWithoutCredit) {
  StartWithLock();
  Slide(2, 1);
  PressReset();
  EXPECT_EQ(Saved(), Rules().ToLayout());
  EXPECT_EQ(PartAt(1), Rules::Centre(2));
  EXPECT_EQ(Obj("obj_complex_firstaidkit_mmg_part_1").alpha(), 1);
  EXPECT_FALSE(state().played().records["win_firstaidkit"].skip.value_or(true));

  SkipPuzzle();
  EXPECT_TRUE(IsDone("win_firstaidkit"));
  EXPECT_TRUE(state().played().records["win_firstaidkit"].skip.value_or(false));
  EXPECT_FALSE(state().noskipgames.contains("win_firstaidkit"));
  // Closing the open bag hands over the scalpel still in the pocket, and all three contents under
  // one sound.
  mixer_.played.clear();
  CloseItem();
  EXPECT_EQ(TakeSounds(), 2);
  EXPECT_TRUE(Holds("inv_scalpel"));
  ExpectEmptied();
}

// A reset fades out the parts that moved, 0.3 s, and fades them in at their start, 0.3 s, under
// the lock; the parts that stayed are not touched.
TEST_F(Level4KitTest, AResetFadesTheMovedPartsOutAndBackInTheirSlots) {
  StartWithLock();
  Slide(2, 1);
  Do("until obj_int_button_reset\nclick obj_int_button_reset\nwait 0.15");
  const Object moved = Obj("obj_complex_firstaidkit_mmg_part_1");
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(moved.pos(), Rules::Centre(1));
  EXPECT_GT(moved.alpha(), 0.2);
  EXPECT_LT(moved.alpha(), 0.8);
  EXPECT_EQ(Obj("obj_complex_firstaidkit_mmg_part_4").alpha(), 1);
  Do("wait 0.3");
  EXPECT_EQ(moved.pos(), Rules::Centre(2));
  EXPECT_GT(moved.alpha(), 0.2);
  EXPECT_LT(moved.alpha(), 0.8);
  EXPECT_TRUE(status().locked);
  Do("wait 0.3");
  EXPECT_EQ(moved.alpha(), 1);
  EXPECT_FALSE(status().locked);
  // Nothing left to reset: the press changes nothing and frees the input at once.
  Do("click obj_int_button_reset\nwait 0.05");
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(moved.alpha(), 1);
}

// A load in the middle of each of the kit's sequences leaves nothing lost and nothing stuck: what
// was cut short can be done again, or stands done.
TEST_F(Level4KitTest, ALoadInTheMiddleOfEachSequenceLeavesTheKitWhole) {
  StartWithKit();
  GoToPlaceOf("clk_openpocket");
  Do("click obj_complex_firstaidkit_clk_openpocket\nwait 0.1");
  ASSERT_TRUE(status().locked);
  Resume();
  EXPECT_FALSE(IsDone("clk_openpocket"));
  Play({"clk_openpocket"});

  Do("click obj_complex_firstaidkit_scalpel_get\nwait 0.1");
  ASSERT_TRUE(status().locked);
  Resume();
  EXPECT_TRUE(Holds("inv_scalpel"));
  GoToPlaceOf("use_lvl4button");
  EXPECT_EQ(Obj("anm_firstaidkit_bag").clip(), "func_bag_click");
  EXPECT_FALSE(Obj("obj_complex_firstaidkit_scalpel_get"));
  EXPECT_FALSE(status().locked);

  Do("drag inv_lvl4button to obj_complex_firstaidkit_use_lvl4button\nwait 0.3");
  ASSERT_TRUE(status().locked);
  Resume();
  EXPECT_FALSE(IsDone("use_lvl4button"));
  EXPECT_TRUE(Holds("inv_lvl4button"));
  Play({"use_lvl4button"});
  EXPECT_TRUE(CanClick(kReset));

  for (size_t move = 0; move + 1 < std::size(kSolution); ++move) {
    Slide(kSolution[move][0], kSolution[move][1]);
  }
  const auto& [from, to] = kSolution[std::size(kSolution) - 1];
  SlideThrough({from, to}, "wait 1");
  ASSERT_TRUE(status().locked);
  Resume();
  EXPECT_FALSE(IsDone("win_firstaidkit"));
  EXPECT_EQ(Saved(), Rules::Solved().ToLayout());
  // The next opening plays the whole win, under the lock from the close-up's fade to the open bag.
  Do("click inv_firstaidkit\nwait 1");
  EXPECT_EQ(OpenItem(), "inv_complex_firstaidkit");
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(IsDone("win_firstaidkit"));
  Do("wait 1");
  EXPECT_TRUE(status().locked);
  Do("settle");
  EXPECT_TRUE(IsDone("win_firstaidkit"));
  EXPECT_TRUE(state().noskipgames.contains("win_firstaidkit"));
  EXPECT_TRUE(CanClick("spr_complex_firstaidkit_peroxide"));
  EXPECT_FALSE(status().locked);
}

// The open bag is rebuilt by a load, with what is still in it.
TEST_F(Level4KitTest, ALoadRebuildsTheOpenBag) {
  StartWithLock();
  SkipPuzzle();
  Play({"get_cotton"});
  CloseItem();
  EXPECT_TRUE(Holds("inv_peroxide"));
  // Closing took what was left; a fresh profile with only the cotton taken shows the rest.
  SkipTo("clk_openpocket");
  MarkDone({"get_lvl4button", "clk_openpocket", "use_lvl4button", "win_firstaidkit", "get_cotton"});
  StartOverIn("rm_lvl4street");
  GoToPlaceOf("get_peroxide");
  EXPECT_EQ(Obj("anm_firstaidkit_bag").clip(), "func_bag_open");
  EXPECT_FALSE(Obj("obj_complex_firstaidkit_mmg"));
  EXPECT_TRUE(CanClick("spr_complex_firstaidkit_peroxide"));
  EXPECT_TRUE(CanClick("spr_complex_firstaidkit_lvl4bandage"));
  EXPECT_FALSE(Obj("spr_complex_firstaidkit_cotton"));
  EXPECT_FALSE(CanClick(kReset));
}

// The scalpel can still be taken from the pocket of the open bag; the pocket shuts, and the bag
// stays open on its contents, after a load too.
TEST_F(Level4KitTest, TheScalpelTakenAfterTheLockLeavesTheBagOpen) {
  StartWithLock();
  SkipPuzzle();
  Play({"get_scalpel"});
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded);
    if (loaded) {
      Resume();
      GoToPlaceOf("get_peroxide");
    }
    EXPECT_TRUE(Holds("inv_scalpel"));
    EXPECT_TRUE(Holds("inv_firstaidkit"));
    EXPECT_EQ(Obj("spr_firstaidkit_bag_lid").alpha(), 0);
    EXPECT_EQ(Obj("spr_firstaidkit_bag_pocket").alpha(), 1);
    for (const char* content : kContents) EXPECT_TRUE(CanClick(Content(content))) << content;
    Shot(loaded ? "firstaidkit_open_scalpel_taken_loaded" : "firstaidkit_open_scalpel_taken");
  }
}

// Opened from a zone, the kit raises the lock's own buttons and the zone closes; a click that only
// closes another close-up raises none.
TEST_F(Level4KitTest, TheLockNamesItsOwnButtonsWhereverTheKitOpens) {
  SkipTo("clk_openpocket");
  MarkDone({"get_lvl4button", "clk_openpocket", "use_lvl4button", "get_ladle"});
  StartIn("rm_lvl4street");
  level().rooms.GotoRoom("rm_lvl4townsquare");
  Do("settle\ntap gzz_lvl4townsquare_ambulance");
  ASSERT_EQ(status().zone, "zz_ambulance");
  Do("tap inv_firstaidkit");
  EXPECT_EQ(status().zone, "");
  EXPECT_EQ(OpenItem(), "inv_complex_firstaidkit");
  EXPECT_TRUE(CanClick(kReset));
  EXPECT_TRUE(state().played().records["win_firstaidkit"].start);
  CloseItem();

  Do("tap inv_ladle");
  ASSERT_EQ(OpenItem(), "inv_complex_ladle");
  Do("tap inv_firstaidkit");
  EXPECT_EQ(OpenItem(), "");
  EXPECT_FALSE(CanClick(kReset));
}

}  // namespace
}  // namespace wh
