/*
 * Plays the search scene ho_beasthouse with simulated clicks and checks both what is on screen and
 * what is kept in its progress record. The fixture skips the story to the scene's win, opens the
 * scene and finds things by short name; the order of kItems decides which of them can be clicked
 * at a given moment. A find goes into the record, from which a resumed scene is rebuilt. The tests
 * then cover hints, a damaged record, the gate in and out, and replays.
 */
#include <array>
#include <string_view>

#include "levels/level4/scenes_stand_in.h"

namespace wh {
namespace {

// In the picture panel's order.
constexpr std::array<const char*, 13> kItems = {
    "necklace", "footprint", "axe", "scissors", "tape", "mirror",   "hairbrush",
    "umbrella", "hat",       "bag", "hook",     "shoe", "secateurs"};

class BeastHouseTest : public Level4ReplayTest {
 protected:
  void Enter() {
    SkipTo("win_beasthouse");
    StartIn("ho_beasthouse");
    Rest();
  }
  // The clickable sprite of a thing. The panel's own entry for it is a separate object with the
  // prefix itm_, so a find has to remove both.
  static std::string Item(std::string_view item) { return Name("spr_beasthouse_{}", item); }
  void Find(std::string_view item) {
    Click(Item(item));
    Rest();
  }
  // Only the first seven of those left can be found at once.
  void ExpectFindable(size_t first_left) {
    // Holds only while the things found are exactly those before first_left. With first_left 4,
    // indices 4 to 10 must take a click, while 11 (shoe) and 12 (secateurs) must not yet.
    for (size_t i = first_left; i < kItems.size(); ++i) {
      EXPECT_EQ(CanClick(Item(kItems[i])), i < first_left + 7) << kItems[i];
    }
  }
  void FindAll() {
    // Goes in panel order because each find frees a place for the next thing. Starting with the
    // umbrella, at index 7, would click something that cannot be found yet.
    for (const char* item : kItems) Find(item);
  }
  // Looked up anew on each call, through the track being played at that moment, so no reference is
  // held across a Resume.
  ProgressRecord& record() { return state().played().records["win_beasthouse"]; }
};

// Covers the whole course of the scene: four finds, a resume, the other nine, then the win. The
// axe found in the scene is one of the thirteen things; inv_axe is the reward and comes later.
TEST_F(BeastHouseTest, ThirteenThingsGiveTheAxeAcrossAResume) {
  screen_size_ = {1024, 768};
  Enter();
  Shot("beasthouse_new_narrow");
  screen_size_ = {1366, 768};
  EXPECT_TRUE(Heard("level4/audio/env/aud_ho_beasthouse_env"));
  EXPECT_EQ(record().stage->current, 1);
  // The state is a single number: 0 while the umbrella is in its stand, 1 once it has been drawn
  // out.
  EXPECT_EQ(record().state, Layout({0}));
  ExpectFindable(0);
  EXPECT_TRUE(Obj("spr_beasthouse_umbrella_bl"));

  for (const char* item : {"necklace", "footprint", "axe", "scissors"}) Find(item);
  EXPECT_FALSE(Obj("spr_beasthouse_necklace_shadow"));
  EXPECT_EQ(record().found.size(), 4u);
  // Finds are kept in the order they were made, each with both its panel entry and its sprite.
  EXPECT_EQ(record().found[0].item, "itm_beasthouse_necklace");
  EXPECT_EQ(record().found[0].object, "spr_beasthouse_necklace");

  Resume();
  Rest();
  Shot("beasthouse_resumed");
  for (const char* gone : {"necklace", "footprint", "axe", "scissors"}) {
    EXPECT_FALSE(Obj(Item(gone))) << gone;
    EXPECT_FALSE(Obj(Name("itm_beasthouse_{}", gone))) << gone;
  }
  EXPECT_FALSE(Obj("spr_beasthouse_axe_shadow"));
  ExpectFindable(4);

  for (size_t i = 4; i < kItems.size(); ++i) Find(kItems[i]);
  Do("until obj_int_dialog_ho_button\nsettle");
  EXPECT_TRUE(IsDone("win_beasthouse"));
  // The win is recorded before the dialog is closed, but the reward reaches the bag only after its
  // button is clicked.
  EXPECT_FALSE(Holds("inv_axe"));
  Do("click obj_int_dialog_ho_button\nsettle\nwait 1\nsettle");
  EXPECT_TRUE(Holds("inv_axe"));
  EXPECT_EQ(status().room, "rm_outsidenightmarehouse");
  EXPECT_FALSE(Obj("gho_outsidenightmarehouse_beasthouse"));
  // The scene was won without asking for a hint, which is what puts it in this set; the run on
  // hints alone leaves the set empty.
  EXPECT_TRUE(state().nohintho.contains("win_beasthouse"));
  EXPECT_TRUE(state().playedhops.contains("win_beasthouse"));
}

// The umbrella is drawn up out of its stand and the bag out of its chest before they fly, while
// each caption rises where the thing lay.
TEST_F(BeastHouseTest, TheUmbrellaAndTheBagAreDrawnOutBeforeTheyFly) {
  struct Case {
    const char* item;
    Vec2 lift;
  };
  Enter();
  // Three finds bring both things within reach: indices 3 to 9 are then open, with the umbrella at
  // 7 and the bag at 9, the last of the seven.
  Find("necklace");
  Find("footprint");
  Find("axe");
  for (const Case& drawn : {Case{"umbrella", {6, -125}}, Case{"bag", {-8, -79}}}) {
    SCOPED_TRACE(drawn.item);
    const Vec2 lay = Obj(Item(drawn.item)).AbsolutePos();
    Click(Item(drawn.item));
    // Read straight after the click, without Rest, which would let the flight finish. The lift is
    // an offset from where the thing lay, and negative y is upwards.
    const Vec2 leaves = Obj(Item(drawn.item)).AbsolutePos();
    // The flight has set out meanwhile.
    EXPECT_NEAR(leaves.x, lay.x + drawn.lift.x, 8);
    EXPECT_NEAR(leaves.y, lay.y + drawn.lift.y, 8);
    const Object caption = Obj(Name("obj_beasthouse_{}_name", drawn.item));
    EXPECT_NEAR(caption.x(), lay.x, 1);
    EXPECT_NEAR(caption.y(), lay.y, 5);
    Rest();
  }
  EXPECT_FALSE(Obj("spr_beasthouse_umbrella_bl")) << "the cobweb went with the umbrella";
  EXPECT_EQ(record().state, Layout({1}));

  Resume();
  Rest();
  EXPECT_FALSE(Obj("spr_beasthouse_umbrella_bl"));
  EXPECT_FALSE(Obj(Item("umbrella")));
}

// The hint points only at what the panel offers, and clicking where it shows finds everything.
TEST_F(BeastHouseTest, TheHintAloneFindsAllThirteen) {
  Enter();
  for (int hint = 1; hint <= 13; ++hint) {
    SCOPED_TRACE(hint);
    level().interface.ButtonHintReload(0);
    Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
    const Object comet = Obj("fx_hint_place_ho_beasthouse");
    ASSERT_TRUE(comet);
    const Vec2 at = comet.AbsolutePos();
    // Clicks the bare point that the comet marks, not a named object, so a hint that is off its
    // target finds nothing and the count below fails.
    Do(Name("click {} {}", at.x, at.y));
    Rest();
    EXPECT_EQ(record().found.size(), static_cast<size_t>(hint));
  }
  Do("until obj_int_dialog_ho_button");
  EXPECT_TRUE(IsDone("win_beasthouse"));
  EXPECT_TRUE(record().is_hint);
  EXPECT_TRUE(state().nohintho.empty());
}

// The saved state {3, 3} has the wrong length and a value that is neither 0 nor 1. The umbrella
// among the finds settles it as {1}, so the cobweb must stay away. The record is damaged after
// SkipTo and before StartIn, which reads it.
TEST_F(BeastHouseTest, AMarkDamagedAfterTheUmbrellaIsReadFromTheFinds) {
  SkipTo("win_beasthouse");
  ProgressRecord& saved = profile_.played().records["win_beasthouse"];
  saved.start = true;
  saved.stage = Stage{1, 1};
  saved.state = {3, 3};
  saved.found = {{"", "itm_beasthouse_umbrella", "spr_beasthouse_umbrella"}};
  StartIn("ho_beasthouse");
  Rest();
  EXPECT_FALSE(Obj("spr_beasthouse_umbrella_bl"));
  EXPECT_FALSE(Obj(Item("umbrella")));
  EXPECT_EQ(record().state, Layout({1}));
}

TEST_F(BeastHouseTest, TheWayOutsideTheNightmareHouseLeadsInAndBack) {
  SkipTo("win_beasthouse");
  StartIn("rm_outsidenightmarehouse");
  Do("click gho_outsidenightmarehouse_beasthouse\nsettle\nwait 1\nsettle");
  ASSERT_EQ(status().room, "ho_beasthouse");
  Find("hairbrush");
  Do("click grm_beasthouse_outsidenightmarehouse\nsettle\nwait 1\nsettle");
  ASSERT_EQ(status().room, "rm_outsidenightmarehouse");
  EXPECT_TRUE(CanClick("gho_outsidenightmarehouse_beasthouse")) << "started is not won";
  Do("click gho_outsidenightmarehouse_beasthouse\nsettle\nwait 1\nsettle");
  // The hairbrush is index 6, the last of the first seven. With it gone, the umbrella at 7 opens
  // up, and the hat at 8 still waits.
  EXPECT_FALSE(Obj(Item("hairbrush")));
  EXPECT_TRUE(CanClick(Item("umbrella"))) << "the eighth takes the found one's place";
  EXPECT_FALSE(CanClick(Item("hat")));
}

// Once the bone key has opened the way, the hint outside leads into the scene.
TEST_F(BeastHouseTest, TheHintOutsideTheNightmareHousePointsAtTheBeastHouse) {
  SkipTo("win_beasthouse");
  StartIn("rm_outsidenightmarehouse");
  level().interface.ButtonHintReload(0);
  Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
  const Object comet = Obj("fx_hint_place_rm_outsidenightmarehouse");
  ASSERT_TRUE(comet);
  const Vec2 gate = Obj("gho_outsidenightmarehouse_beasthouse").AbsolutePos();
  EXPECT_NEAR(comet.AbsolutePos().x, gate.x, 1);
  EXPECT_NEAR(comet.AbsolutePos().y, gate.y, 1);
}

TEST_F(BeastHouseTest, ReplaysStartWhole) {
  StartOnPageOf("ho_beasthouse");
  ExpectReplays(
      "grm_beasthouse_outsidenightmarehouse",
      [this] {
        EXPECT_TRUE(CanClick("int_button_hint"));
        Find("necklace");
        // The umbrella can be clicked here because the necklace was found first. It also changes
        // the state to 1, which gives the next replay something to put back.
        Find("umbrella");
        EXPECT_FALSE(Obj("spr_beasthouse_umbrella_bl"));
      },
      [this] {
        EXPECT_TRUE(Obj("spr_beasthouse_umbrella_bl"));
        EXPECT_TRUE(Obj("spr_beasthouse_necklace_shadow"));
        EXPECT_TRUE(Obj("itm_beasthouse_umbrella"));
        EXPECT_EQ(state().played().records["win_beasthouse"].state, Layout({0}));
        ExpectFindable(0);
        FindAll();
        EXPECT_TRUE(IsSecretDone("win_beasthouse"));
        EXPECT_FALSE(Obj("grm_beasthouse_outsidenightmarehouse").input());
      });
  // A replay won to the end gives no reward.
  EXPECT_FALSE(Holds("inv_axe"));
}

}  // namespace
}  // namespace wh
