/*
 * Plays the café of chapter 1 step by step and checks what can be clicked, held, seen and heard on
 * the way. A test first skips the story to an event, adjusts single records where it needs to, and
 * then starts in a room; Play and Apply carry on from there. A Resume in the middle separates what
 * is rebuilt from saved progress from what an animation merely left on screen.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "levels/level1/level1_test.h"

namespace wh {
namespace {

class CafeTest : public Level1Test {
 protected:
  // The skip comes before the start, so the room is built with that progress. Tests that change a
  // record in between call the two steps themselves.
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_cafe");
  }
  void TurnWheels(std::initializer_list<int> wheels) {
    for (int wheel : wheels) Do(Name("click obj_table_letters_input_{}\nsettle", wheel));
  }
  // The letters that stand in the lock's windows.
  std::string LockWord() {
    std::string word;
    for (int wheel = 1; wheel <= 4; ++wheel) {
      const double window = Obj(Name("obj_table_letters_input_{}", wheel)).AbsolutePos().y;
      // Each wheel holds its letters as children, and a letter counts when its height is less than
      // 8 units from the window's. With the window at 300, a letter at 305 is read and one at 309
      // is not. A wheel caught between two letters adds nothing, so the word comes out shorter.
      for (const std::string& letter : Obj(Name("obj_table_letters_{}", wheel)).children()) {
        if (std::abs(Obj(letter).AbsolutePos().y - window) < 8) word += Obj(letter).ShownText();
      }
    }
    return word;
  }
  // The place that the hint for the lock points at now, which moves on as wheels come right.
  std::string LockHint() { return level().game.hint.at("win_table").use_place; }
  int TimesHeard(std::string_view sound) {
    // Matches part of the sound's id and counts every playing, so a sound that is repeated by
    // mistake shows up as 2.
    return std::ranges::count_if(mixer_.played, [&](const auto& played) {
      return played.id.find(sound) != std::string::npos;
    });
  }
};

TEST_F(CafeTest, TheFirstVisitOffersWhatLiesInTheOpenAndNoMore) {
  StartAt("opn_cafe");
  Shot("cafe");
  EXPECT_TRUE(level().game.map_rooms["rm_cafe"].opened);
  EXPECT_FALSE(CanClick("gzz_cafe_skeleton"));
  EXPECT_FALSE(CanClick("gmg_cafe_backsupply"));

  GoToPlaceOf("get_bunchofkeys");
  Shot("cafe_control");
  // A bare click, with no item in hand, is answered by a remark and leaves the amulet out of
  // reach.
  Do("click obj_signboardcontrol_use_nail\nsettle");
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_obj_signboardcontrol_use_nail");
  EXPECT_FALSE(CanClick("spr_signboardcontrol_amuletcocktail"));
  Play({"get_bunchofkeys"});

  GoToPlaceOf("get_fish");
  Shot("cafe_table");
  EXPECT_FALSE(CanClick("spr_table_carbine"));
  EXPECT_FALSE(CanClick("obj_table_letters_input_1"));
  Do("click obj_table_clk_radio\nsettle\nclick obj_table_use_radiowithcodeword\nsettle");
  EXPECT_TRUE(IsDone("clk_radio"));
  Play({"get_fish"});
  // The loudspeaker must still be there to take after the zone was left by a load.
  Resume();
  Play({"get_loudspeaker"});

  GoToPlaceOf("get_smallscrewdriver");
  Shot("cafe_counter");
  Do("click obj_barcounter_use_amuletcocktail\nsettle");
  Play({"get_smallscrewdriver"});
  for (const char* item : {"inv_bunchofkeys", "inv_fish", "inv_loudspeaker"}) {
    EXPECT_TRUE(Holds(item)) << item;
  }
}

TEST_F(CafeTest, TheAmuletSparklesOnlyOnceTheBarsHaveGoneUp) {
  // A lambda, so that the alpha is read anew at each check and not once at the start.
  const auto sparkles = [this] { return Obj("gfx_signboardcontrol_amuletcocktail").alpha() > 0; };
  StartAt("use_carbine");
  GoToPlaceOf("use_carbine");
  EXPECT_FALSE(sparkles());
  Play({"use_carbine"});
  EXPECT_TRUE(sparkles());
  Resume();
  GoToPlaceOf("get_amuletcocktail");
  EXPECT_TRUE(sparkles());
  EXPECT_TRUE(CanClick("spr_signboardcontrol_amuletcocktail"));
}

// The winch's crank is drawn once, as a ghost in its socket, then fitted, then pulled.
TEST_F(CafeTest, TheWinchDrawsOneCrankAtEveryStep) {
  // It is a std::function because the lambda calls itself by name. Alpha is multiplied on the way
  // down: a parent at 0.5 with a child at 0.5 gives 0.25, and a zero anywhere hides the whole
  // branch. So a crank under a transparent parent is not counted.
  std::function<int(const std::string&, double)> cranks = [&](const std::string& name,
                                                              double alpha) {
    const Object object = Obj(name);
    alpha *= object.alpha();
    if (!object.visible() || alpha <= 0) return 0;
    int count = object.picture().starts_with("assets/items/mechanismlever") ? 1 : 0;
    for (const std::string& child : object.children()) count += cranks(child, alpha);
    return count;
  };
  StartAt("use_mechanismlever");
  GoToPlaceOf("use_mechanismlever");
  EXPECT_EQ(cranks("zz_signboardcontrol", 1), 1) << "waiting";
  for (const char* use : {"use_mechanismlever", "use_oiler", "use_carbine"}) {
    Play({use});
    EXPECT_EQ(cranks("zz_signboardcontrol", 1), 1) << use;
  }
  Resume();
  GoToPlaceOf("get_amuletcocktail");
  EXPECT_EQ(cranks("zz_signboardcontrol", 1), 1) << "after a resume";
}

// The room is on screen a second after the click, and the smoke keeps input locked to its end.
TEST_F(CafeTest, TheFirstSmokeHoldsThePlayerUpForASecond) {
  SkipTo("opn_cafe");
  StartIn("rm_townsquare");
  // The lock must still hold 1.8 seconds after the click and be gone at 2.2, so a change to the
  // length of the smoke or of the room change can break this test.
  Do("click grm_townsquare_cafe\nwait 1.8");
  EXPECT_TRUE(status().locked);
  Do("wait 0.4");
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(CanClick("gzz_cafe_signboardcontrol"));
}

TEST_F(CafeTest, TheLockSpellsTheCodeWordAndGivesUpTheCase) {
  SkipTo("use_radiowithcodeword");
  // Written before the room starts, so the lock meets this record when it loads. It must still
  // spell LENS once the radio is used.
  profile_.played().records["win_table"].state = {9, 0};
  StartIn("rm_cafe");
  Play({"use_radiowithcodeword"});
  EXPECT_EQ(LockWord(), "LENS");
  // Over the whole test wheel 1 is turned once and wheels 2, 3 and 4 twice each. After this first
  // batch wheel 2 lacks one turn and wheel 4 lacks both, which is why the hint names 2 first and 4
  // later.
  TurnWheels({1, 3, 3, 2});
  Shot("cafe_lock");

  Resume();
  GoToPlaceOf("win_table");
  // Wheel 1 is already right and takes no more clicks, also after a load.
  EXPECT_FALSE(CanClick("obj_table_letters_input_1"));
  EXPECT_FALSE(CanClick("obj_int_button_reset"));
  EXPECT_EQ(LockHint(), "obj_table_letters_input_2");
  TurnWheels({2, 4});
  EXPECT_EQ(LockHint(), "obj_table_letters_input_4");
  // A short wait instead of a settle reads the finished word while the lock is still on screen.
  Do("click obj_table_letters_input_4\nwait 0.7");
  EXPECT_EQ(LockWord(), Obj("txt_table_codeword").ShownText());

  // Closed while the case opens: it opens again.
  Resume();
  GoToPlaceOf("win_table");
  EXPECT_TRUE(Holds("inv_radio"));
  Shot("cafe_case");
  Do("click obj_table_cap_note\nwait 1");
  Shot("cafe_note");
  EXPECT_TRUE(CanClick("obj_table_note"));
  CloseZone();
  Play({"get_carbine", "get_cleaningcompanyemblem"});
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_cafe_table"));
}

TEST_F(CafeTest, ThePolicemanHasNoUseForTheCodeWord) {
  SkipTo("use_radiowithcodeword");
  StartIn("rm_neartown");
  // A wrong use must give a remark and leave the item in the inventory.
  Apply("inv_radiowithcodeword", "obj_neartown_officer_bbt");
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_neartown_use_radiowrong");
  EXPECT_TRUE(Holds("inv_radiowithcodeword"));
}

class CafeRepairTest : public CafeTest,
                       public testing::WithParamInterface<std::vector<std::string>> {};

// Each parameter is a full order of the five uses, played one at a time with loads in between. The
// amulet must stay locked after the fourth and come free with the fifth, whichever use that is.
TEST_P(CafeRepairTest, TheLastRepairFreesTheAmuletWhichLiftsTheBurger) {
  const std::vector<std::string>& uses = GetParam();
  StartAt("use_toyhammer");
  Play({uses[0]});
  // In all the orders the first use is the toy hammer or the nail, so the oiler comes too early
  // here and must be refused and kept.
  Apply("inv_oiler", "obj_signboardcontrol_use_oiler");
  EXPECT_TRUE(Holds("inv_oiler"));
  Play({uses[1]});
  Shot("cafe_mechanism");
  Play({uses[2]});
  Resume();
  Play({uses[3]});
  EXPECT_FALSE(CanClick("spr_signboardcontrol_amuletcocktail"));
  Play({uses[4]});
  // Hammer and nail are two uses, but the hammering is heard once.
  EXPECT_EQ(TimesHeard("signboardcontrol_hammer_nail"), 1);
  EXPECT_EQ(TimesHeard("signboardcontrol_work"), 1);
  Shot("cafe_amulet");

  Resume();
  Play({"get_amuletcocktail"});
  Shot("cafe_lifted");
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_cafe_signboardcontrol"));
  EXPECT_TRUE(CanClick("obj_cafe_dark_bbt"));
  Apply("inv_dustbrush", "gzz_cafe_skeleton");
  EXPECT_EQ(status().zone, "");
}

// The hammer and the nail fill the first two places in each order, which the early oiler in the
// test relies on. The carbine, the lever and the oiler each come last once.
INSTANTIATE_TEST_SUITE_P(
    AnyOrder, CafeRepairTest,
    testing::Values(std::vector<std::string>{"use_toyhammer", "use_nail", "use_mechanismlever",
                                             "use_oiler", "use_carbine"},
                    std::vector<std::string>{"use_nail", "use_toyhammer", "use_carbine",
                                             "use_oiler", "use_mechanismlever"},
                    std::vector<std::string>{"use_nail", "use_toyhammer", "use_mechanismlever",
                                             "use_carbine", "use_oiler"}));

TEST_F(CafeTest, TheAmuletOpensTheWiringAndTakesTheScrewdriverAlong) {
  SkipTo("use_amuletcocktail");
  // Marked as not yet taken, so that the test can see the amulet's use hand the screwdriver over
  // before its zone disappears.
  MarkDone({"get_smallscrewdriver", "use_smallscrewdriver"}, false);
  StartIn("rm_cafe");
  Play({"use_amuletcocktail"});
  EXPECT_EQ(status().room, "mg_backsupply");
  EXPECT_TRUE(Holds("inv_smallscrewdriver"));

  Do("click grm_backsupply_cafe\nsettle");
  EXPECT_TRUE(CanClick("gmg_cafe_backsupply"));
  EXPECT_FALSE(Obj("gzz_cafe_barcounter"));
}

TEST_F(CafeTest, TheSkeletonsLastThingLeadsIntoTheMonsterHouse) {
  StartAt("use_dustbrush");
  Shot("cafe_lit");
  GoToPlaceOf("use_dustbrush");
  Shot("cafe_web");
  // Touching the web without the brush must not uncover the flashlight.
  Do("click obj_skeleton_use_dustbrush\nsettle");
  EXPECT_FALSE(CanClick("spr_skeleton_flashlight"));
  Play({"use_dustbrush"});
  Shot("cafe_skeleton");
  Do("click obj_skeleton_touch_skeleton\nsettle\nclick obj_skeleton_note_small\nsettle");
  Shot("cafe_badge");
  Play({"clk_mindysbadge", "get_flashlight"});
  Click("spr_skeleton_flowerearring1");
  // Shots fall 2, 6 and 10 seconds after the click. The loop lasts 12 seconds and the wait below
  // makes it 14 before settling.
  for (int shot = 1; shot <= 3; ++shot) {
    Wait(2);
    Shot(Name("cafe_video_{}", shot));
    Wait(2);
  }
  Do("wait 2\nsettle");
  EXPECT_EQ(TimesHeard("aud_vid_acquaintance_mus"), 1);
  EXPECT_EQ(status().room, "rm_monsterhouse");
  EXPECT_TRUE(Holds("inv_radio"));
}

TEST_F(CafeTest, ClosingTheZoneOverTheBadgeCountsAndTheTransferSurvivesAResume) {
  StartAt("clk_mindysbadge");
  GoToPlaceOf("clk_mindysbadge");
  // The note is opened, but the zone is then closed by its frame button without a click on the
  // badge.
  Do("click obj_skeleton_note_small\nsettle");
  Do("click obj_int_frame_subroom_button\nwait 1");
  EXPECT_TRUE(Heard("aud_vid_acquaintance_mus"));

  // The player has to be in the café still, or the load below would not interrupt a transfer.
  ASSERT_EQ(status().room, "rm_cafe");
  Resume();
  EXPECT_EQ(status().room, "rm_monsterhouse");
}

// The map's travel records the room it leads to before the zone's closing starts the transfer, so
// a game closed during the video would wake up there, with nothing left to lead on.
TEST_F(CafeTest, ATransferBegunByTheMapsTravelSurvivesAResume) {
  StartAt("clk_mindysbadge");
  GoToPlaceOf("clk_mindysbadge");
  Do("click obj_skeleton_note_small\nsettle");
  Do("click obj_int_button_map\nsettle\nclick spr_int_map_rm_townsquare\nwait 1");
  EXPECT_TRUE(Heard("aud_vid_acquaintance_mus"));

  Resume();
  EXPECT_EQ(status().room, "rm_monsterhouse");
}

}  // namespace
}  // namespace wh
