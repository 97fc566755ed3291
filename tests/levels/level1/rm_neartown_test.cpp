/*
 * Plays one room of the level from chosen points of its story and checks what can be clicked, what
 * is held and which objects are gone. Each test sets the progress first, then starts the room and
 * plays events by id, with raw clicks and waits where the timing or a refused action matters.
 * Several tests call Resume part way, so that the later checks see the room as it comes back from
 * saved progress.
 */
#include <algorithm>

#include "levels/level1/level1_test.h"

namespace wh {
namespace {

class NearTownTest : public Level1Test {
 protected:
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_neartown");
  }
  void SkipTalk() {
    Do("until spr_character_dialog_skip\nclick spr_character_dialog_skip\nsettle");
  }
};

TEST_F(NearTownTest, ThePolicemanTalksAndHandsOverTheBag) {
  StartAt("opn_neartown");
  Shot("neartown");
  Play({"clk_neartownfirst"});
  Wait(1);
  Shot("neartown_talk");
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_dlg_policeman1_phrase_1");
  Do("click obj_character_dialog_continue\nwait 1");
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_dlg_policeman1_answer_1");
  EXPECT_FALSE(CanClick("spr_neartown_childhandbag"));

  // Nothing is clicked to continue here, so the rest of the talk has to run out by itself before
  // the bag can be taken.
  Wait(16);
  Shot("neartown_bag");
  Play({"get_childhandbag", "get_mayalocket"});
  EXPECT_TRUE(Holds("inv_childhandbag"));
  EXPECT_EQ(Obj("inv_childhandbag_star_light").alpha(), 1);
}

TEST_F(NearTownTest, ATalkCutShortByClosingLeavesTheBagHeldOut) {
  StartAt("opn_neartown");
  Play({"clk_neartownfirst"});
  // No wait and no continue click stand between the start of the talk and this resume, so the bag
  // must be there without the talk having been heard out.
  Resume();
  Play({"get_childhandbag"});
  EXPECT_FALSE(Obj("obj_neartown_dialog_policeman1"));
}

TEST_F(NearTownTest, GoingOnEarlyPlaysTheRadioCallOnce) {
  StartAt("use_collectivephoto");
  Play({"use_collectivephoto"});
  Wait(4.6);
  // Emptied so that the count below covers only what plays after the early click. Exactly one
  // means the call is neither lost nor doubled.
  mixer_.played.clear();
  Do("click obj_character_dialog_continue\nsettle\nwait 1");
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_dlg_policeman2_phrase_2");
  EXPECT_FALSE(status().locked);
  const auto is_call = [](const auto& sound) { return sound.id.ends_with("dlg_police_radio"); };
  EXPECT_EQ(std::ranges::count_if(mixer_.played, is_call), 1);
}

TEST_F(NearTownTest, TheStarBringsTheMapAndOpensTheBarrier) {
  StartAt("use_collectivephoto");
  Play({"use_collectivephoto"});
  SkipTalk();
  Shot("neartown_star");
  EXPECT_TRUE(CanClick("spr_neartown_policestar"));
  Do("click spr_neartown_map\nsettle");
  Play({"get_brokenradio"});
  Until("int_button_map");
  EXPECT_FALSE(CanClick("grm_neartown_townsquare"));

  GoToPlaceOf("use_policestar");
  Shot("neartown_barrier");
  Play({"use_policestar"});
  Resume();
  EXPECT_TRUE(CanClick("grm_neartown_townsquare"));
  EXPECT_TRUE(CanClick("int_button_map"));
  EXPECT_FALSE(Obj("gzz_neartown_barrier"));
}

TEST_F(NearTownTest, TheShieldGivesItsCodeInOrderAndThenGoes) {
  StartAt("use_ironfragment");
  Apply("inv_paper", "gzz_neartown_greetingshield");
  EXPECT_EQ(status().zone, "zz_greetingshield");
  Shot("neartown_shield");
  // The paper is offered before the iron fragment is in, so it must be refused: it stays held and
  // the wrong-use sound is heard.
  Apply("inv_paper", "obj_greetingshield_use_paper");
  EXPECT_TRUE(Holds("inv_paper"));
  EXPECT_TRUE(Heard("use_stuff_wrong"));

  Play({"use_ironfragment", "use_paper"});
  Resume();
  Play({"use_coal"});
  Shot("neartown_code");
  Play({"get_code", "get_blueracer"});
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_neartown_greetingshield"));
  EXPECT_FALSE(Holds("inv_paper"));
}

TEST_F(NearTownTest, TheJackOpensAClosedDoorToo) {
  SkipTo("use_jack");
  // Takes back the click on the shut door, so the jack meets a door that was never tried. Using it
  // must then mark clk_jack as done too.
  MarkDone({"clk_jack", "get_coal", "use_coal"}, false);
  StartIn("rm_neartown");
  Play({"get_coal"});
  Shot("neartown_trailer");
  EXPECT_FALSE(CanClick("spr_minitrailer_corkscrew"));
  Play({"use_jack", "get_radioswitch"});
  EXPECT_TRUE(IsDone("clk_jack"));
}

TEST_F(NearTownTest, TheJammedShutterShowsNoSparkleOfWhatItStillShuts) {
  // A sparkle that the close-up draws on something that takes no click.
  const auto idle_sparkles = [this] {
    std::vector<std::string> idle;
    std::vector<std::string> open = {"zz_minitrailer"};
    while (!open.empty()) {
      const std::string name = open.back();
      open.pop_back();
      for (const std::string& child : Obj(name).children()) open.push_back(child);
      bool drawn =
          name.starts_with("gfx_") && Obj(name).picture() != "assets/levels/common/fx/empty";
      // Climbs through the parents, since a sparkle of alpha 1 under a parent of alpha 0 is not
      // seen. One hidden, inactive or fully clear ancestor is enough to drop it.
      for (Object up = Obj(name); drawn && up; up = Obj(up.parent())) {
        drawn = up.visible() && up.active() && up.alpha() > 0;
      }
      // A sparkle hangs on the thing it marks, so its parent is asked for input and not the
      // sparkle itself.
      if (drawn && !Obj(Obj(name).parent()).TakesInput()) idle.push_back(name);
    }
    return idle;
  };
  SkipTo("use_jack");
  MarkDone({"clk_jack"}, false);
  StartIn("rm_neartown");
  Play({"clk_jack"});
  Shot("neartown_trailer_jammed");
  EXPECT_EQ(idle_sparkles(), std::vector<std::string>{});
  Play({"use_jack"});
  EXPECT_TRUE(CanClick("spr_minitrailer_corkscrew"));
  EXPECT_TRUE(CanClick("spr_minitrailer_radioswitch"));
}

TEST_F(NearTownTest, TheLastFigurineOpensTheChestAndNothingIsLeftBehind) {
  SkipTo("use_leopardfigurine");
  // The corkscrew is put back so that one thing is still in the trailer at the end: the room
  // counts as finished without it, but the close-up goes only once it is taken.
  MarkDone({"get_corkscrew", "use_corkscrew"}, false);
  MarkDone({"get_hippofigurine", "get_lemurfigurine"});
  StartIn("rm_neartown");
  Play({"use_lemurfigurine", "use_leopardfigurine"});
  Shot("neartown_chest");
  EXPECT_FALSE(CanClick("spr_minitrailer_toyhammer"));
  Resume();
  Play({"use_hippofigurine", "get_toyhammer", "get_radioantenna"});
  EXPECT_TRUE(level().game.map_rooms["rm_neartown"].tasks_done);

  Play({"get_corkscrew"});
  EXPECT_FALSE(Obj("gzz_neartown_minitrailer"));
}

}  // namespace
}  // namespace wh
