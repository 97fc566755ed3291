/*
 * Checks the car scene on two levels: the mosaic's rules by themselves, and the scene played
 * through from the curtains to the road. The fixture's helpers build on one another, from a single
 * find up to Solve, which plays all the stages and calls back at named moments, so that one walk
 * serves for screenshots, for reloads and for replays. Helpers that end a stage wait for the next
 * one, since its things cannot be used before it has come in. Tests that start midway write the
 * saved record before the scene is entered.
 */
#include "engine/input/pointer.h"
#include "game/mechanics/hidden_objects.h"
#include "game/mechanics/ho_scene.h"
#include "levels/catalogue.h"
#include "levels/level1/ho_getoutofcar/car_mosaic_rules.h"
#include "levels/level1/replay_test.h"

namespace wh {
namespace {

using Mosaic = level1::CarMosaicRules;

// Piece 5 on place 5 is fixed and keeps its place, so piece 1 stays on 3. Piece 2 on place 7 is
// not, so piece 1 takes 7 and sends piece 2 back to 3, where piece 1 came from.
TEST(CarMosaicRulesTest, APieceInTheWayChangesPlacesUnlessItIsFixed) {
  Mosaic mosaic;
  mosaic.Drop(1, Mosaic::PlacePos(3));
  mosaic.Drop(2, Mosaic::PlacePos(7));
  mosaic.Drop(5, Mosaic::PlacePos(5));
  ASSERT_TRUE(mosaic.IsFixed(5));

  EXPECT_FALSE(mosaic.Drop(1, Mosaic::PlacePos(5)).takes_place);
  EXPECT_EQ(mosaic.PieceOn(3), 1);
  EXPECT_EQ(mosaic.Drop(1, Mosaic::PlacePos(7)).displaced, 2);
  EXPECT_EQ(mosaic.PieceOn(7), 1);
  EXPECT_EQ(mosaic.PieceOn(3), 2);
  EXPECT_EQ(mosaic.pos(2), Mosaic::PlacePos(3));

  // A drop outside the field is drawn in to its edge, here from 500 300 to 440 155, and the place
  // the piece leaves reads 0, which stands for empty.
  mosaic.Drop(2, {500, 300});
  EXPECT_EQ(mosaic.pos(2), Vec2(440, 155));
  EXPECT_EQ(mosaic.PieceOn(3), 0);
}

// The point lies equally far from places 1 and 2. Piece 2 goes to 2 because that is its own, while
// piece 3 belongs to neither and gets 1.
TEST(CarMosaicRulesTest, BetweenTwoPlacesAPieceTakesItsOwnOrElseTheFirst) {
  Mosaic mosaic;
  const Vec2 between = (Mosaic::PlacePos(1) + Mosaic::PlacePos(2)) * 0.5;
  mosaic.Drop(2, between);
  mosaic.Drop(3, between);
  EXPECT_EQ(mosaic.PieceOn(2), 2);
  EXPECT_EQ(mosaic.PieceOn(1), 3);
}

// The untouched layout is accepted first, so that each refusal below is due to the one entry that
// was changed.
TEST(CarMosaicRulesTest, AMalformedLayoutIsRefused) {
  const Mosaic start;
  ASSERT_TRUE(Mosaic::From(start.State2(), start.StatePos()));
  // A piece on two places, and turns out of range.
  for (const auto& [entry, value] : {std::pair{0, 4}, {1, 8}}) {
    // Entry 0 lists the piece on each place and entry 1 the turns of each piece, so the first case
    // puts piece 4 on all the places at once.
    std::vector<Layout> lists = *start.State2().list();
    lists[entry] = std::vector<int>(Mosaic::kPieces, value);
    EXPECT_FALSE(Mosaic::From(lists, start.StatePos())) << entry;
  }
  // A position out of the field, one without its y, and a list of x positions alone.
  std::vector<Layout> positions = *start.StatePos().list();
  for (const Layout& wrong : {Layout{900, 0}, Layout{0}}) {
    positions[3] = wrong;
    EXPECT_FALSE(Mosaic::From(start.State2(), positions));
  }
  EXPECT_FALSE(Mosaic::From(start.State2(), std::vector<int>(Mosaic::kPieces, 0)));
}

class GetOutOfCarTest : public ReplayTest {
 protected:
  // Through the real menu, to the start of the video.
  void StartNewGame() {
    // Launches with the game's own catalogue, since the way in leads through the profile dialog
    // and the choice of game mode.
    catalogue_ = GameCatalogue();
    Launch();
    Do("until ted_dialog_addprofile\nsettle\ntype Ann\nkey 13\nsettle\nclick menu_but_play");
    Do("until dialog_gamemode_button_center\nsettle\nclick dialog_gamemode_button_center\nwait 3");
  }
  // With the opening event already marked as done the scene goes straight to its stages; without
  // it the video plays first.
  void StartAfterTheVideo() {
    MarkDone({"beg_level1"});
    StartIn("ho_getoutofcar");
  }

