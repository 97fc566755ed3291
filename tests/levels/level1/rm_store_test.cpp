/*
 * Plays the room rm_store with its two puzzles, the fifteen buttons of the storeroom door and the
 * key halves of the locker. The helpers press buttons or keys by number and read the result back
 * from the alpha and scale of the objects, so a puzzle is judged by what it shows. A win by hand
 * is told from a skip through noskipgames, which holds the puzzle's event after the one and stays
 * empty after the other.
 */
#include "levels/level1/level1_test.h"

namespace wh {
namespace {

class StoreTest : public Level1Test {
 protected:
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_store");
  }

  void Press(std::initializer_list<int> buttons) {
    for (const int button : buttons) Do(Name("click obj_storeroom_button_{}\nsettle", button));
  }
  void OpenPanel() {
    GoToPlaceOf("win_storeroom");
    Do("click gmg_storeroom_mosaic\nsettle");
  }
  // Counts the objects numbered 1 to count whose alpha is exactly 1, so one that is still fading
  // in or out does not count.
  int CountShown(fmt::format_string<int&> pattern, int count) {
    int shown = 0;
    for (int n = 1; n <= count; ++n) shown += Obj(fmt::format(pattern, n)).alpha() == 1;
    return shown;
  }
  int Lights() { return CountShown("spr_storeroom_button_{}_on", 15); }
  int Pictures() { return CountShown("spr_storeroom_game_hint_{}", 5); }

  static std::string Key(std::string_view id) { return Name("obj_locker_minigame_keys_{}", id); }
  void Choose(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) Do(Name("click {}\nsettle", Key(key)));
  }
  // A chosen key is drawn larger than its normal scale of 1, and that is the sign read here.
  bool IsLifted(std::string_view key) { return Obj(Key(key)).scale().x > 1; }
};

TEST_F(StoreTest, TheCoinLiesUnderTheCoverOutsideTheLockedLocker) {
  StartAt("opn_store");
  Shot("store");
  EXPECT_TRUE(level().game.map_rooms["rm_store"].opened);
  GoToPlaceOf("get_coin3");
  Shot("store_cover");
  EXPECT_FALSE(CanClick("spr_locker_coin3"));
  Play({"clk_removebedcover"});
  Shot("store_locker");
  Do("click obj_locker_use_bunchofkeys\nsettle");
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_obj_locker_use_bunchofkeys");
  Play({"get_coin3"});
  EXPECT_TRUE(Holds("inv_coin"));
  EXPECT_FALSE(CanClick("spr_locker_mechanismlever"));
}

TEST_F(StoreTest, TheFridgeKeyTakesTheHippoAlong) {
  StartAt("get_hippofigurine");
  GoToPlaceOf("use_fridgekey");
  Shot("store_fridge");
  Play({"use_fridgekey"});
  EXPECT_EQ(status().room, "mg_insidefridge");
  // get_hippofigurine is never played in this test, so the figurine must have been handed over by
  // the use of the key, which also leaves the room.
  EXPECT_TRUE(Holds("inv_hippofigurine"));

  Do("click grm_insidefridge_store\nsettle");
  EXPECT_FALSE(Obj("gzz_store_fridge"));
  EXPECT_TRUE(CanClick("gmg_store_insidefridge"));
}

TEST_F(StoreTest, TheMosaicNeedsAllItsPieces) {
  SkipTo("use_mosaic");
  MarkDone({"get_mosaic2"}, false);
  StartIn("rm_store");
  GoToPlaceOf("use_mosaic");
  Apply("inv_mosaic", "obj_storeroom_use_mosaic");
  EXPECT_FALSE(IsDone("use_mosaic"));
}

TEST_F(StoreTest, ThreePassesOfTheStripOpenTheStoreRoom) {
  StartAt("get_oiler");
  GoToPlaceOf("use_mosaic");
  Shot("store_door");
  Play({"use_mosaic"});
  EXPECT_TRUE(Holds("inv_oiler"));
  // The first seven of the fifteen presses. The other eight follow after the resume, so the seven
  // lights have to survive it.
  Press({4, 3, 5, 1, 2, 8, 10});
  Shot("store_buttons");

  Resume();
  GoToPlaceOf("win_storeroom");
  EXPECT_FALSE(CanClick("spr_storeroom_inflammablemixture"));
  OpenPanel();
  EXPECT_EQ(Lights(), 7);
  // The panel shows one picture while no button is lit, as the test of wrong buttons checks, and
  // three after these seven presses.
  EXPECT_EQ(Pictures(), 3);
  Press({6, 9, 13, 14, 12, 7, 11, 15});
  Shot("store_door_open");
  EXPECT_TRUE(state().noskipgames.contains("win_storeroom"));

  Resume();
  Play({"get_inflammablemixture"});
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_store_storeroom"));
}

