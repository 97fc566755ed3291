#include <string>
#include <tuple>
#include <vector>

#include "engine/base/names.h"
#include "engine/services/profiles.h"
#include "game/core/application.h"
#include "game/core/saved_state.h"
#include "game/interface/interface.h"
#include "game/mechanics/character_buttons.h"
#include "game/mechanics/items.h"
#include "levels/level2/level2_test.h"

namespace wh {
namespace {

class NearChapelTest : public Level2Test {
 protected:
  // Comes through the police station's passage, with the town behind.
  void StartAt(std::string_view event, const std::vector<std::string>& items = {}) {
    SkipTo(event);
    StartIn("rm_nearchapel");
    Give(items);
  }
  void OpenWindow() { Do("tap gzz_nearchapel_chapelwindow\nsettle"); }
  void Press(std::string_view button) { Do(Name("until {0}\nclick {0}\nsettle", button)); }

  std::string Dialog() { return level().character_buttons.current_dialog; }
  SavedState Stored() { return SavedStateFromJson(engine().profiles().Load().json).value(); }
};

TEST_F(NearChapelTest, TheFirstVisitShutsTheTownOnTheMap) {
  StartAt("opn_nearchapel");
  Shot("nearchapel");
  EXPECT_TRUE(IsDone("opn_nearchapel"));
  EXPECT_EQ(Caption(), "bbt_nearchapel_open");
  EXPECT_EQ(state().global_task_first, 14);
  const auto& rooms = level().game.map_rooms;
  EXPECT_TRUE(rooms.at("rm_nearchapel").opened);
  for (const char* town : {"rm_nearbridge", "rm_nearstation", "rm_policestation"}) {
    EXPECT_TRUE(rooms.at(town).blocked) << town;
  }

  // A reload blocks them again, and the map no longer leads back.
  Resume();
  EXPECT_TRUE(level().game.map_rooms.at("rm_nearstation").blocked);
  Do("wait 6\nuntil int_button_map\nclick int_button_map\nsettle");
  Shot("nearchapel_map");
  Do("click spr_int_map_rm_nearbridge\nwait 1");
  EXPECT_EQ(Caption(), "bbt_blocked_map_clk");
  Settle();
  EXPECT_EQ(status().room, "rm_nearchapel");
}

TEST_F(NearChapelTest, TheCloseUpsWakeOnlyWithTheFirstLook) {
  StartAt("clk_nearchapelfirst");
  // The chapel itself is the first look; the gates beside it do nothing yet.
  EXPECT_FALSE(CanClick("gzz_nearchapel_chapelwindow"));
  Do("click gzz_nearchapel_bigtree\nsettle");
  EXPECT_EQ(status().zone, "");

  Do("click obj_nearchapel_clk_nearchapelfirst_2\nwait 2");
  Shot("vid_chapelmonster");
  Settle();
  EXPECT_TRUE(IsDone("clk_nearchapelfirst"));
  EXPECT_FALSE(Obj("anm_nearchapel_monster"));
  EXPECT_EQ(Caption(), "bbt_nearchapel_after_vid_chapelmonster");
  EXPECT_TRUE(Heard("aud_vid_chapelmonster_mus"));

  // A press on one gate and a release on another opens neither.
  const Vec2 window = Obj("gzz_nearchapel_chapelwindow").AbsolutePos();
  const Vec2 statue = Obj("gzz_nearchapel_statue").AbsolutePos();
  Do(Name("move {} {}\npress\nmove {} {}\nrelease\nsettle", statue.x, statue.y, window.x,
          window.y));
  EXPECT_EQ(status().zone, "");
  OpenWindow();
  EXPECT_EQ(status().zone, "zz_chapelwindow");
  CloseZone();

  // After a reload the gates are bound again.
  Resume();
  OpenWindow();
  EXPECT_EQ(status().zone, "zz_chapelwindow");
}

// Before the first look only the monster's face sparkles; the gates' glints come with their zones.
TEST_F(NearChapelTest, OnlyTheMonstersFaceSparklesBeforeTheFirstLook) {
  StartAt("clk_nearchapelfirst");
  const char* gates[] = {"gzz_nearchapel_chapelwindow", "gzz_nearchapel_bigtree",
                         "gzz_nearchapel_statue", "gzz_nearchapel_cobweb",
                         "gzz_nearchapel_talkinggate"};
  for (const char* gate : gates) EXPECT_EQ(Obj(gate).alpha(), 0) << gate;
  EXPECT_EQ(Obj("obj_nearchapel_clk_nearchapelfirst_2").alpha(), 1);
  Do("click obj_nearchapel_clk_nearchapelfirst_2\nwait 2");
  Settle();
  for (const char* gate : gates) EXPECT_EQ(Obj(gate).alpha(), 1) << gate;
  Resume();
  for (const char* gate : gates) EXPECT_EQ(Obj(gate).alpha(), 1) << gate;
}

// On a 4:3 screen every way in and every flower lies in reach, clear of the panels.
TEST_F(NearChapelTest, EverythingIsInReachOnANarrowScreen) {
  screen_size_ = {1024, 768};
  SkipTo("clk_statuefirst");
  StartIn("rm_nearchapel");
  Shot("nearchapel_narrow");
  for (const char* name :
       {"gzz_nearchapel_chapelwindow", "gzz_nearchapel_bigtree", "gzz_nearchapel_statue",
        "gzz_nearchapel_cobweb", "gzz_nearchapel_talkinggate", "spr_bonus_23", "spr_bonus_24",
        "spr_bonus_25"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
  OpenWindow();
  Shot("chapelwindow_narrow");
  EXPECT_TRUE(CanClick("spr_chapelwindow_bridefigurine"));
  EXPECT_TRUE(CanClick("obj_chapelwindow_use_ballerina"));
}

// The figurine goes first: the dreams' cake wants it before the cloud gives up the ballerina.
TEST_F(NearChapelTest, TheFigurineIsTakenFromTheWindow) {
  StartAt("get_bridefigurine");
  OpenWindow();
  Play({"get_bridefigurine"});
  EXPECT_FALSE(Obj("spr_nearchapel_chapelwindow_figurine"));
  EXPECT_TRUE(Holds("inv_bridefigurine"));
}

// The bride is a figurine as well, and the empty stand says that it wants a dancer instead.
TEST_F(NearChapelTest, TheBrideOnTheMusicBoxHearsThatTheStandIsADancers) {
  StartAt("get_bridefigurine");
  OpenWindow();
  Play({"get_bridefigurine"});
  ASSERT_TRUE(Holds("inv_bridefigurine"));
  Do("put inv_bridefigurine on obj_chapelwindow_use_ballerina\nwait 0.5");
  EXPECT_EQ(Caption(), "bbt_chapelwindow_bridefigurine");
  EXPECT_TRUE(Holds("inv_bridefigurine"));
}

TEST_F(NearChapelTest, TheBoxAndTheFigurineGiveTheirThings) {
  StartAt("use_ballerina");
  ASSERT_TRUE(Holds("inv_ballerina"));
  OpenWindow();
  EXPECT_FALSE(CanClick("spr_chapelwindow_bell2"));
  Click("obj_chapelwindow_use_ballerina");
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_chapelwindow_use_ballerina");
  Play({"use_ballerina", "get_bell2", "get_spring"});
  EXPECT_FALSE(Obj("spr_nearchapel_chapelwindow_box_cover"));
  EXPECT_FALSE(Obj("spr_nearchapel_chapelwindow_figurine"));
  EXPECT_TRUE(Holds("inv_bell2") && Holds("inv_spring"));
  Shot("chapelwindow_box");

  Resume();
  EXPECT_TRUE(Holds("inv_bell2") && !Holds("inv_ballerina"));
  OpenWindow();
  EXPECT_EQ(Obj("anm_chapelwindow_chest").alpha(), 1);
  EXPECT_FALSE(CanClick("obj_chapelwindow_use_ballerina"));
}

// Either shard may go in first; the second transforms the bride, closes the window and begins
// the memory, under the lock until its buttons are up.
class HeartShardsTest : public NearChapelTest,
                        public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(HeartShardsTest, TheSecondShardBeginsTheFlashback) {
  const auto [first, second] = GetParam();
  SkipTo("use_heartshard2");
  MarkDone({"use_heartshard1"}, false);
  StartIn("rm_nearchapel");
  Give({"heartshard1"});
  OpenWindow();
  Click("obj_chapelwindow_girl");
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_chapelwindow_use_heartshard");

  Play({Name("use_heartshard{}", first)});
  EXPECT_EQ(status().zone, "zz_chapelwindow");
  EXPECT_FALSE(IsDone("use_heartshards"));
  EXPECT_EQ(Obj(Name("spr_chapelwindow_girl_rubyheart_{}", first)).alpha(), 1);
  EXPECT_EQ(Obj(Name("spr_chapelwindow_girl_rubyheart_{}", second)).alpha(), 0);
  EXPECT_EQ(Obj("spr_nearchapel_chapelwindow_girl_heart").alpha(), first == 1 ? 1 : 0);
  EXPECT_EQ(Obj("spr_chapelwindow_girl_rubyheart_whole").alpha(), 0) << "half a heart";

  Do(Name("drag inv_heartshard{} to obj_chapelwindow_use_heartshard{}", second, second));
  const Object memory = Obj("obj_nearchapel_dialog_charlesflashback1");
  for (int step = 0; step < 100 && memory.alpha() == 0; ++step) Wait(0.05);
  ASSERT_GT(memory.alpha(), 0);
  ASSERT_LT(memory.alpha(), 1);
  EXPECT_EQ(status().zone, "");
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(CanClick("gzz_nearchapel_statue"));
  EXPECT_TRUE(IsDone("use_heartshards") && IsDone("opn_nearchapelfb"));
  EXPECT_EQ(state().global_task_first, 15);

  Wait(1);
  EXPECT_EQ(Dialog(), "obj_nearchapel_dialog_charlesflashback1");
  EXPECT_EQ(Caption(), "bbt_charlesflashback1_voc_1");
  EXPECT_EQ(Obj("int_button_hint").alpha(), 0);
  EXPECT_FALSE(CanClick("gzz_nearchapel_statue"));
  Shot(Name("charles_flashback_{}", first));
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, HeartShardsTest,
                         testing::Values(std::tuple{1, 2}, std::tuple{2, 1}));

TEST_F(NearChapelTest, AMemoryDueAtArrivalPlaysAndReopensTheWindowForTheHands) {
  StartAt("opn_nearchapelfb");
  EXPECT_EQ(Dialog(), "obj_nearchapel_dialog_charlesflashback1");
  Do("wait 1\nclick obj_character_dialog_continue\nwait 1.5");
  EXPECT_EQ(Caption(), "bbt_charlesflashback1_voc_2");
  // Clip 2 has a line of its own, which leaves with the clip.
  EXPECT_EQ(Obj("obj_nearchapel_dialog_charlesflashback1_add_sub").alpha(), 1);
  Do("click obj_character_dialog_continue\nwait 1");
  EXPECT_EQ(Caption(), "bbt_charlesflashback1_voc_3");
  EXPECT_EQ(Obj("obj_nearchapel_dialog_charlesflashback1_add_sub").alpha(), 0);

  Press("obj_character_dialog_continue");
  EXPECT_EQ(Dialog(), "");
  EXPECT_FALSE(Obj("obj_nearchapel_dialog_charlesflashback1"));
  EXPECT_EQ(status().zone, "zz_chapelwindow");
  EXPECT_TRUE(IsDone("opn_nearchapelafterfb"));
  EXPECT_FALSE(Obj("spr_nearchapel_chapelwindow_girl_1"));
  EXPECT_EQ(Obj("int_button_hint").alpha(), 1);
  Shot("chapelwindow_hands");
  // After the memory the bride says no more of her heart, but what she still waits for; her
  // heart is drawn whole, as the line says, after a load too.
  EXPECT_EQ(Obj("spr_chapelwindow_girl_rubyheart_whole").alpha(), 1);
  Do("click obj_chapelwindow_girl\nsettle");
  EXPECT_EQ(Caption(), "bbt_chapelwindow_gifts");
  Play({"get_bowl", "get_bookpage3"});
  EXPECT_TRUE(Holds("inv_bowl") && Holds("inv_bookpage"));
}

// Left to play out, the memory's own music carries through its closing fade; a continue during
// the last clip brings the background music back first. Either way the memory's music follows.
class MemoryEndingTest : public NearChapelTest, public testing::WithParamInterface<bool> {
 protected:
  void WaitFor(std::string_view caption) {
    for (int step = 0; step < 400 && Caption() != caption; ++step) Wait(0.05);
    ASSERT_EQ(Caption(), caption);
  }
  // Where a sound was first started since the list was cleared; past the end when never.
  size_t Started(std::string_view text) const {
    const auto found = std::ranges::find_if(
        mixer_.played, [&](const auto& sound) { return sound.id.find(text) != std::string::npos; });
    return static_cast<size_t>(found - mixer_.played.begin());
  }
};

TEST_P(MemoryEndingTest, TheMemoryPlaysToItsEndOrIsCutShort) {
  const bool continued = GetParam();
  StartAt("opn_nearchapelfb");
  const Object extra = Obj("obj_nearchapel_dialog_charlesflashback1_add_sub");
  // The second clip's own line comes a little into it, and is gone soon after the third begins.
  WaitFor("bbt_charlesflashback1_voc_2");
  Wait(0.5);
  EXPECT_EQ(extra.alpha(), 0);
  Wait(0.8);
  EXPECT_EQ(extra.alpha(), 1);
  WaitFor("bbt_charlesflashback1_voc_3");
  Wait(1);
  EXPECT_EQ(extra.alpha(), 0);
  EXPECT_EQ(Dialog(), "obj_nearchapel_dialog_charlesflashback1");

  mixer_.played.clear();
  if (continued) Do("click obj_character_dialog_continue");
  Do("wait 8\nsettle");
  EXPECT_EQ(status().zone, "zz_chapelwindow");
  EXPECT_TRUE(IsDone("opn_nearchapelafterfb"));
  EXPECT_EQ(Caption(), "bbt_nearchapel_after_vid_charlesflashback1");
  const size_t memory_music = Started("audio/aud_flashback_mus");
  ASSERT_LT(memory_music, mixer_.played.size());
  if (continued) {
    EXPECT_LT(Started("aud_mus_env_"), memory_music);
  } else {
    EXPECT_EQ(Started("aud_mus_env_"), mixer_.played.size());
  }
}

INSTANTIATE_TEST_SUITE_P(PlayedOutOrContinued, MemoryEndingTest, testing::Bool());

TEST_F(NearChapelTest, AMemoryLeftBeforeTheHandsShowsThemAtTheNextOpening) {
  StartAt("opn_nearchapelafterfb");
  EXPECT_FALSE(Obj("obj_nearchapel_dialog_charlesflashback1"));
  EXPECT_EQ(Dialog(), "");
  OpenWindow();
  EXPECT_TRUE(IsDone("opn_nearchapelafterfb"));
  EXPECT_FALSE(status().locked);
  Play({"get_bowl"});
}

TEST_F(NearChapelTest, TheBowlAndThePageWaitForTheOpenHands) {
  StartAt("opn_nearchapelfb");
  Press("spr_character_dialog_skip");
  EXPECT_EQ(status().zone, "zz_chapelwindow");
  EXPECT_EQ(Caption(), "bbt_nearchapel_after_vid_charlesflashback1");
  EXPECT_TRUE(IsDone("opn_nearchapelafterfb"));
  CloseZone();
  Resume();
  OpenWindow();
  EXPECT_TRUE(CanClick("spr_chapelwindow_bowl"));
  EXPECT_FALSE(Obj("obj_nearchapel_dialog_charlesflashback1"));
}

// The rings and the picture go to the bride in any order once her heart is whole; the last frees
// the couple, and Charles can be spoken to.
TEST_F(NearChapelTest, TheGiftsFreeTheCoupleInAnyOrder) {
  SkipTo("use_heartshard2");
  MarkDone({"use_heartshard1"}, false);
  MarkDone({"get_weddingring1", "get_weddingring2", "get_happypicture"});
  StartIn("rm_nearchapel");
  Give({"heartshard1", "weddingring2"});
  OpenWindow();
  Apply("inv_weddingring2", "obj_chapelwindow_use_weddingring2");
  Wait(1);
  EXPECT_TRUE(Holds("inv_weddingring2"));
  EXPECT_EQ(Caption(), "bbt_obj_chapelwindow_use_heartshard") << "the heart comes first";

  Play({"use_heartshard1", "use_heartshard2"});
  Press("spr_character_dialog_skip");
  Play({"use_happypicture", "use_weddingring2"});
  EXPECT_EQ(status().zone, "zz_chapelwindow");
  EXPECT_EQ(Obj("spr_chapelwindow_girl_rubyheart_whole").alpha(), 1) << "the heart is whole";
  EXPECT_EQ(Obj("spr_nearchapel_chapelwindow_girl_photo").alpha(), 1);
  EXPECT_EQ(Obj("anm_nearchapel_couple").alpha(), 0);
  // The bride takes the last gift wherever on her it is held out.
  Do("put inv_weddingring1 on obj_chapelwindow_girl\nwait 3");
  Shot("vid_monstertransform");
  Settle();
  EXPECT_TRUE(IsDone("use_weddingringsandpic"));
  EXPECT_TRUE(Heard("aud_vid_monstertransform_mus"));
  EXPECT_EQ(status().zone, "");
  EXPECT_EQ(Caption(), "bbt_nearchapel_after_vid_monstertransform");
  EXPECT_EQ(Obj("anm_nearchapel_couple").alpha(), 1);
  EXPECT_FALSE(Obj("gzz_nearchapel_chapelwindow"));
  EXPECT_TRUE(CanClick("obj_nearchapel_clk_charlesdlg_2"));
  Shot("nearchapel_couple");

  Resume();
  EXPECT_EQ(Obj("anm_nearchapel_couple").alpha(), 1);
  // The window stands empty: the bride's heart and picture went out with her, where both hung on
  // in the glass.
  for (const char* gone :
       {"spr_nearchapel_chapelwindow_girl_2", "spr_nearchapel_chapelwindow_girl_heart",
        "spr_nearchapel_chapelwindow_girl_photo"}) {
    EXPECT_FALSE(Obj(gone)) << gone;
  }
  EXPECT_TRUE(CanClick("obj_nearchapel_clk_charlesdlg"));
}

TEST_F(NearChapelTest, CharlesTalksHandsOverHisPassAndItEndsTheChapter) {
  StartAt("clk_charlesdlg");
  ASSERT_TRUE(Holds("inv_turtletrinket"));
  Do("click spr_bonus_24\nsettle");
  ASSERT_TRUE(state().bonus[23]);

  Play({"clk_charlesdlg"});
  EXPECT_EQ(Caption(), "bbt_dlg_charles_phrase_1");
  EXPECT_FALSE(CanClick("int_button_map"));
  EXPECT_FALSE(CanClick("gzz_nearchapel_statue"));
  Do("until spr_character_dialog_continue\nclick spr_character_dialog_continue\nwait 6");
  EXPECT_EQ(Caption(), "bbt_dlg_charles_answer_1");
  Do("wait 1");
  EXPECT_EQ(Caption(), "bbt_dlg_charles_phrase_2");
  Press("spr_character_dialog_skip");
  EXPECT_EQ(Caption(), "bbt_nearchapel_after_dialog");
  EXPECT_EQ(Dialog(), "obj_nearchapel_dialog_charles");
  Shot("charles_pass");

  // Until the pass is taken, no item can be used anywhere.
  Apply("inv_turtletrinket", "512 500");
  Wait(1);
  EXPECT_TRUE(Holds("inv_turtletrinket"));
  EXPECT_EQ(Caption(), "bbt_wrongapply");

  // Nothing has been saved since the flower was picked: the switch keeps it.
  Click("spr_nearchapel_charlespass");
  EXPECT_EQ(Dialog(), "");
  EXPECT_TRUE(status().locked);
  const SavedState before = state();
  Wait(3);
  Shot("vid_lvl2outro");
  Settle();
  EXPECT_TRUE(Heard("aud_vid_lvl2outro_mus"));

  // The story goes on in chapter 3, at the evacuation camp.
  EXPECT_EQ(status().level, "level3");
  EXPECT_EQ(status().room, "rm_evacuationcamp");
  SavedState stored = Stored();
  EXPECT_TRUE(stored.played().records.at("get_charlespass").done);
  EXPECT_EQ(stored.played().common.chapter, "level3");
  EXPECT_EQ(stored.played().common.currentroom, "rm_evacuationcamp");
  EXPECT_TRUE(stored.bonus[23]);
  EXPECT_EQ(stored.bonus_count, before.bonus_count);
  EXPECT_EQ(stored.collectable.size(), before.collectable.size());
  for (const auto& [name, achievement] : before.achiev) {
    EXPECT_EQ(stored.achiev.at(name).count, achievement.count) << name;
  }
}

TEST_F(NearChapelTest, CharlesSpokenToTheEndAlsoHoldsOutHisPass) {
  StartAt("clk_charlesdlg");
  Play({"clk_charlesdlg"});
  Wait(9.6 + 6.4 + 10.3 + 1);
  EXPECT_EQ(Caption(), "bbt_dlg_charles_phrase_3");
  EXPECT_TRUE(Obj("vid_nearchapel_dialog_charles_lipsync3"));
  Wait(9.6);
  Settle();
  EXPECT_EQ(Caption(), "bbt_nearchapel_after_dialog");
  EXPECT_EQ(Dialog(), "obj_nearchapel_dialog_charles");
  EXPECT_FALSE(Obj("vid_nearchapel_dialog_charles_lipsync3"));
  EXPECT_TRUE(CanClick("int_button_map"));

  // Charles waits with his pass through a reload.
  Resume();
  EXPECT_EQ(Dialog(), "obj_nearchapel_dialog_charles");
  EXPECT_EQ(Obj("anm_nearchapel_dialog_charles_body_2").alpha(), 1);
  Play({"get_charlespass"});
}

TEST_F(NearChapelTest, AChapterLoadedAfterThePassPlaysTheOutroAgain) {
  SkipTo("tutor_21");
  StartIn("rm_nearchapel", "wait 0.3");
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Obj("rm_nearchapel").color().r, 0);
  // A skipped outro leads on all the same.
  Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip\nwait 1\nsettle");
  EXPECT_EQ(status().level, "level3");
  EXPECT_EQ(status().room, "rm_evacuationcamp");
  EXPECT_EQ(Stored().played().common.chapter, "level3");
  EXPECT_EQ(Stored().played().common.currentroom, "rm_evacuationcamp");
}

}  // namespace
}  // namespace wh
