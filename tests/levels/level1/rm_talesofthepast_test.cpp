/*
 * Plays the room rm_talesofthepast with its two puzzles, the board of figurines and the six rings,
 * and tests the reading of the board's saved layout without a game. Most tests set the progress,
 * start the room and play events from there. Some plant a record in the profile before the start,
 * so that the load has to take up a puzzle left in an odd state. The board is read from its saved
 * record through DisplaysRules, while the rings are read from what the screen shows. Where the
 * room repeats something from a close-up, the room's own objects are checked.
 */
#include "levels/level1/level1_test.h"
#include "levels/level1/rm_talesofthepast/displays_rules.h"

namespace wh {
namespace {

using level1::DisplaysRules;

class TalesTest : public Level1Test {
 protected:
  // The events in undone are taken back after the jump and before the room starts, so that the
  // room is already built without them.
  void StartAt(std::string_view event, const std::vector<std::string>& undone = {}) {
    SkipTo(event);
    MarkDone(undone, false);
    StartIn("rm_talesofthepast");
  }
  ProgressRecord& Record(const std::string& event) { return state().played().records[event]; }
  // From refuses a malformed layout, and value() then throws, so a broken record ends the test
  // here instead of giving a false board.
  DisplaysRules Board() { return DisplaysRules::From(Record("win_displays").state).value(); }
  void ClickFigurines(std::initializer_list<int> numbers) {
    for (const int n : numbers) Do(Name("click obj_displays_figurines_{}\nsettle", n));
  }
  void PressRings(std::initializer_list<int> rings) {
    for (const int n : rings) Do(Name("click spr_thousandarmed_game_ring_{}\nsettle", n));
  }
  // Any alpha above 0 counts as lit, even in the middle of a fade. The numbers come out in rising
  // order, whatever the order of the presses, so a result can be compared with a fixed list.
  std::vector<int> LitRings() {
    std::vector<int> lit;
    for (int n = 1; n <= 6; ++n) {
      if (Obj(Name("spr_thousandarmed_game_ring_{}", n)).alpha() > 0) lit.push_back(n);
    }
    return lit;
  }
  // Two steps are needed: the board is a view of its own inside the zone, and coming back to the
  // zone does not bring it up again.
  void OpenBoard() {
    GoToPlaceOf("win_displays");
    Do("click gmg_displays_figurines\nsettle");
  }
  void SkipFlashback() {
    Do("until spr_character_dialog_skip\nclick spr_character_dialog_skip\nsettle");
  }
  std::string Remark() { return Obj("txt_int_blackbartext").text(); }
};

TEST(DisplaysRulesTest, AMalformedLayoutIsRefused) {
  const DisplaysRules start;
  EXPECT_TRUE(DisplaysRules::From(start.ToLayout()));
  for (const int first : {0, 9, 13}) {
    std::vector<int> places = start.places;
    // Only the first place of a good layout is changed, so nothing else can be the cause of the
    // refusal.
    places[0] = first;
    EXPECT_FALSE(DisplaysRules::From(Layout{start.selected, places})) << first;
  }
  // The selection comes first, as a number.
  EXPECT_FALSE(DisplaysRules::From(Layout{start.places, start.selected}));
  EXPECT_FALSE(DisplaysRules::From(Layout{Layout{0}, start.places}));
}

TEST_F(TalesTest, TheRoomIsBlackUntilTheLightHasPlayed) {
  SkipTo("opn_talesofthepast");
  // Starts with a wait instead of settling, so that the light is caught while it plays. The room
  // is still black at 2 + 3 = 5 s and must have its colour at 9 s.
  StartIn("rm_talesofthepast", "wait 2");
  Shot("tales_door");
  Wait(3);
  Shot("tales_light");
  EXPECT_EQ(Obj("rm_talesofthepast").color().r, 0);
  Wait(4);
  Shot("tales");
  EXPECT_EQ(Obj("rm_talesofthepast").color().r, 1);
  EXPECT_EQ(Remark(), "bbt_talesofthepast_after_vid_light");
  EXPECT_TRUE(level().game.map_rooms["rm_talesofthepast"].opened);

  for (const char* event :
       {"get_patientfigurine", "get_gear1", "get_brokenmechanicalhand", "get_signetring1"}) {
    GoToPlaceOf(event);
    Shot(Name("tales_{}", event));
    Play({event});
  }
  EXPECT_FALSE(CanClick("spr_displays_heart"));
}

TEST_F(TalesTest, TheSpiderKeepsComingDown) {
  StartAt("get_patientfigurine");
  int descents = 0;
  bool was_down = false;
  for (int second = 0; second < 80; ++second) {
    Wait(1);
    const bool is_down = Obj("obj_talesofthepast_spider").pos().y > 0;
    // Looks once a second and counts only the change from up to down, so a spider that hangs there
    // for five looks in a row is one descent, not five.
    descents += is_down && !was_down;
    was_down = is_down;
  }
  EXPECT_GE(descents, 2);
}

TEST_F(TalesTest, EachEmptyPlaceSaysWhatItWants) {
  StartAt("get_patientfigurine");
  for (const std::string event : {"use_amuletbrain", "use_lamp", "use_signetring",
                                  "use_videocassette", "use_doctorfigurine"}) {
    // The place to click comes from the level's own hint table, so the test follows the game when
    // a target is renamed. The remark is named after that target, except for the figurine.
    const std::string target = level().game.hint.at(event).use_place;
    GoToPlaceOf(event);
    Do(Name("click {}\nsettle", target));
    EXPECT_EQ(Remark(),
              event == "use_doctorfigurine" ? "bbt_obj_displays_use_figurine" : "bbt_" + target);
  }
}

// An empty pedestal shows the outline of its figurine, not a figurine; a placed one takes its
// place.
TEST_F(TalesTest, AnEmptyPedestalShowsOnlyAnOutline) {
  StartAt("use_doctorfigurine");
  GoToPlaceOf("use_doctorfigurine");
  Shot("tales_pedestals_empty");
  for (const char* who : {"doctor", "patient"}) {
    EXPECT_EQ(Obj(Name("spr_displays_{}figurine_place", who)).alpha(), 1) << who;
    EXPECT_EQ(Obj(Name("obj_displays_{}figurine", who)).alpha(), 0) << who;
  }
  Play({"use_doctorfigurine"});
  Shot("tales_pedestals_one");
  EXPECT_FALSE(Obj("spr_displays_doctorfigurine_place"));
  EXPECT_EQ(Obj("obj_displays_doctorfigurine").alpha(), 1);
  EXPECT_TRUE(Obj("spr_displays_patientfigurine_place"));

  Resume();
  GoToPlaceOf("use_patientfigurine");
  // After the resume the outline of the placed figurine must be gone as an object, not just clear,
  // while the empty pedestal still shows its own.
  EXPECT_FALSE(Obj("spr_displays_doctorfigurine_place"));
  EXPECT_EQ(Obj("spr_displays_patientfigurine_place").alpha(), 1);
}

TEST_F(TalesTest, TheSortedFigurinesOpenTheBox) {
  StartAt("use_doctorfigurine");
  Play({"use_patientfigurine", "use_doctorfigurine"});
  // The two clicks on 3 choose it and let it go, 1 and 7 change places, which brings 1 home, and 5
  // is left chosen for the resume.
  ClickFigurines({3, 3, 1, 7, 5});
  Shot("tales_board");
  EXPECT_EQ(Board().places[0], 1);

  Resume();
  OpenBoard();
  // A figurine that is home takes no more clicks, so a finished place cannot be disturbed.
  EXPECT_FALSE(CanClick("obj_displays_figurines_1"));
  EXPECT_EQ(Obj("spr_displays_figurines_5_select").alpha(), 1);
  PressReset();
  EXPECT_EQ(Board(), DisplaysRules());

  for (int n = 1; n <= DisplaysRules::kCount; ++n) {
    // Changing n with the number stored at index n - 1 brings n home. A number already home is
    // never touched by a later change, so one pass sorts the whole board. In the first round this
    // is the change of 1 and 7 made above.
    if (!Board().IsHome(n)) ClickFigurines({n, Board().places[n - 1]});
  }
  EXPECT_TRUE(state().noskipgames.contains("win_displays"));
  Shot("tales_box");
  Play({"get_heart"});
  EXPECT_EQ(Remark(), "bbt_displays_after_scare");
  Resume();
  Play({"get_gear2"});
  Shot("tales_torn");
  EXPECT_TRUE(CanClick("obj_displays_use_adhesivebandage"));
}

TEST_F(TalesTest, TheBoardGoesWithTheZoneAndCanBeSkipped) {
  StartAt("win_displays");
  OpenBoard();
  ClickFigurines({1});
  CloseZone();
  GoToPlaceOf("win_displays");
  // Closing the zone has put the board away, so coming back shows the zone without it until it is
  // opened again.
  EXPECT_FALSE(CanClick("obj_displays_figurines_1"));
  OpenBoard();
  SkipPuzzle();
  EXPECT_TRUE(state().noskipgames.empty());
  Play({"get_heart"});
}

TEST_F(TalesTest, TheTableGoesOnceEmptied) {
  StartAt("use_amuletbrain");
  GoToPlaceOf("use_amuletbrain");
  EXPECT_FALSE(CanClick("spr_operatingtable_signetring3"));
  Play({"use_amuletbrain"});
  Shot("tales_brain");
  Resume();
  Play({"get_signetring3", "get_mechanicalpetal"});
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_talesofthepast_operatingtable"));
}

// The room draws the table as its close-up does: the hatch shut over the body and the head
// empty until the brain is put in, and both opened after, also after a load.
TEST_F(TalesTest, TheRoomsTableShowsTheShutHatchUntilTheBrainOpensIt) {
  const char* shut[] = {"spr_talesofthepast_table_hatch", "spr_talesofthepast_table_gap"};
  StartAt("use_amuletbrain");
  for (const char* part : shut) EXPECT_EQ(Obj(part).alpha(), 1) << part;
  Play({"use_amuletbrain"});
  // The close-up is left first, so that the picture shows the table as the room draws it.
  CloseZone();
  Shot("tales_table_opened");
  for (const char* part : shut) EXPECT_FALSE(Obj(part)) << part;
  EXPECT_EQ(Obj("spr_talesofthepast_table_head").alpha(), 1);
  Resume();
  for (const char* part : shut) EXPECT_FALSE(Obj(part)) << part << " after a load";
}

TEST_F(TalesTest, TheLitLampGivesBothItsThingsAtOnce) {
  StartAt("use_lamp");
  Play({"use_lamp"});
  Shot("tales_lit");
  Play({"get_dovelocket"});
  // Only get_dovelocket is played, so the bandage must have come along with it. With both gone
  // nothing is left in the close-up, and it closes by itself.
  EXPECT_TRUE(Holds("inv_adhesivebandage"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_talesofthepast_flowerlamp"));
}

TEST_F(TalesTest, TheTapeBringsTheFlashbackAndThenTheRingsBeginThePuzzle) {
  StartAt("use_videocassette");
  Play({"use_videocassette", "use_adhesivebandage"});
  // Each round takes 2 + 5 = 7 s, so the remarks are read at 2, 9 and 16 s, well inside the three
  // clips. After 21 s one more second and a settle let the flashback end.
  for (int clip = 1; clip <= 3; ++clip) {
    Wait(2);
    Shot(Name("tales_flashback_{}", clip));
    EXPECT_EQ(Remark(), Name("bbt_nurseflashback2_voc_{}", clip));
    Wait(5);
  }
  Do("wait 1\nsettle");
  Shot("tales_monitor");
  EXPECT_EQ(status().zone, "zz_displays");
  EXPECT_TRUE(CanClick("obj_displays_monitor_bbt"));

  Play({"use_signetring"});
  PressRings({2, 5, 6});
  Shot("tales_rings");
  // The right order is 2, 5, 6, 3, 1, 4. Ring 1 comes where 3 is due, and one mistake darkens all
  // that were lit.
  PressRings({1});
  EXPECT_TRUE(LitRings().empty());
  // Two right presses are left standing for the resume, which must bring back exactly these
  // lights.
  PressRings({2, 5});
  Resume();
  GoToPlaceOf("win_thousandarmed");
  EXPECT_EQ(LitRings(), (std::vector{2, 5}));
  PressReset();
  PressRings({2, 5, 6, 3, 1, 4});
  EXPECT_TRUE(state().noskipgames.contains("win_thousandarmed"));
  EXPECT_EQ(status().zone, "");

  Resume();
  Shot("tales_won");
  EXPECT_TRUE(CanClick("gho_talesofthepast_thousandarmedstatue"));
  EXPECT_FALSE(Obj("gzz_talesofthepast_displays"));
}

// The room's cabinet shows the cable patched as its close-up leaves it, also after a resume.
TEST_F(TalesTest, TheRoomsCableShowsItsPatch) {
  StartAt("use_adhesivebandage");
  const auto patched = [this] { return Obj("spr_talesofthepast_displays_patch").alpha() == 1; };
  EXPECT_FALSE(patched());
  Play({"use_adhesivebandage"});
  SkipFlashback();
  EXPECT_TRUE(patched());
  Resume();
  EXPECT_TRUE(patched());
}

// The room's player shows the tape in its slot once it has gone in, as the close-up does, also
// after a resume.
TEST_F(TalesTest, TheRoomsPlayerShowsTheTapeInItsSlot) {
  StartAt("use_videocassette");
  const auto in_slot = [this] { return Obj("spr_talesofthepast_displays_cassette").alpha() == 1; };
  EXPECT_FALSE(in_slot());
  Play({"use_videocassette"});
  EXPECT_TRUE(in_slot());
  Resume();
  EXPECT_TRUE(in_slot());
}

TEST_F(TalesTest, RingsPutOnEarlyWaitForTheTape) {
  StartAt("use_videocassette");
  Play({"use_signetring"});
  // Without the tape the rings are in place but must not take a click yet, or the puzzle could be
  // won too early.
  EXPECT_FALSE(CanClick("spr_thousandarmed_game_ring_2"));
  Play({"use_adhesivebandage", "use_videocassette"});
  SkipFlashback();
  GoToPlaceOf("win_thousandarmed");
  PressRings({2});
  SkipPuzzle();
  EXPECT_TRUE(IsDone("win_thousandarmed"));
  // A skip leaves 7 in the record, one more than there are rings.
  // ASkipCutShortByClosingIsWonAtTheNextOpening starts from the same value.
  EXPECT_EQ(Record("win_thousandarmed").state, Layout{7});
  EXPECT_TRUE(state().noskipgames.empty());
}

TEST_F(TalesTest, TheStatueShowsHowFarItsSceneHasCome) {
  profile_.played().records["win_thousandarmedstatue"].stage = {2, 3};
  StartAt("win_thousandarmedstatue");
  Shot("tales_symbols");
  EXPECT_EQ(Obj("spr_talesofthepast_armed_symbol_7").alpha(), 1);
  EXPECT_EQ(Obj("spr_talesofthepast_armed_bag_open").alpha(), 0);
}

// Each parameter is a saved state that the rings cannot have. It is planted before the room
// starts, so the load is what has to deal with it.
class MalformedRingsTest : public TalesTest, public testing::WithParamInterface<Layout> {};

TEST_P(MalformedRingsTest, StartWithEveryRingDark) {
  profile_.played().records["win_thousandarmed"].state = GetParam();
  StartAt("win_thousandarmed");
  GoToPlaceOf("win_thousandarmed");
  EXPECT_TRUE(LitRings().empty());
  EXPECT_FALSE(IsDone("win_thousandarmed"));
  // Ring 2 is the first in the right order, so its light shows that the puzzle really begins
  // afresh and is not just dark.
  PressRings({2});
  EXPECT_EQ(LitRings(), std::vector{2});
}

// 7 is still a good value, so 8 lies just past the range and -1 just below it. The pair 2, 5 looks
// like a list of lit rings, where the record holds a single number.
INSTANTIATE_TEST_SUITE_P(SavedCounts, MalformedRingsTest,
                         testing::Values(Layout{8}, Layout{-1}, Layout{2, 5}, Layout{{2}}));

TEST_F(TalesTest, ThreeRingsAreNotEnough) {
  // One signet ring is taken back, so what is held is not the full set and the statue must refuse
  // it.
  StartAt("use_signetring", {"get_signetring1"});
  GoToPlaceOf("use_signetring");
  Apply("inv_signetring", "obj_thousandarmed_use_signetring");
  EXPECT_FALSE(IsDone("use_signetring"));
}

TEST_F(TalesTest, AFlashbackStillDuePlaysOnEntry) {
  // The flashback is the next event due, so it has to begin by itself when the room starts, with
  // nothing clicked before it.
  StartAt("opn_talesofthepastfb");
  SkipFlashback();
  EXPECT_TRUE(CanClick("obj_displays_monitor_bbt"));
}

TEST_F(TalesTest, ASkipCutShortByClosingIsWonAtTheNextOpening) {
  profile_.played().records["win_thousandarmed"].state = {7};
  StartAt("win_thousandarmed");
  GoToPlaceOf("win_thousandarmed");
  // The record says the puzzle was over but the win was never marked. Opening the zone has to
  // light all six rings and mark it, or the player would be stuck.
  EXPECT_EQ(LitRings().size(), 6);
  EXPECT_TRUE(IsDone("win_thousandarmed"));
}

}  // namespace
}  // namespace wh