  // Waits for the thing to appear before the click, so it can follow directly on a change of
  // stage.
  void Find(std::string_view task) {
    Do(Name("until obj_getoutofcar_{0}\nclick obj_getoutofcar_{0}", task));
  }
  void AwaitStage() { Do("wait 2\nsettle"); }
  void Join(std::string_view picture) {
    Do(Name("click spr_getoutofcar_{0}_2\nclick spr_getoutofcar_{0}_1", picture));
    AwaitStage();
  }
  // Waits for the next stage at the end even if these finds do not complete the current one, so it
  // also serves for part of a stage.
  void FindAll(const std::vector<std::string>& tasks) {
    for (const std::string& task : tasks) {
      Find(task);
      // Quicker finds earn an achievement, whose tutorial would cover the scene.
      Wait(4);
    }
    AwaitStage();
  }
  // Places are measured from the middle of the field and the drag wants screen coordinates, hence
  // the added centre.
  void Place(int piece, int place) {
    const Vec2 to = Mosaic::PlacePos(place) + kFieldCentre;
    Do(Name("drag spr_getoutofcar_puzzle_{} to {} {}\nsettle", piece, to.x, to.y));
  }
  // The clicks are counted from a fresh mosaic's turns, so a piece must not have been turned
  // before it is laid. A piece that starts one turn short of kTurns gets one click, and one that
  // starts at 0 gets none.
  void Lay(int first, int last) {
    for (int piece = first; piece <= last; ++piece) {
      Place(piece, piece);
      for (int turns = Mosaic().turns(piece); turns % Mosaic::kTurns != 0; ++turns) {
        Do(Name("click spr_getoutofcar_puzzle_{}\nsettle", piece));
      }
    }
  }

  // Up to the button. `pause` comes in the middle of each stage, and between stages.
  void Solve(const std::function<void(std::string_view)>& pause = [](auto) {}) {
    pause("curtains");
    FindAll({"curtains"});
    pause("pairs");
    Join("calendar");
    pause("one_pair");
    Join("portrait");
    pause("luggage");
    FindAll({"pan", "shoe", "book", "picture", "pillow", "cap", "purse", "chicken", "bread"});
    pause("some_luggage");
    FindAll({"skate", "iron", "doll"});
    pause("mosaic");
    Lay(1, 6);
    // Leaves piece 8 on the wrong place for the pause. Lay then drops piece 7 there, which pushes
    // 8 out, and afterwards brings 8 to its own place; its turns are still the starting ones, as
    // Lay expects.
    Place(8, 7);
    pause("half_a_mosaic");
    Lay(7, 12);
    pause("button");
  }

