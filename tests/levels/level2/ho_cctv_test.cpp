/*
 * Checks a search scene of three cameras with four things each, followed by a safe on a fourth
 * screen. Two tests call the camera arithmetic and the reader of saved finds directly; the others
 * play the scene through clicks, hints, reloads and replays. The clicks follow the kItems table,
 * and the results come from the screens' alpha, the objects' positions and the win_cctv record.
 * Finding the twelfth thing moves the scene to its second stage, where only the safe's button is
 * left to press.
 */
#include "game/interface/interface.h"
#include "levels/level2/ho_cctv/cctv_screens.h"
#include "levels/level2/replay_test.h"

namespace wh {
namespace {

using level2::cctv::kItems;

// The places of the two arrows. A thing on a camera that is not shown waits at the arrow that
// leads to it, so a hint for that thing points at the arrow.
constexpr Vec2 kPrevious{851, 511};
constexpr Vec2 kNext{900, 477};
// The colour of a task whose thing is on another camera: 132, 213 and 245 out of 255. Tasks for
// the camera shown are white.
constexpr Color kMarked{0.517647, 0.835294, 0.960784};

TEST(CctvScreensTest, ArrowsGoRoundTheThreeCameras) {
  using level2::cctv::ArrowTo;
  using level2::cctv::Switched;
  // The second argument is the step, and it wraps at both ends: 3 + 1 gives 1, and 1 - 1 gives 3.
  EXPECT_EQ(Switched(3, 1), 1);
  EXPECT_EQ(Switched(1, -1), 3);
  EXPECT_EQ(Switched(2, 1), 3);
  EXPECT_EQ(Switched(2, -1), 1);
  // The first argument is the camera wanted, the second the one shown. From 3 the way to 1 is
  // forwards over the end; from 1 the way to 3 is backwards.
  EXPECT_EQ(ArrowTo(1, 3), kNext);
  EXPECT_EQ(ArrowTo(3, 1), kPrevious);
  EXPECT_EQ(ArrowTo(2, 1), kNext);
}

// A good record has three unnamed rows of four numbers, each 0 or 1. One fault anywhere, be it a
// short or empty row, a 2, a missing row or named rows, empties the whole result and not just the
// row concerned.
TEST(CctvScreensTest, ADamagedRecordFindsNothing) {
  using level2::cctv::ReadFinds;
  const level2::cctv::Finds none{};
  const Layout good{{1, 0, 0, 1}, {0, 0, 0, 0}, {0, 1, 0, 0}};
  EXPECT_EQ(ReadFinds(good)[0], (std::array<int, 4>{1, 0, 0, 1}));
  EXPECT_EQ(ReadFinds(good)[2], (std::array<int, 4>{0, 1, 0, 0}));
  for (const Layout& bad :
       {Layout{}, Layout{{1, 0, 0}, {0, 0, 0, 0}, Layout{}},
        Layout{{2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, Layout{{0, 0, 0, 0}, {0, 0, 0, 0}},
        Layout(Layout::Named{{"1", {0, 0, 0, 0}}, {"2", {0, 0, 0, 0}}, {"3", {0, 0, 0, 0}}})}) {
    EXPECT_EQ(ReadFinds(bad), none);
  }
}

class CctvTest : public Level2ReplayTest {
 protected:
  void Enter() {
    SkipTo("win_cctv");
    StartIn("ho_cctv");
    LetPanelRest();
  }
  void LetPanelRest() { Do("settle\nwait 1\nsettle"); }
  // Control 1 goes to the previous camera, 2 to the next, and 3 opens the safe.
  void Press(int control) {
    Click(Name("obj_cctv_control_{}", control));
    LetPanelRest();
  }
  // The number of the one screen at full alpha, 0 if there is none, and -1 as soon as there are
  // two or more.
  int Shown() {
    int shown = 0;
    for (int screen = 1; screen <= 4; ++screen) {
      if (Obj(Name("obj_cctv_screen_{}", screen)).alpha() == 1) shown = shown ? -1 : screen;
    }
    return shown;
  }
  // Finds the things of the screen shown.
  void FindShown() {
    // Shown() is asked once, before the loop, so the row stays the same even when the last find
    // changes the screen. It must be 1 to 3 here, because it indexes the table.
    for (const auto& item : kItems[Shown() - 1]) {
      Click(Name("obj_cctv_{}", item.name));
      LetPanelRest();
    }
  }
  // Must begin on camera 1. There is no press after camera 3, because the last find turns to the
  // safe by itself.
  void FindAll() {
    for (int screen = 1; screen <= 3; ++screen) {
      FindShown();
      if (screen < 3) Press(2);
    }
  }
  // Makes the hint ready at once, clicks it and gives the comet time to reach its place. Returns
  // the zero vector when no comet appears, which callers must check before they click there.
  Vec2 HintedAt() {
    level().interface.ButtonHintReload(0);
    Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
    const Object comet = Obj("fx_hint_place_ho_cctv");
    return comet ? comet.AbsolutePos() : Vec2{};
  }
  Color SlotColor(int slot) { return Obj(Name("txt_int_taskpanel_task_{}", slot)).color(); }
  // Looked up anew on each call, so that no reference to the old state is kept across Resume().
  ProgressRecord& record() { return state().played().records["win_cctv"]; }
};

TEST_F(CctvTest, OnlyTheCameraShownCanBeSearched) {
  Enter();
  Shot("cctv_1");
  EXPECT_EQ(Shown(), 1);
  EXPECT_TRUE(CanClick("obj_cctv_stroller"));
  EXPECT_FALSE(CanClick("obj_cctv_bicycle"));
  // The bicycle belongs to camera 2 and the hat to camera 3, so from camera 1 they wait at the
  // next and the previous arrow.
  EXPECT_EQ(Obj("obj_cctv_bicycle").pos(), kNext);
  EXPECT_EQ(Obj("obj_cctv_hat").pos(), kPrevious);
  EXPECT_EQ(SlotColor(1), (Color{1, 1, 1})) << "the pram is on screen";
  EXPECT_EQ(SlotColor(2), kMarked) << "the bicycle is not";
  Click("obj_cctv_teddy");
  LetPanelRest();
  EXPECT_FALSE(Obj("spr_cctv_teddy"));
  EXPECT_FALSE(CanClick("obj_cctv_teddy")) << "a find counts once";
  // The teddy is the second of camera 1's four things, so only the second number of the first row
  // changes.
  EXPECT_EQ(record().state, (Layout{{0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));

  EXPECT_TRUE(Heard("level2/audio/env/aud_ho_cctv_env"));
  EXPECT_TRUE(Heard("common/audio/aud_ho_1_mus"));
  Press(1);
  EXPECT_TRUE(Heard("level2/audio/sfx/aud_ho_cctv_switch"));
  EXPECT_EQ(Shown(), 3) << "from the first camera back to the last";
  Shot("cctv_3");
  EXPECT_EQ(SlotColor(4), (Color{1, 1, 1}));
  EXPECT_EQ(SlotColor(1), kMarked);
  EXPECT_TRUE(CanClick("obj_cctv_hat"));
  EXPECT_EQ(Obj("obj_cctv_stroller").pos(), kNext);
  Press(2);
  EXPECT_EQ(Shown(), 1) << "and from the last on to the first";
  Press(2);
  EXPECT_EQ(Shown(), 2);
  Shot("cctv_2");
  EXPECT_EQ(Obj("obj_cctv_bicycle").pos(), (Vec2{154, 416}));
  EXPECT_EQ(Obj("obj_cctv_stroller").pos(), kPrevious);
}

TEST_F(CctvTest, TheHintTurnsToAnArrowOnceTheCameraIsCleared) {
  Enter();
  const Vec2 first = HintedAt();
  LetPanelRest();
  bool on_screen = false;
  // Any of the camera's four things will do, as the test does not fix which one the hint picks.
  for (const auto& item : kItems[0])
    on_screen |= first == Obj(Name("obj_cctv_{}", item.name)).AbsolutePos();
  EXPECT_TRUE(on_screen) << first.x << " " << first.y;

  FindShown();
  const Vec2 arrow = HintedAt();
  // With camera 1 cleared, both other cameras still hold things, so either arrow is a right
  // answer.
  EXPECT_TRUE(arrow == Obj("obj_cctv_control_1").AbsolutePos() ||
              arrow == Obj("obj_cctv_control_2").AbsolutePos())
      << arrow.x << " " << arrow.y;
  Do(Name("click {} {}", arrow.x, arrow.y));
  LetPanelRest();
  EXPECT_NE(Shown(), 1);
}

TEST_F(CctvTest, HintsAloneLeadAcrossTheCamerasToTheSafe) {
  Enter();
  // The shortest way takes 15 hints: twelve finds, two arrows and the safe. The limit ends the
  // loop if hints stop making progress.
  constexpr int kMostHints = 40;
  for (int hint = 1; hint <= kMostHints && !IsDone("win_cctv"); ++hint) {
    const Vec2 at = HintedAt();
    ASSERT_NE(at, Vec2{}) << "hint " << hint << " shows nothing";
    Do(Name("click {} {}", at.x, at.y));
    LetPanelRest();
  }
  Do("wait 3\nsettle");
  EXPECT_TRUE(IsDone("win_cctv"));
  EXPECT_TRUE(state().nohintho.empty());
}

TEST_F(CctvTest, TheSafeFollowsTheTwelveAndOpensThePoliceStationsSafe) {
  Enter();
  FindAll();
  EXPECT_EQ(Shown(), 4);
  EXPECT_EQ(record().stage->current, 2);
  EXPECT_TRUE(Obj("spr_cctv_control_3_light").IsAnimating(Prop::kAlpha));
  EXPECT_FALSE(CanClick("obj_cctv_control_1"));
  Shot("cctv_safe");

  // Set before Resume(), so that the reloaded scene is laid out for the narrow screen.
  screen_size_ = {1024, 768};
  Resume();
  LetPanelRest();
  Shot("cctv_safe_narrow");
  EXPECT_EQ(Shown(), 4) << "a visit in the second stage opens on the safe";
  EXPECT_TRUE(Obj("spr_cctv_control_3_light").IsAnimating(Prop::kAlpha));
  EXPECT_FALSE(Obj("spr_cctv_stroller"));
  EXPECT_FALSE(Obj("spr_cctv_stroller_shadow"));
  ASSERT_TRUE(CanClick("obj_cctv_control_3"));
  Press(3);
  EXPECT_TRUE(Heard("level2/audio/sfx/aud_ho_cctv_click"));
  Do("wait 3\nsettle");
  EXPECT_TRUE(Heard("level2/audio/sfx/aud_ho_cctv_open"));
  EXPECT_TRUE(IsDone("win_cctv"));
  EXPECT_EQ(state().played().common.currentroom, "rm_policestation");
}

// The safe's rising caption stays clear of the console's buttons all the way up.
TEST_F(CctvTest, TheSafesCaptionRisesClearOfTheConsole) {
  Enter();
  FindAll();
  Click("obj_cctv_control_3");
  int seen = 0;
  // Twelve looks 0.15 seconds apart follow the caption for 1.8 seconds.
  for (int step = 0; step < 12; ++step) {
    if (Obj("txt_cctv_safe_name")) {
      ++seen;
      for (int control = 1; control <= 3; ++control) {
        EXPECT_FALSE(Obj("txt_cctv_safe_name").Overlaps(Name("obj_cctv_control_{}", control)))
            << "control " << control << " at step " << step;
      }
    }
    Do("wait 0.15");
  }
  // The overlap checks run only while the caption exists, so without at least six sightings the
  // test would pass having checked little.
  EXPECT_GT(seen, 5);
}

// The safe's find lands while the options show, so the win runs on under them, and the credits
// taken from them are cut short by its way back to the police station, which must have its
// interface again.
TEST_F(CctvTest, TheWinLeavingTheCreditsGivesTheInterfaceBack) {
  Enter();
  FindAll();
  Click("obj_cctv_control_3");
  // The menu is clicked without letting the safe's opening finish. The expected lock shows that
  // the win is still running when the credits are chosen.
  Do(R"(click obj_int_button_menu
        until dialog_options_button_credits
        wait 1
        expect /locked true
        click dialog_options_button_credits
        wait 3
        settle)");
  EXPECT_TRUE(IsDone("win_cctv"));
  EXPECT_EQ(status().room, "rm_policestation");
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(CanClick("obj_int_button_hint_button"));
  EXPECT_TRUE(CanClick("obj_int_button_menu"));
  EXPECT_EQ(Obj(kInterfaceRoot).alpha(), 1);
}

// What was found before a load is gone from the screen and takes no click, on the camera shown
// and, by the arrows, on the others.
TEST_F(CctvTest, ThingsFoundBeforeALoadTakeNoClick) {
  Enter();
  FindShown();
  Press(2);
  // Camera 2 is left half searched: after the load its bicycle must be dead while its bag still
  // takes a click.
  Click("obj_cctv_bicycle");
  LetPanelRest();
  Resume();
  LetPanelRest();
  ASSERT_EQ(Shown(), 1);
  for (const auto& item : kItems[0]) EXPECT_FALSE(CanClick(Name("obj_cctv_{}", item.name)));
  Press(2);
  EXPECT_FALSE(CanClick("obj_cctv_bicycle"));
  EXPECT_TRUE(CanClick("obj_cctv_bag"));
  EXPECT_EQ(record().state, (Layout{{1, 1, 1, 1}, {1, 0, 0, 0}, {0, 0, 0, 0}}));
}

TEST_F(CctvTest, ADamagedRecordStartsTheCamerasAfresh) {
  SkipTo("win_cctv");
  // The damage goes into the profile before StartIn loads it. The state {{1, 7}} has one row, too
  // few numbers and a value above 1, and has to come back as three rows of four zeros.
  profile_.played().records["win_cctv"].start = true;
  profile_.played().records["win_cctv"].stage = Stage{1, 2};
  profile_.played().records["win_cctv"].state = {{1, 7}};
  StartIn("ho_cctv");
  LetPanelRest();
  EXPECT_EQ(record().state, (Layout{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
  EXPECT_TRUE(CanClick("obj_cctv_stroller"));
}

// A thing's shadow lies at its foot: the shadow picture's ellipse, 38 % of its size below its
// middle, falls between the thing's middle and the bottom of its picture.
TEST_F(CctvTest, EachShadowLiesAtTheFootOfItsThing) {
  Enter();
  int shadows = 0;
  for (const auto& screen : kItems) {
    for (const auto& item : screen) {
      const Object shadow = Obj(Name("spr_cctv_{}_shadow", item.name));
      if (!shadow) continue;
      ++shadows;
      const Object thing = Obj(Name("spr_cctv_{}", item.name));
      // Positions are middles, so a shadow drawn 100 high at y 400 touches the ground at 400 + 38
      // = 438.
      const double ground = shadow.pos().y + 0.38 * shadow.DrawnSize().y;
      EXPECT_GT(ground, thing.pos().y) << item.name;
      EXPECT_LE(ground, thing.pos().y + thing.DrawnSize().y / 2) << item.name;
      EXPECT_NEAR(shadow.pos().x, thing.pos().x, 6) << item.name;
    }
  }
  // Things without a shadow are skipped above, so the exact count keeps a misnamed picture from
  // passing unnoticed.
  EXPECT_EQ(shadows, 10);
}

TEST_F(CctvTest, ReplaysStartAgainOnTheFirstCameraWithTheLightOff) {
  StartOnPageOf("ho_cctv");
  // The first function leaves its replay on the safe with the light blinking. The second must then
  // find camera 1, the light dark and the stroller's shadow back before it plays to the end.
  ExpectReplays(
      "grm_cctv_policestation",
      [this] {
        FindAll();
        EXPECT_TRUE(Obj("spr_cctv_control_3_light").IsAnimating(Prop::kAlpha));
      },
      [this] {
        EXPECT_EQ(Shown(), 1);
        EXPECT_FALSE(Obj("spr_cctv_control_3_light").IsAnimating(Prop::kAlpha));
        EXPECT_EQ(Obj("spr_cctv_control_3_light").alpha(), 0);
        EXPECT_TRUE(Obj("spr_cctv_stroller_shadow"));
        FindAll();
        Press(3);
        Do("until obj_int_dialog_secretroom_exit");
      });
}

}  // namespace
}  // namespace wh