// The last press lights its button in 0.3 s and the panel fades for 1.5 s; then the door swings.
TEST_F(StoreTest, TheBottleCanBeTakenAsSoonAsTheDoorHasSwungOpen) {
  StartAt("win_storeroom");
  OpenPanel();
  Press({4, 3, 5, 1, 2, 8, 10, 6, 9, 13, 14, 12, 7, 11});
  // The last press is not settled, because its timing is what counts: 0.3 s and 1.5 s make 1.8 s,
  // so at 2.3 s the door is still swinging, and at 2.7 s it must be open.
  Do("click obj_storeroom_button_15\nwait 2.3");
  EXPECT_FALSE(CanClick("spr_storeroom_inflammablemixture"));
  Do("wait 0.4");
  EXPECT_TRUE(CanClick("spr_storeroom_inflammablemixture"));
}

TEST_F(StoreTest, AWrongButtonOrAResetDarkensThePanelAndASkipOpensTheDoor) {
  StartAt("win_storeroom");
  OpenPanel();
  // The right order begins 4, 3, 5, so the 2 is wrong as the third press and puts out the two
  // lights already won.
  Press({4, 3, 2});
  EXPECT_EQ(Lights(), 0);
  EXPECT_EQ(Pictures(), 1);

  Press({4, 3});
  PressReset();
  EXPECT_EQ(Lights(), 0);

  Press({4});
  CloseZone();
  OpenPanel();
  SkipPuzzle();
  EXPECT_TRUE(CanClick("spr_storeroom_inflammablemixture"));
  EXPECT_TRUE(state().noskipgames.empty());
}

TEST_F(StoreTest, AWrongButtonIsNotForgivenByClosingTheGame) {
  StartAt("win_storeroom");
  OpenPanel();
  Press({4});
  Click("obj_storeroom_button_2");
  // Resumed straight after the wrong press. The light of button 4 must not come back, or closing
  // the game would undo a mistake.
  Resume();
  OpenPanel();
  EXPECT_EQ(Lights(), 0);
}

TEST_F(StoreTest, MendedKeysOpenTheLockerAndItsLastThingClosesIt) {
  StartAt("use_bunchofkeys");
  Play({"use_bunchofkeys"});
  Shot("store_keys");
  Apply("inv_cleaningcompanyemblem", "obj_locker_use_cleaningcompanyemblem");
  EXPECT_FALSE(IsDone("use_cleaningcompanyemblem"));

  // A second click on the same key puts it down again.
  Choose({"5", "5"});
  EXPECT_FALSE(IsLifted("5"));
  // 1_1 and 2_1 are halves of different keys, so they do not join and the choice passes to 2_1,
  // which 2_2 then completes.
  Choose({"1_1", "2_1"});
  Do(Name("click {}\nwait 0.8", Key("2_2")));
  Shot("store_keys_joined");
  Settle();
  Choose({"3_2"});

  Resume();
  GoToPlaceOf("win_locker");
  // Both kinds of progress must outlast the resume: the half left lifted and the pair already
  // joined. That is why a single click on 3_1 finishes the third key below.
  EXPECT_TRUE(IsLifted("3_2"));
  EXPECT_FALSE(CanClick(Key("2_1")));
  Choose({"3_1", "1_2", "1_1"});
  Shot("store_locker_open");
  EXPECT_TRUE(state().noskipgames.contains("win_locker"));
  EXPECT_FALSE(CanClick("spr_locker_nail"));

  Play({"use_cleaningcompanyemblem"});
  Shot("store_box");
  Resume();
  Shot("store_late");
  Play({"get_dustbrush", "get_nail", "get_mechanismlever"});
  EXPECT_TRUE(level().game.map_rooms["rm_store"].tasks_done);
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_store_locker"));
}

TEST_F(StoreTest, AResetBringsTheKeysBackAndASkipOpensTheLocker) {
  // A lifted half of a key that has left the board cannot be.
  profile_.played().records["win_locker"].state = {{1, 1}, {0, 0, 1, 1, 1, 1, 1, 1, 1}};
  StartAt("win_locker");
  GoToPlaceOf("win_locker");
  Choose({"1_1", "1_2", "4"});
  PressReset();
  EXPECT_FALSE(IsLifted("4"));
  // The same two halves as before the reset, now in the other order, since either may be chosen
  // first.
  Choose({"1_2", "1_1"});

  SkipPuzzle();
  EXPECT_TRUE(CanClick("spr_locker_mechanismlever"));
  EXPECT_TRUE(state().noskipgames.empty());
}

}  // namespace
}  // namespace wh