  // Dereferences the current scene without a check, so call it only while the scene is open.
  HoScene& scene() { return *level().ho.current(); }
};

TEST_F(GetOutOfCarTest, ANewGameLeadsThroughVideoTutorialsAndFiveStagesToTheRoad) {
  StartNewGame();
  EXPECT_TRUE(IsDone("beg_level1"));
  EXPECT_EQ(state().global_task_first, 1);
  EXPECT_FALSE(CanClick("obj_getoutofcar_curtains"));
  for (int shot = 1; shot <= 3; ++shot) {
    Shot(Name("car_video_{}", shot));
    Wait(4);
  }
  // The tutorials come one after another in this order, and each counts as done only when its
  // button has been clicked, not when it is shown.
  for (const std::string step : {"tutor_enable", "tutor_6", "tutor_7"}) {
    Do("until obj_int_tutorial_buttons_left\nwait 1");
    Shot("car_" + step);
    EXPECT_FALSE(IsDone(step));
    Do("click obj_int_tutorial_buttons_left\nwait 1");
    EXPECT_TRUE(IsDone(step));
  }

  // Checked at every pause: the way out stays shut throughout, and the button can be clicked only
  // once the mosaic is complete.
  Solve([this](std::string_view moment) {
    Shot(Name("car_{}", moment));
    EXPECT_FALSE(CanClick("grm_getoutofcar_neartown"));
    EXPECT_EQ(CanClick("obj_getoutofcar_button"), moment == "button");
  });
  // The short wait catches the door on its way; AwaitStage then lets the scene pass over to the
  // road.
  Do("click obj_getoutofcar_button\nwait 1.3");
  Shot("car_door");
  AwaitStage();
  Shot("car_road");
  EXPECT_EQ(status().room, "rm_neartown");
  EXPECT_EQ(state().global_task_first, 2);
  EXPECT_TRUE(state().playedhops.contains("win_getoutofcar"));
}

TEST_F(GetOutOfCarTest, ThePieceThatTheHintShowsCannotBeBuried) {
  // Stage 4 of 5 is the mosaic, so the earlier stages need not be played.
  profile_.played().records["win_getoutofcar"].stage = Stage{4, 5};
  StartAfterTheVideo();
  AwaitStage();
  const Vec2 first = Obj("spr_getoutofcar_puzzle_1").AbsolutePos();
  // Piece 2 is dropped right on top of piece 1, the first one still to be laid, yet a click at
  // that point must still reach piece 1.
  Do(Name("drag spr_getoutofcar_puzzle_2 to {} {}\nsettle", first.x, first.y));
  ASSERT_TRUE(Obj("spr_getoutofcar_puzzle_2").Overlaps("spr_getoutofcar_puzzle_1"));
  EXPECT_EQ(engine().pointer().ObjectAt(first), "spr_getoutofcar_puzzle_1");
}

TEST_F(GetOutOfCarTest, ResumesInEveryStageAndOnTheWayOut) {
  StartAfterTheVideo();
  Solve([this](auto) { Resume(); });
  // The game is closed after the button's click but before the scene has been left; after the load
  // the scene must finish its exit by itself.
  Find("button");
  Resume();
  AwaitStage();
  EXPECT_EQ(status().room, "rm_neartown");
  EXPECT_TRUE(IsDone("win_getoutofcar"));
}

TEST_F(GetOutOfCarTest, SavesEachStageInTheFieldsOfItsRecord) {
  // Returns a copy, so each call reads the record as it is at that moment.
  const auto record = [this] { return state().played().records["win_getoutofcar"]; };
  StartAfterTheVideo();
  FindAll({"curtains"});
  Join("portrait");
  Resume();
  // The flags stand in the order calendar, portrait, whichever was joined first; only the portrait
  // is joined here.
  EXPECT_EQ(record().complete, Layout({0, 1}));
  EXPECT_FALSE(Obj("spr_getoutofcar_portrait_1"));
  EXPECT_TRUE(CanClick("spr_getoutofcar_calendar_1"));

  Join("calendar");
  FindAll({"shoe", "book"});
  Resume();
  // One flag for each thing, with pan, shoe and book in front: the second and third are set.
  EXPECT_EQ(record().state, Layout({0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(CanClick("obj_getoutofcar_book_1"));
  EXPECT_TRUE(CanClick("obj_getoutofcar_pan_1"));

  FindAll(
      {"pan", "picture", "pillow", "cap", "purse", "chicken", "bread", "skate", "iron", "doll"});
  Lay(1, 1);
  Place(8, 7);
  // The screen point 212 484 is -300 100 in the field, whose middle lies at 512 384. It is on no
  // place, so this covers a piece left lying loose.
  Do("drag spr_getoutofcar_puzzle_2 to 212 484\nsettle");
  Resume();
  AwaitStage();
  const Mosaic start;
  // Indexed by place, less one, with the piece as value: place 1 holds piece 1 and place 7 holds
  // piece 8. The turns and positions below are indexed by piece instead.
  std::vector<int> places(Mosaic::kPieces, 0);
  places[0] = 1;
  places[6] = 8;
  std::vector<int> turns;
  std::vector<Layout> positions;
  for (int piece = 1; piece <= Mosaic::kPieces; ++piece) {
    turns.push_back(piece == 1 ? 0 : start.turns(piece));
    const Vec2 pos = piece == 1   ? Mosaic::PlacePos(1)
                     : piece == 8 ? Mosaic::PlacePos(7)
                     : piece == 2 ? Vec2(-300, 100)
                                  : start.pos(piece);
    positions.push_back({static_cast<int>(pos.x), static_cast<int>(pos.y)});
  }
  EXPECT_EQ(record().state2, Layout({Layout(places), Layout(turns)}));
  EXPECT_EQ(record().state_pos, Layout(positions));
  EXPECT_EQ(Obj("spr_getoutofcar_puzzle_8").pos(), Mosaic::PlacePos(7));
  EXPECT_EQ(Obj("spr_getoutofcar_puzzle_2").pos(), Vec2(-300, 100));
  EXPECT_FALSE(CanClick("spr_getoutofcar_puzzle_1"));
}

// 0xc4 is the darkest channel of the tint, 196 of 255 or about 0.77. If a thing's brightest
// channel is below it, the thing is darker than the clutter in every channel.
TEST_F(GetOutOfCarTest, AThingThatHasGivenItsPartSinksIntoTheClutter) {
  // The car tints its clutter to #d8ccc4; a thing still to find keeps its own colours.
  constexpr double kClutter = 0xc4 / 255.0;
  const auto brightest = [this](std::string_view task) {
    const Color color = Obj(Name("obj_getoutofcar_{}_1", task)).color();
    return std::max({color.r, color.g, color.b});
  };
  StartAfterTheVideo();
  FindAll({"curtains"});
  Join("calendar");
  Join("portrait");
  FindAll({"shoe", "book"});
  // The second pass reads the colours after a load, when they must come from the saved flags
  // rather than from the finds just made.
  for (int visit = 0; visit < 2; ++visit) {
    for (const char* found : {"shoe", "book"}) {
      EXPECT_LT(brightest(found), kClutter) << found;
      EXPECT_FALSE(CanClick(Name("obj_getoutofcar_{}_1", found))) << found;
    }
    EXPECT_EQ(brightest("pan"), 1);
    Resume();
    AwaitStage();
  }
}

TEST_F(GetOutOfCarTest, AMalformedMosaicStartsAgain) {
  ProgressRecord& saved = profile_.played().records["win_getoutofcar"];
  saved.start = true;
  saved.stage = Stage{4, 5};
  // Marks the luggage as found, so that the layout of the mosaic is the only part of the record
  // that is wrong.
  saved.state = std::vector<int>(Mosaic::kPieces, 1);
  saved.complete = Layout({1, 1});
  // Piece 1 is said to lie on every place. The turns and positions are valid, yet the whole layout
  // is dropped and the pieces lie as in a fresh mosaic.
  saved.state2 =
      Layout({std::vector<int>(Mosaic::kPieces, 1), std::vector<int>(Mosaic::kPieces, 0)});
  saved.state_pos = Mosaic().StatePos();
  StartIn("ho_getoutofcar");
  AwaitStage();
  Wait(6);  // the chapter's objective card, in for its five seconds, lies over a corner piece
  for (const int piece : {1, 12}) {
    EXPECT_EQ(Obj(Name("spr_getoutofcar_puzzle_{}", piece)).pos(), Mosaic().pos(piece));
    EXPECT_TRUE(CanClick(Name("spr_getoutofcar_puzzle_{}", piece)));
  }
}

TEST_F(GetOutOfCarTest, AGameClosedDuringTheVideoResumesAtTheCurtains) {
  // Stops as soon as the video can be skipped, so that the reload falls in the middle of it.
  StartIn("ho_getoutofcar", "until obj_int_dialog_video_skip");
  Resume();
  FindAll({"curtains"});
  EXPECT_TRUE(CanClick("spr_getoutofcar_calendar_1"));
  EXPECT_TRUE(CanClick("int_button_hint"));
}

TEST_F(GetOutOfCarTest, TheSelectionMovesAndTheHintFollowsThePlayer) {
  StartAfterTheVideo();
  FindAll({"curtains"});
  // The two cards do not match, so the second takes over the selection and the first returns to
  // its normal size. A click on the selected card then clears the selection.
  Do("click spr_getoutofcar_calendar_1\nclick spr_getoutofcar_portrait_2\nwait 1");
  EXPECT_EQ(scene().changed_name->front(), "spr_getoutofcar_portrait_2");
  EXPECT_EQ(Obj("spr_getoutofcar_calendar_1").scale().x, 1);
  Click("spr_getoutofcar_portrait_2");
  EXPECT_EQ(scene().changed_name->front(), "");

  Join("portrait");
  Join("calendar");
  FindAll({"pan", "shoe", "book", "picture", "pillow", "cap", "purse", "chicken", "bread", "skate",
           "iron", "doll"});
  Lay(1, 1);
  EXPECT_FALSE(CanClick("spr_getoutofcar_puzzle_1"));
  Place(2, 2);
  // On its own place piece 2 still wants turning, so the hint is a single spot there. On place 3
  // it has to be dragged, which takes a pair of piece and target.
  EXPECT_TRUE(scene().double_hint.empty());
  EXPECT_EQ(Obj("obj_getoutofcar_mosaic").pos(), Mosaic::PlacePos(2));
  Place(2, 3);
  ASSERT_EQ(scene().double_hint.size(), 1u);
  EXPECT_EQ(scene().double_hint[0][1].object, "obj_getoutofcar_puzzle_hint_2");
}

TEST_F(GetOutOfCarTest, EveryReplayStartsAfreshAndLeavesTheStoryAlone) {
  StartOnPageOf("ho_getoutofcar");
  const auto begin = [this] {
    BeginReplay();
    AwaitStage();
  };

  begin();
  FindAll({"curtains"});
  // Joins the pair and gives up at once, without waiting, so that the replay is left while the
  // join is still fresh.
  Do("click spr_getoutofcar_calendar_1\nclick spr_getoutofcar_calendar_2");
  GiveUpReplay("grm_getoutofcar_neartown");
  // The first round follows a replay that was given up, the second one that was won; neither may
  // leave anything behind.
  for (int round = 0; round < 2; ++round) {
    begin();
    Solve([this](std::string_view moment) { Shot(Name("car_replay_{}", moment)); });
    FindAll({"button"});
    CloseResult();
  }
  ExpectStoryUntouched();
}

}  // namespace
}  // namespace wh
