/*
 * Checks a three-stage puzzle in which three clouds slide on tracks and the pieces of a picture
 * move and fade with them. The first tests call the rules directly, with cloud values from 0 to 1
 * and a save layout of values, stage and begun flags. The later ones drive the running game
 * through pointer scripts: a shared template turns target values into pixel pulls, and the tests
 * then read objects, captions and the saved record. Much depends on timing, so short waits catch a
 * moment in a scene where a full settle would run past it.
 */
#include "levels/level2/mg_memories/memories_rules.h"

#include <cmath>

#include "engine/input/pointer.h"
#include "game/mechanics/audio.h"

#include "levels/level1/replay_test.h"
#include "levels/level2/level2_test.h"

namespace wh {
namespace {

using level2::MemoriesRules;

// Rounds instead of truncating, because a product such as 0.7 times the track may land a hair
// under 112 and would lose a pixel.
int Pixels(double value) { return static_cast<int>(std::lround(value * MemoriesRules::kTrack)); }

TEST(MemoriesRulesTest, AtTheTargetsEveryPieceIsInPlaceAndBright) {
  for (int stage = 1; stage <= MemoriesRules::kStages; ++stage) {
    const MemoriesRules::Values targets = MemoriesRules::TargetValues(stage);
    for (int cloud = 1; cloud <= MemoriesRules::kClouds; ++cloud) {
      for (const auto& drive : MemoriesRules::Drives(stage, cloud)) {
        const auto look = MemoriesRules::PieceLook(stage, drive.piece, targets);
        // Cloud 1 sets a piece's height, cloud 2 its sideways place and cloud 3 its fade. The
        // optional is compared as it is, so a driven coordinate that is absent fails the test and
        // is never dereferenced.
        const std::optional<double> got = cloud == 1 ? look.y : cloud == 2 ? look.x : look.fade;
        EXPECT_EQ(got, drive.target) << stage << " " << cloud << " " << drive.piece;
        EXPECT_EQ(look.darkness, 0);
      }
    }
  }
}

TEST(MemoriesRulesTest, PiecesFollowTheCloudsAndDarkenAwayFromThem) {
  // Stage 1 piece 1 is driven by all three clouds; piece 8 of stage 2 by cloud 3 alone.
  const auto look = MemoriesRules::PieceLook(1, 1, {0.7, 0.2, 0.6});
  // Stage 1's targets are 0.9, 0.5 and 0.2, so the clouds are off by 0.2, 0.3 and 0.4. The piece
  // stands at y 225 and x 406 with fade 0.6.
  EXPECT_DOUBLE_EQ(*look.y, 271 + 230 * (0.7 - 0.9));
  EXPECT_DOUBLE_EQ(*look.x, 286 - 400 * (0.2 - 0.5));
  EXPECT_DOUBLE_EQ(*look.fade, 1 - (0.6 - 0.2));
  // Darkness is the mean of the first two distances, 0.25; cloud 3's 0.4 has no part in it. The
  // mean covers just the clouds that are off, as the next check shows: one cloud off by 0.2 gives
  // 0.2, not 0.1.
  EXPECT_DOUBLE_EQ(look.darkness, (0.2 + 0.3) / 2);
  // Only cloud 1 off its target: its distance alone.
  EXPECT_DOUBLE_EQ(MemoriesRules::PieceLook(1, 1, {0.7, 0.5, 0.2}).darkness, 0.2);

  // Clouds 1 and 2 stand at the ends of their tracks here, yet pieces they don't drive must not
  // darken.
  for (const auto& [stage, piece] : {std::pair{2, 8}, std::pair{3, 13}}) {
    EXPECT_EQ(MemoriesRules::PieceLook(stage, piece, {0, 1, 0.5}).darkness, 0);
  }
  // Far off, a faded piece is gone, and no smaller than a fifth.
  const auto gone = MemoriesRules::PieceLook(1, 4, {0.9, 0.5, 1});
  EXPECT_EQ(*gone.fade, 1);
  // Cloud 3 at 0 is 0.2 below its target, and the fade drops by that distance just as it does
  // above the target: 1 - 0.2 = 0.8.
  const auto faded = MemoriesRules::PieceLook(1, 3, {0.9, 0.5, 0});
  EXPECT_EQ(*faded.fade, 0.8);
  const auto decoy = MemoriesRules::PieceLook(1, 8, {0.9, 0.5, 1});
  EXPECT_EQ(*decoy.fade, 0);
  EXPECT_EQ(decoy.scale(), 0.2);
  EXPECT_TRUE(MemoriesRules::IsDecoy(1, 8));
  EXPECT_FALSE(MemoriesRules::IsDecoy(1, 1));
}

TEST(MemoriesRulesTest, NinePixelsOffPassAndTenDoNot) {
  for (int stage = 1; stage <= MemoriesRules::kStages; ++stage) {
    for (int cloud = 0; cloud < MemoriesRules::kClouds; ++cloud) {
      for (const auto& [off, fits] :
           {std::pair{9, true}, std::pair{-9, true}, std::pair{10, false}, std::pair{-10, false}}) {
        MemoriesRules::Values values = MemoriesRules::TargetValues(stage);
        // Here the cloud is a zero-based index into the values, unlike the numbering from 1
        // elsewhere. One cloud is moved at a time, so a single miss must be enough to fail: 9
        // pixels is 0.05625 of the track, 10 is 0.0625.
        values[cloud] += off / 160.0;
        EXPECT_EQ(MemoriesRules::Fits(stage, values), fits) << stage << cloud << off;
      }
    }
  }
}

TEST(MemoriesRulesTest, StagesRestartAndMoveOn) {
  MemoriesRules rules;
  EXPECT_EQ(rules.values(), MemoriesRules::StartValues(1));
  rules.Begin();
  rules.SetCloud(1, 400);
  // 400 lies far past the end of the track, so the offset is held at 160.
  EXPECT_EQ(rules.offset(1), 160);
  rules.NextStage();
  EXPECT_EQ(rules.stage(), 2);
  EXPECT_EQ(rules.values(), MemoriesRules::StartValues(2));
  rules.Begin();
  // Moves cloud 2 off its start at 0.1, so that the restart has something to undo.
  rules.SetCloud(2, 0);
  rules.Restart();
  EXPECT_EQ(rules.values(), MemoriesRules::StartValues(2));
  // A restart clears the begun flag of the current stage and leaves those of earlier stages set.
  EXPECT_TRUE(rules.has_begun(1));
  EXPECT_FALSE(rules.has_begun(2));
  EXPECT_TRUE(MemoriesRules::Solved().IsSolved());
}

TEST(MemoriesRulesTest, AMalformedLayoutIsRefused) {
  const Layout good = MemoriesRules().ToLayout();
  EXPECT_TRUE(MemoriesRules::From(good));
  EXPECT_EQ(good, (Layout{{0.7, 0.2, 0.6}, 1, {0, 0, 0}}));
  EXPECT_EQ(MemoriesRules::Solved().ToLayout(), (Layout{{0.3, 0.6, 0.8}, 3, {1, 1, 1}}));
  // Whole numbers are values too: 1 is the top of the track.
  EXPECT_TRUE(MemoriesRules::From(Layout{{1, 0, 0.5}, 2, {1, 0, 0}}));
  // Each layout breaks one rule: a value above 1 or below 0, a stage past the last, two flags, two
  // values, a fractional stage, no flags, or nothing at all.
  for (const Layout& bad :
       {Layout{{0, 1.01, 0}, 1, {0, 0, 0}}, Layout{{-0.1, 0, 0}, 1, {0, 0, 0}},
        Layout{{0.7, 0.2, 0.6}, 4, {0, 0, 0}}, Layout{{0.7, 0.2, 0.6}, 1, {1, 1}},
        Layout{{0.7, 0.2}, 1, {0, 0, 0}}, Layout{{0.7, 0.2, 0.6}, 1.5, {0, 0, 0}},
        Layout{{0.7, 0.2, 0.6}, 1}, Layout{}}) {
    EXPECT_FALSE(MemoriesRules::From(bad));
  }
}

std::string CloudName(int cloud) { return Name("spr_memories_cloud_{}", cloud); }

// Plays the game with the pointer: clouds are pressed and pulled up or down.
template <typename Base>
class MemoriesPlay : public Base {
 protected:
  // Presses the cloud, pulls it `up` pixels and lets go.
  void Pull(int cloud, int up, std::string_view then = "settle") {
    // The place is read once, before the press, and both moves are measured from it, so the
    // cloud's own motion doesn't shift the path. Screen y grows downwards, so a negative pull
    // lowers the cloud. Members are reached through this because the base is a template parameter.
    const Vec2 at = this->Obj(CloudName(cloud)).AbsolutePos();
    this->Do(Name("move {} {}\npress\nmove {} {}\nmove {} {}\nrelease\n{}", at.x, at.y, at.x,
                  at.y - up / 2, at.x, at.y - up, then));
  }
  // Pulls each cloud onto this stage's target, and cloud 3 `miss` pixels beyond.
  void Solve(int stage, int miss = 0) {
    const MemoriesRules::Values targets = MemoriesRules::TargetValues(stage);
    for (int cloud = 1; cloud <= 3; ++cloud) {
      // A cloud's y is minus its height on the track, so the sign is turned to get pixels up.
      const int now = static_cast<int>(-this->Obj(CloudName(cloud)).y());
      // In stage 1 the clouds go from 112 to 144, 32 to 80 and 96 to 32, which are pulls of 32, 48
      // and -64. The miss is added upwards whichever way cloud 3 travels: with 10 it stops at 42.
      const int up = Pixels(targets[cloud - 1]) - now + (cloud == 3 ? miss : 0);
      // The last pull waits briefly instead of settling, so the caller can time what the solved
      // stage sets off.
      if (up != 0) Pull(cloud, up, cloud == 3 ? "wait 0.1" : "settle");
    }
  }
};

class MemoriesTest : public MemoriesPlay<Level2Test> {
 protected:
  void Start() {
    SkipTo("opn_memories");
    StartIn("mg_memories");
  }
  ProgressRecord& record() { return state().played().records["win_memories"]; }
  // Entry `index` of the saved layout {values, stage, begun}, or none.
  Layout Entry(size_t index) {
    const Layout* entry = record().state.Entry(index, 3);
    // A missing entry becomes an empty layout, so a test fails on the comparison instead of
    // dereferencing null.
    return entry ? *entry : Layout();
  }
  std::string Caption() { return Obj("txt_int_blackbartext").text(); }
  // The wait comes first because the catcher ignores clicks while a picture is still coming in.
  void Continue() { Do("wait 1.2\nclick obj_memories_continue\nwait 0.1"); }
  // Call this before the settling that completes the win, so that the names are already allowed
  // when they turn up.
  void AllowSwamp() {
    for (const char* name :
         {"gmg_swamp_memories", "grm_swamp_nearchapel_focus", "spr_swamp_bookcase_book_1",
          "spr_swamp_bookcase_book_2", "spr_swamp_bookcase_book_3",
          "spr_swamp_bookcase_book_1_without_page", "spr_swamp_bookcase_book_2_without_page",
          "spr_swamp_bookcase_book_3_without_page"}) {
      AllowUnknown(name);
    }
  }
};

TEST_F(MemoriesTest, RealMovesBringTheThreeMemoriesBack) {
  Start();
  EXPECT_TRUE(IsDone("opn_memories"));
  EXPECT_TRUE(Logged("drag mode off"));
  EXPECT_TRUE(Heard("aud_mg_memories_to_pieces"));
  Shot("memories");
  EXPECT_EQ(record().state, (Layout{{0.7, 0.2, 0.6}, 1, {1, 0, 0}}));

  Solve(1);
  Wait(1.2);
  EXPECT_EQ(Caption(), "bbt_memories_charles_voc_1");
  EXPECT_NE(level().audio.voc().find("aud_mg_memories_1_voc"), std::string::npos);
  // The saved stage moves on as soon as the stage is solved, while its line is still on screen and
  // before Continue is clicked.
  EXPECT_EQ(Entry(1), Layout(2));
  // The line holds the input: neither a reset nor a cloud takes it.
  EXPECT_FALSE(CanClick("obj_int_button_reset"));
  EXPECT_FALSE(CanClick(CloudName(1)));
  Shot("memories_stage_1_won");
  Continue();
  Settle();
  EXPECT_EQ(Obj("obj_memories_stage_2").alpha(), 1);
  EXPECT_EQ(-Obj(CloudName(2)).y(), Pixels(0.1));

  Solve(2);
  Continue();
  Wait(8);
  EXPECT_NE(Caption(), "bbt_memories_charles_voc_2_2");
  Settle();
  Shot("memories_stage_3");

  // Forgets the earlier sounds, so that the win sound checked below must come from the last stage.
  mixer_.played.clear();
  Solve(3);
  Wait(1.2);
  EXPECT_EQ(Caption(), "bbt_memories_charles_voc_3");
  Wait(14);
  EXPECT_TRUE(Heard("aud_mg_memories_win"));
  AllowSwamp();
  // The picture is there to take once it has come in, not many seconds after.
  Wait(4.5);
  EXPECT_TRUE(CanClick("obj_memories_happypicture"));
  Settle();
  EXPECT_TRUE(IsDone("win_memories"));
  EXPECT_TRUE(state().noskipgames.contains("win_memories"));
  EXPECT_EQ(Caption(), "bbt_memories_after_win");
  EXPECT_FALSE(Obj("obj_memories_stage_1"));
  Shot("memories_won");

  Click("obj_memories_happypicture");
  Settle();
  EXPECT_TRUE(Holds("inv_happypicture"));
  EXPECT_TRUE(IsDone("get_happypicture"));
  EXPECT_TRUE(Logged("drag mode on"));
}

// What is drawn of the pieces stays inside the stage's whole picture, at its start and once solved
// with the pieces left where the clouds and their floating put them, and the picture lies clear of
// the sliders' panel.
TEST_F(MemoriesTest, ThePiecesAreDrawnOnlyInsideThePicture) {
  const auto field_bounds = [this](const std::string& name) {
    const Object thing = Obj(name);
    return BoundsOf(thing.ToField().Apply(Rect::Centred(thing.DrawnSize())));
  };
  const auto clip_of = [this](const std::string& name) {
    // Starts larger than any picture, so a chain of parents without a crop leaves the bounds
    // unchanged. The walk then narrows it by each parent's crop up to the root.
    Rect clip{-10000, -10000, 20000, 20000};
    for (std::string at = Obj(name).parent(); !at.empty(); at = Obj(at).parent()) {
      if (const auto crop = Obj(at).crop()) {
        clip = Intersection(clip, BoundsOf(Obj(at).ToField().Apply(*crop)));
      }
    }
    return clip;
  };
  const auto expect_inside = [&](int stage) {
    const Rect picture = field_bounds(Name("spr_memories_stage_{}_win", stage));
    const Rect panel = field_bounds("spr_memories_panel");
    EXPECT_GT(picture.x, panel.x + panel.w) << "stage " << stage;
    for (int piece = 1; piece <= MemoriesRules::Pieces(stage); ++piece) {
      const std::string name = Name("spr_memories_picture_{}_{}_black", stage, piece);
      const Rect drawn = Intersection(field_bounds(name), clip_of(name));
      // A piece cropped away completely draws nothing, and its empty rectangle has no meaningful
      // edges to compare.
      if (drawn.IsEmpty()) continue;
      EXPECT_GE(drawn.x, picture.x - 0.5) << name;
      EXPECT_GE(drawn.y, picture.y - 0.5) << name;
      EXPECT_LE(drawn.x + drawn.w, picture.x + picture.w + 0.5) << name;
      EXPECT_LE(drawn.y + drawn.h, picture.y + picture.h + 0.5) << name;
    }
  };
  Start();
  for (int stage = 1; stage <= MemoriesRules::kStages; ++stage) {
    SCOPED_TRACE(stage);
    expect_inside(stage);
    Solve(stage);
    Wait(1.2);
    expect_inside(stage);
    // The last stage leads to the win and not to another stage, so there is no further start to
    // check.
    if (stage == MemoriesRules::kStages) break;
    Continue();
    Settle();
  }
}

TEST_F(MemoriesTest, ACloudStopsAtItsEndsAndIsStoredOnlyAtTheDrop) {
  screen_size_ = {1024, 768};
  Start();
  Shot("memories_narrow");
  const Vec2 at = Obj(CloudName(1)).AbsolutePos();
  // 0.7 is 112 pixels up: 48 more reach the top, and the cloud waits there.
  Do(Name("move {} {}\npress\nmove {} {}", at.x, at.y, at.x, at.y - 100));
  EXPECT_EQ(Obj(CloudName(1)).y(), -160);
  // At the top the value is 1, so the piece stands at 271 + 23 = 294, although the pointer asked
  // for 212 pixels.
  EXPECT_EQ(Obj("obj_memories_picture_1_1").y(), 271 + 230 * (1 - 0.9));
  EXPECT_EQ(Entry(0), (Layout{0.7, 0.2, 0.6}));
  Do(Name("move {} {}", at.x, at.y - 58));
  EXPECT_EQ(Obj(CloudName(1)).y(), -160);
  // The cloud follows the pointer's whole distance from the press, 112 + 40 = 152, so the
  // overshoot past the top leaves no lag on the way back.
  Do(Name("move {} {}", at.x, at.y - 40));
  EXPECT_EQ(Obj(CloudName(1)).y(), -152);
  Do("release\nsettle");
  // 152 of 160 pixels is 0.95. The pull below takes off 20 more, and 132 of 160 is 0.825.
  EXPECT_EQ(Entry(0), (Layout{0.95, 0.2, 0.6}));
  // A second pull starts from the stored place, not from zero.
  Pull(1, -20);
  EXPECT_EQ(Entry(0), (Layout{0.825, 0.2, 0.6}));
  EXPECT_EQ(Obj(CloudName(1)).y(), -132);
}

TEST_F(MemoriesTest, TenPixelsOffIsNotSolvedAndNineIs) {
  Start();
  Solve(1, /*miss=*/10);
  Settle();
  EXPECT_EQ(Entry(1), Layout(1));
  // One pixel down takes cloud 3 from 42 to 41, nine above its target of 32, and the drop is
  // tested again.
  Pull(3, -1, "wait 1.2");
  EXPECT_EQ(Entry(1), Layout(2));
  EXPECT_EQ(Caption(), "bbt_memories_charles_voc_1");
}

TEST_F(MemoriesTest, TheLoadWritesTheFreshStateWithSkipZero) {
  SkipTo("opn_memories");
  // Before the game is ever opened.
  StartIn("rm_swamp");
  // No begun flag is set until the puzzle is opened; entering it sets the first.
  EXPECT_EQ(record().state, (Layout{{0.7, 0.2, 0.6}, 1, {0, 0, 0}}));
  EXPECT_EQ(record().skip, std::optional(false));
}

TEST_F(MemoriesTest, AStageUnderWayIsResumedAndAResetRestartsOnlyIt) {
  Start();
  Solve(1);
  Continue();
  Settle();
  Pull(2, 30);
  mixer_.played.clear();
  Resume();
  EXPECT_FALSE(Heard("aud_mg_memories_to_pieces"));
  EXPECT_EQ(-Obj(CloudName(2)).y(), Pixels(0.1) + 30);
  EXPECT_EQ(Obj("obj_memories_stage_2").alpha(), 1);

  PressReset();
  EXPECT_TRUE(Heard("aud_mg_memories_to_pieces"));
  // The second flag is set again although a restart clears it, because the stage begins anew at
  // once, with its opening sound.
  EXPECT_EQ(record().state, (Layout{{0.7, 0.1, 0.2}, 2, {1, 1, 0}}));
  EXPECT_EQ(-Obj(CloudName(2)).y(), Pixels(0.1));
  EXPECT_EQ(record().skip, std::optional(false));
}

TEST_F(MemoriesTest, ASkipPlaysEveryLineAndCountsForNoAchievement) {
  Start();
  Do("wait 125\nclick int_button_skip\nsettle\nclick dialog_common_button_left\nwait 1.5");
  // The skip is recorded at once, while the three closing lines have yet to play.
  EXPECT_EQ(record().skip, std::optional(true));
  EXPECT_EQ(Caption(), "bbt_memories_charles_voc_1");
  Continue();
  EXPECT_EQ(Caption(), "bbt_memories_charles_voc_2");
  // While line 2's picture comes in, the catcher takes no click.
  Do("wait 0.4\nmove 512 384\npress\nrelease\nwait 0.1");
  EXPECT_EQ(Caption(), "bbt_memories_charles_voc_2");
  Continue();
  EXPECT_EQ(Caption(), "bbt_memories_charles_voc_3");
  Wait(1.5);
  // Each picture gives way to the next, where the earlier ones peeked out beside the last.
  EXPECT_EQ(Obj("obj_memories_stage_1").alpha(), 0);
  EXPECT_EQ(Obj("obj_memories_stage_2").alpha(), 0);
  EXPECT_EQ(Obj("obj_memories_stage_3").alpha(), 1);
  Wait(5.5);
  EXPECT_NE(Caption(), "bbt_memories_charles_voc_2_2");
  AllowSwamp();
  Settle();
  EXPECT_TRUE(IsDone("win_memories"));
  EXPECT_EQ(record().state, MemoriesRules::Solved().ToLayout());
  EXPECT_TRUE(state().playedgames.contains("win_memories"));
  EXPECT_FALSE(state().noskipgames.contains("win_memories"));
}

TEST_F(MemoriesTest, ASavedSkipIsWonOnEntryWithItsClosingLine) {
  SkipTo("win_memories");
  // Written to the profile before the room starts, so the game loads a solved, skipped puzzle
  // whose win has not yet been marked done.
  ProgressRecord& saved = profile_.played().records["win_memories"];
  saved.state = MemoriesRules::Solved().ToLayout();
  saved.skip = true;
  StartIn("mg_memories", "wait 2");
  EXPECT_EQ(Caption(), "bbt_memories_charles_voc_3");
  AllowSwamp();
  Settle();
  EXPECT_TRUE(IsDone("win_memories"));
  EXPECT_FALSE(state().noskipgames.contains("win_memories"));
}

TEST_F(MemoriesTest, AfterTheWinTheRoomShowsTheReward) {
  SkipTo("get_happypicture");
  StartIn("mg_memories");
  EXPECT_TRUE(CanClick("obj_memories_happypicture"));
  EXPECT_EQ(Obj("anm_memories_picture").alpha(), 1);
  EXPECT_FALSE(Obj("obj_memories_stage_3"));
}

using MemoriesReplayTest = MemoriesPlay<ReplayTest>;

TEST_F(MemoriesReplayTest, EveryReplayStartsAfreshAndLeavesTheStoryAlone) {
  StartOnPageOf("mg_memories");
  BeginReplay();
  // Leaves a moved cloud in an abandoned replay; the first round below must still open at 0.7, and
  // the second must do so after a finished one.
  Pull(1, 20);
  GiveUpReplay("grm_memories_swamp");
  for (int round = 0; round < 2; ++round) {
    BeginReplay();
    EXPECT_FALSE(CanClick("int_button_skip"));
    EXPECT_EQ(-Obj(CloudName(1)).y(), Pixels(0.7));
    for (int stage = 1; stage <= 3; ++stage) {
      Solve(stage);
      Do("wait 1.2\nclick obj_memories_continue\nsettle");
    }
    EXPECT_FALSE(Heard("aud_mg_memories_win"));
    Shot("memories_replay");
    CloseResult();
  }
  // Checked last, so it covers the abandoned replay as well as both finished ones.
  ExpectStoryUntouched();
}

}  // namespace
}  // namespace wh
