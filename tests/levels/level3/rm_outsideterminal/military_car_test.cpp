#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "levels/level3/level3_test.h"
#include "levels/level3/rm_outsideterminal/military_car_rules.h"

namespace wh {
namespace {

using level3::MilitaryCarRules;
using Rules = MilitaryCarRules;

constexpr Vec2 kZone = {512, 350};

std::string Piece(int stage, int piece) {
  return Name("spr_militarycar_game_poligon_{}_{}", stage, piece);
}

class MilitaryCarTest : public Level3Test {
 protected:
  // The valve and the decoder are in: the lock waits on the door.
  void StartAtLock() {
    SkipTo("win_militarycar");
    StartIn("rm_outsideterminal");
  }
  void OpenCar() { Do("tap gzz_outsideterminal_militarycar"); }
  ProgressRecord& Record() { return state().played().records["win_militarycar"]; }
  Rules Now() { return Rules::From(Record().state).value(); }
  int Plays(std::string_view sound) {
    return static_cast<int>(std::ranges::count_if(mixer_.played, [&](const auto& played) {
      return played.id.find(sound) != std::string::npos;
    }));
  }
  int NoSkipCount() { return state().achiev.at("one_mg_without_skip").count; }
  // Where the pointer must let go, having grasped a piece at `grasp` from its middle, for the
  // piece's drop to be tested at `point`, in the door's coordinates.
  Vec2 PointerFor(Vec2 point, Vec2 grasp = {}, double lift = 0) {
    return {kZone.x + point.x + grasp.x, kZone.y + point.y + grasp.y + lift};
  }
  void DropAt(int stage, int piece, Vec2 point, double lift = 0) {
    const std::string name = Piece(stage, piece);
    const Vec2 from = engine().pointer().FindPointOn(name).value();
    const Vec2 to = PointerFor(point, from - Obj(name).AbsolutePos(), lift);
    Do(Name("drag {:.1f} {:.1f} to {:.1f} {:.1f}", from.x, from.y, to.x, to.y));
  }
  // A real drag onto one of the piece's places, settled.
  void PutOn(int stage, int piece, int place) {
    DropAt(stage, piece, Rules::PlaceOf(stage, piece, place));
    Settle();
  }
  void Solve(int stage) {
    const Rules solved = Rules::Solved();
    for (int piece = 1; piece <= Rules::Pieces(stage); ++piece)
      PutOn(stage, piece, solved.place(stage, piece));
    // The second figure's pieces take input once they are in.
    Wait(0.6);
  }
  Vec2 PosOf(int stage, int piece) { return Obj(Piece(stage, piece)).pos(); }
};

TEST_F(MilitaryCarTest, TheOneThenTheSevenOpenTheDoor) {
  StartAtLock();
  OpenCar();
  EXPECT_EQ(Obj("obj_militarycar_game").alpha(), 1);
  EXPECT_TRUE(CanClick("int_button_reset"));
  EXPECT_TRUE(CanClick(Piece(1, 1)));
  EXPECT_FALSE(CanClick(Piece(2, 1)));
  Shot("militarycar_stage_1");
  const int credited = NoSkipCount();

  mixer_.played.clear();
  PutOn(1, 1, 4);
  EXPECT_EQ(Now().place(1, 1), 4);
  EXPECT_EQ(PosOf(1, 1), Rules::PlaceOf(1, 1, 4));
  EXPECT_EQ(Obj(Piece(1, 1)).parent(), "obj_militarycar_game_stage_1");
  EXPECT_EQ(Plays("aud_mmg_zz_militarycar_take"), 1);
  EXPECT_EQ(Plays("aud_mmg_zz_militarycar_right"), 1);
  for (const int piece : {2, 3, 4, 5, 6}) PutOn(1, piece, Rules::Solved().place(1, piece));
  EXPECT_EQ(Plays("aud_mmg_zz_militarycar_step"), 0);
  Shot("militarycar_stage_1_nearly");

  // The last piece of the "1": the "7" comes in. The first stage's pieces take no press from the
  // moment it is solved, before the second stage's layer takes input.
  DropAt(1, 7, Rules::PlaceOf(1, 7, 3));
  for (int step = 0; step < 60 && Plays("aud_mmg_zz_militarycar_step") == 0; ++step) Wait(1.0 / 60);
  EXPECT_EQ(Plays("aud_mmg_zz_militarycar_step"), 1);
  EXPECT_FALSE(status().locked);
  EXPECT_FALSE(Obj("obj_militarycar_game_stage_1").input());
  EXPECT_FALSE(Obj("obj_militarycar_game_stage_2").input());
  // Let go where the second stage's piece 1 would snap, had the press taken it.
  const Vec2 one = Obj(Piece(1, 1)).AbsolutePos();
  const Vec2 snap = PointerFor(Rules::PlaceOf(2, 1, 2));
  Do(Name("drag {:.0f} {:.0f} to {:.0f} {:.0f}", one.x, one.y, snap.x, snap.y));
  EXPECT_EQ(Now().place(1, 1), 4);
  EXPECT_EQ(Now().place(2, 1), 1);
  Settle();
  Wait(0.6);
  EXPECT_TRUE(Obj("obj_militarycar_game_stage_2").input());
  EXPECT_EQ(Obj("obj_militarycar_game_stage_1").alpha(), 1);
  EXPECT_EQ(Obj("spr_militarycar_game_number_1").alpha(), 1);
  EXPECT_EQ(Obj("spr_militarycar_game_number_2").alpha(), 1);
  EXPECT_EQ(Obj("spr_militarycar_game_frame_1").alpha(), 0);
  EXPECT_EQ(Obj("obj_militarycar_game_stage_2_fixed").alpha(), 1);
  Shot("militarycar_stage_2");

  Solve(2);
  EXPECT_TRUE(IsDone("win_militarycar"));
  EXPECT_EQ(Plays("aud_mmg_zz_militarycar_win"), 1);
  EXPECT_EQ(Plays("aud_zz_militarycar_open_door_after_mmg"), 1);
  EXPECT_FALSE(Obj("obj_militarycar_game"));
  EXPECT_FALSE(Obj("obj_militarycar_front"));
  EXPECT_EQ(status().zone, "zz_militarycar");
  EXPECT_FALSE(CanClick("int_button_reset"));
  EXPECT_EQ(state().noskipgames.count("win_militarycar"), 1u);
  EXPECT_EQ(NoSkipCount(), credited + 1);
  EXPECT_EQ(Record().skip, false);
  Shot("militarycar_won");
}

// Each piece's shape, as it is drawn, with a point inside its picture off its centre and where the
// middle of its outline lies on the board, read from the outline pictures.
struct Outlined {
  int stage;
  int piece;
  Vec2 grasp;
  Vec2 outline;
};
constexpr Vec2 kSquareEdge{15, 15}, kLowerRightTip{35, -30}, kUpperLeftTip{-35, 30},
    kHalfUpperLeft{-18, 14}, kHalfUpperRight{18, -14}, kHalfLowerRight{18, -14}, kBarTop{16, -38},
    kWedgeFoot{-18, 38};
const Outlined kOutlines[] = {
    {1, 1, kSquareEdge, {-91, 40}},       {1, 2, kLowerRightTip, {-160, 17}},
    {1, 3, kHalfUpperLeft, {-183, 40}},   {1, 4, kBarTop, {-137, -29}},
    {1, 5, kWedgeFoot, {-137, -75}},      {1, 6, kHalfUpperRight, {-137, -98}},
    {1, 7, kLowerRightTip, {-160, -167}}, {2, 1, kUpperLeftTip, {19, -161}},
    {2, 2, kBarTop, {134, -115}},         {2, 3, kHalfLowerRight, {42, -184}},
    {2, 4, kUpperLeftTip, {157, -161}},   {2, 5, kHalfLowerRight, {180, -184}},
    {2, 6, kBarTop, {88, -69}},           {2, 7, kSquareEdge, {88, -184}},
    {2, 8, kHalfUpperLeft, {180, -138}},  {2, 9, kBarTop, {88, -23}},
    {2, 10, kLowerRightTip, {65, 23}},
};

// Grasped anywhere on its picture and let go with the picture over its outline, each piece snaps
// into its place, and the whole of both figures lies inside the close-up's frame.
TEST_F(MilitaryCarTest, APieceLaidOnItsOutlineSnaps) {
  StartAtLock();
  OpenCar();
  // The tops of the "1" and of the "7", with half their gold rim, below the frame's border.
  constexpr double kFrameBorder = 22;
  const Rect inside = Obj("zz_militarycar").crop().value();
  for (const double top : {-213 - 4, -207 - 4}) EXPECT_LT(inside.y + kFrameBorder, top);
  for (const Outlined& laid : kOutlines) {
    SCOPED_TRACE(Piece(laid.stage, laid.piece));
    const Vec2 from = Obj(Piece(laid.stage, laid.piece)).AbsolutePos() + laid.grasp;
    const Vec2 to = PointerFor(laid.outline, laid.grasp);
    Do(Name("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    Settle();
    EXPECT_EQ(Now().place(laid.stage, laid.piece), Rules::Solved().place(laid.stage, laid.piece));
    if (laid.piece == Rules::Pieces(1) && laid.stage == 1) Wait(0.6);
  }
  EXPECT_TRUE(IsDone("win_militarycar"));
}

// Letting go over the frame, of a piece or of a press that found none, leaves the close-up open;
// a click on the close button still closes it.
TEST_F(MilitaryCarTest, ALetGoOverTheFrameDoesNotClose) {
  StartAtLock();
  OpenCar();
  const Vec2 close = Obj("obj_int_frame_subroom_button").AbsolutePos();
  const Vec2 above = {kZone.x, Obj("obj_int_frame_subroom_top").AbsolutePos().y - 20};
  const Vec2 tray = kZone + Vec2{-180, 180};
  for (const std::string& from : {Piece(1, 2), Name("{:.0f} {:.0f}", tray.x, tray.y)}) {
    for (const Vec2 to : {close, above}) {
      SCOPED_TRACE(from);
      Do(Name("drag {} to {:.0f} {:.0f}", from, to.x, to.y));
      Settle();
      EXPECT_EQ(status().zone, "zz_militarycar");
      EXPECT_EQ(Now().place(1, 2), 1);
    }
  }
  Do("click obj_int_frame_subroom_button");
  Settle();
  EXPECT_EQ(status().zone, "");
}

// The second of the two parts fitted raises the lock and its buttons.
TEST_F(MilitaryCarTest, TheSecondPartFittedOpensTheLock) {
  SkipTo("use_machinedecoder");
  StartIn("rm_outsideterminal");
  Give({"machinedecoder"});
  OpenCar();
  EXPECT_EQ(Obj("obj_militarycar_game").alpha(), 0);
  EXPECT_FALSE(CanClick("int_button_reset"));
  Apply("inv_machinedecoder", "obj_militarycar_use_machinedecoder");
  EXPECT_TRUE(IsDone("use_machinedecoder"));
  EXPECT_EQ(Obj("obj_militarycar_game").alpha(), 1);
  EXPECT_FALSE(Obj("obj_militarycar_front").input());
  EXPECT_TRUE(CanClick("int_button_reset"));
  EXPECT_TRUE(Record().start);
  PutOn(1, 1, 4);
  EXPECT_EQ(Now().place(1, 1), 4);
}

// Each way a drop can end, by where the piece is let go.
TEST_F(MilitaryCarTest, ADropSnapsFlashesOrGoesHome) {
  StartAtLock();
  OpenCar();
  PutOn(1, 3, 3);

  // On the board where it has no room: a red flash, and home 0.4 s later.
  mixer_.played.clear();
  DropAt(1, 1, Rules::PlaceOf(1, 1, 3));
  EXPECT_EQ(Plays("aud_mmg_zz_militarycar_wrong"), 1);
  EXPECT_TRUE(status().locked);
  Wait(0.2);
  EXPECT_LT(Obj(Piece(1, 1)).color().g, 0.8);
  EXPECT_EQ(PosOf(1, 1), Rules::PlaceOf(1, 1, 3));
  Wait(0.25);
  EXPECT_EQ(Now().place(1, 1), 1);
  Settle();
  EXPECT_EQ(PosOf(1, 1), Rules::PlaceOf(1, 1, 1));
  EXPECT_EQ(Plays("aud_mmg_zz_militarycar_drop"), 1);
  EXPECT_EQ(Plays("aud_mmg_zz_militarycar_right"), 0);

  // Off the board: home at once, without the flash.
  mixer_.played.clear();
  DropAt(1, 5, {200, -150});
  EXPECT_EQ(Plays("aud_mmg_zz_militarycar_wrong"), 0);
  Settle();
  EXPECT_EQ(Plays("aud_mmg_zz_militarycar_drop"), 1);
  EXPECT_EQ(PosOf(1, 5), Rules::PlaceOf(1, 5, 1));

  // A free place that is not the piece's own stays taken; a drop near home snaps it home.
  mixer_.played.clear();
  PutOn(1, 6, 2);
  EXPECT_EQ(Now().place(1, 6), 2);
  DropAt(1, 6, Rules::PlaceOf(1, 6, 1) + Vec2{19, -19});
  Settle();
  EXPECT_EQ(Now().place(1, 6), 1);
  EXPECT_EQ(Plays("aud_mmg_zz_militarycar_right"), 2);
  EXPECT_EQ(Plays("aud_mmg_zz_militarycar_drop"), 0);
  // 20 units away is out of reach.
  DropAt(1, 6, Rules::PlaceOf(1, 6, 4) + Vec2{0, 20});
  Settle();
  EXPECT_EQ(Now().place(1, 6), 1);
}

// A carried piece stays under the pointer where it was grasped, and one let go just beside its
// outline bursts red where it lies before it goes home.
TEST_F(MilitaryCarTest, ACarriedPieceKeepsItsGraspAndANearMissShowsIt) {
  StartAtLock();
  OpenCar();
  const Vec2 at = Obj(Piece(1, 1)).AbsolutePos();
  const Vec2 from = at + kSquareEdge;
  Do(Name("move {0} {1}\nwait 0.4\npress\nmove {2} {3}\nmove {4} {5}", from.x, from.y, from.x + 20,
          from.y - 30, from.x + 60, from.y - 80));
  EXPECT_EQ(Obj(Piece(1, 1)).AbsolutePos(), (at + Vec2{60, -80}));

  // 25 to the right of its outline: on the board, but no place is within reach.
  const Vec2 beside = Rules::PlaceOf(1, 1, 4) + Vec2{25, 0};
  const Vec2 to = PointerFor(beside, kSquareEdge);
  Do(Name("move {} {}\nrelease\nwait 0.1", to.x, to.y));
  EXPECT_EQ(PosOf(1, 1), beside);
  const Object burst = Obj(Piece(1, 1) + "_miss");
  ASSERT_TRUE(burst);
  EXPECT_GT(burst.alpha(), 0.8);
  Shot("militarycar_near_miss");
  Settle();
  EXPECT_EQ(burst.alpha(), 0);
  EXPECT_EQ(Now().place(1, 1), 1);
}

TEST_F(MilitaryCarTest, APieceLightsUnderThePointer) {
  StartAtLock();
  OpenCar();
  EXPECT_EQ(Obj(Piece(1, 1)).color().r, 0);
  const Vec2 at = Obj(Piece(1, 1)).AbsolutePos();
  Do(Name("move {} {}", at.x, at.y));
  Wait(0.4);
  EXPECT_EQ(Obj(Piece(1, 1)).color().r, 1);
  Do("move 512 700");
  Wait(0.4);
  EXPECT_EQ(Obj(Piece(1, 1)).color().r, 0);
}

// The reset sends home only the figure in play.
TEST_F(MilitaryCarTest, TheResetSendsHomeTheStageInPlay) {
  StartAtLock();
  OpenCar();
  mixer_.played.clear();
  PressReset();
  EXPECT_EQ(Plays("militarycar"), 0);
  Solve(1);
  PutOn(2, 10, 2);
  PutOn(2, 1, 3);
  PressReset();
  EXPECT_EQ(Now().stage(), 2);
  EXPECT_EQ(Now().place(1, 1), 4);
  EXPECT_EQ(Now().place(2, 10), 1);
  EXPECT_EQ(PosOf(2, 1), Rules::PlaceOf(2, 1, 1));
  EXPECT_EQ(PosOf(1, 2), Rules::PlaceOf(1, 2, 2));
  EXPECT_FALSE(status().locked);
}

TEST_F(MilitaryCarTest, TheSkipFinishesBothFiguresForNoCredit) {
  StartAtLock();
  OpenCar();
  PutOn(1, 3, 2);
  const int credited = NoSkipCount();
  SkipPuzzle();
  EXPECT_TRUE(IsDone("win_militarycar"));
  EXPECT_EQ(Record().skip, true);
  EXPECT_EQ(Record().state, Rules::Solved().ToLayout());
  EXPECT_EQ(state().noskipgames.count("win_militarycar"), 0u);
  EXPECT_EQ(NoSkipCount(), credited);
  EXPECT_FALSE(Obj("obj_militarycar_front"));
}

// A profile counts the lock once, however often the story is played.
TEST_F(MilitaryCarTest, ASecondStoryCountsTheLockNoMore) {
  profile_.noskipgames.insert("win_militarycar");
  Rules nearly = Rules::Solved();
  nearly.Put(2, 8, 1);
  profile_.played().records["win_militarycar"].state = nearly.ToLayout();
  StartAtLock();
  OpenCar();
  const int credited = NoSkipCount();
  PutOn(2, 8, Rules::Solved().place(2, 8));
  EXPECT_TRUE(IsDone("win_militarycar"));
  EXPECT_EQ(NoSkipCount(), credited);
}

// The lock left half done is taken up again as it was, after a load too.
TEST_F(MilitaryCarTest, TheLayoutOutlivesTheZoneAndALoad) {
  StartAtLock();
  OpenCar();
  Solve(1);
  PutOn(2, 7, 4);
  CloseZone();
  EXPECT_FALSE(CanClick("int_button_reset"));
  Resume();
  EXPECT_EQ(Now().place(2, 7), 4);
  OpenCar();
  EXPECT_EQ(PosOf(2, 7), Rules::PlaceOf(2, 7, 4));
  EXPECT_EQ(PosOf(1, 1), Rules::PlaceOf(1, 1, 4));
  EXPECT_TRUE(CanClick(Piece(2, 1)));
  EXPECT_FALSE(CanClick(Piece(1, 1)));
  EXPECT_EQ(Obj("spr_militarycar_game_number_1").alpha(), 1);
  EXPECT_EQ(Obj("spr_militarycar_game_frame_2").alpha(), 1);
  EXPECT_EQ(Obj("spr_militarycar_game_frame_1").alpha(), 0);
  EXPECT_TRUE(CanClick("int_button_reset"));
}

// A saved layout that cannot be gives the start; a sound one loads, and one that solves both
// figures wins as the zone opens.
class SavedCarTest : public MilitaryCarTest {
 protected:
  void LoadsAs(const Layout& saved, const Layout& expected) {
    profile_.played().records["win_militarycar"].state = saved;
    StartAtLock();
    EXPECT_EQ(Record().state, expected);
    OpenCar();
  }
};

TEST_F(SavedCarTest, OverlappingPiecesGiveTheStart) {
  LoadsAs(Layout{std::vector<int>{3, 1, 3, 1, 1, 1, 1}, std::vector<int>(10, 1)},
          Rules().ToLayout());
  EXPECT_EQ(PosOf(1, 1), Rules::PlaceOf(1, 1, 1));
}

TEST_F(SavedCarTest, AShortListGivesTheStart) {
  LoadsAs(Layout{std::vector<int>(7, 1)}, Rules().ToLayout());
  EXPECT_TRUE(CanClick(Piece(1, 1)));
}

TEST_F(SavedCarTest, AStrayPieceOfTheSevenStaysWhileTheOneIsMade) {
  const Layout saved{std::vector<int>{4, 1, 1, 1, 1, 1, 1},
                     std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2}};
  LoadsAs(saved, saved);
  EXPECT_EQ(PosOf(1, 1), Rules::PlaceOf(1, 1, 4));
  EXPECT_EQ(Obj("obj_militarycar_game_stage_2").alpha(), 0);
  EXPECT_FALSE(CanClick(Piece(2, 1)));
}

TEST_F(SavedCarTest, ASolvedLayoutWinsAsTheZoneOpens) {
  LoadsAs(Rules::Solved().ToLayout(), Rules::Solved().ToLayout());
  Settle();
  EXPECT_TRUE(IsDone("win_militarycar"));
  EXPECT_FALSE(Obj("obj_militarycar_game"));
  // A load keeps the door open.
  CloseZone();
  Resume();
  OpenCar();
  EXPECT_FALSE(Obj("obj_militarycar_game"));
  EXPECT_FALSE(Obj("obj_militarycar_front"));
  EXPECT_FALSE(CanClick("int_button_reset"));
}

// A phone tests the drop above the finger, where the piece flies from.
class PhoneCarTest : public MilitaryCarTest {
 protected:
  PhoneCarTest() { platform_ = PlatformName::kAndroid; }
};

TEST_F(PhoneCarTest, TheDropIsTestedAHundredAboveTheFinger) {
  StartAtLock();
  OpenCar();
  DropAt(1, 1, Rules::PlaceOf(1, 1, 4), 100);
  Settle();
  EXPECT_EQ(Now().place(1, 1), 4);
  DropAt(1, 3, Rules::PlaceOf(1, 3, 2));
  Settle();
  EXPECT_EQ(Now().place(1, 3), 1);
}

}  // namespace
}  // namespace wh
