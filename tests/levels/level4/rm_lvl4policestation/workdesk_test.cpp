#include <string>
#include <vector>

#include "game/core/level.h"
#include "game/mechanics/texts.h"
#include "levels/level4/station_test.h"

namespace wh {
namespace {

class WorkdeskTest : public StationTest {
 protected:
  const MapRoom& StationOnMap() { return level().game.map_rooms.at("rm_lvl4policestation"); }
  std::string OpenNote() { return level().texts.GetCurrentNote(); }
};

TEST_F(WorkdeskTest, TheTelephoneScaresOnceAndMelts) {
  StartWith({});
  OpenZone("workdesk");
  EXPECT_EQ(Obj("anm_workdesk_phone_call").alpha(), 1);
  Click("obj_workdesk_clk_workdeskfrst");
  EXPECT_TRUE(IsDone("clk_workdeskfrst"));
  EXPECT_TRUE(status().locked);
  Do("wait 1.5");
  EXPECT_EQ(Caption(), "bbt_workdesk_phrase_1");
  Settle();
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Caption(), "bbt_workdesk_after_scare");
  EXPECT_FALSE(Obj("anm_workdesk_phone_call"));
  EXPECT_FALSE(Obj("obj_workdesk_clk_workdeskfrst"));
  EXPECT_FALSE(Obj("spr_lvl4policestation_desk_phone_1"));
  EXPECT_EQ(Obj("anm_workdesk_phone").clip(), "func_phone_melted");
  Shot("workdesk_melted");

  // Now the casket and the model say what they want.
  Click("obj_workdesk_use_stationsign");
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_workdesk_use_stationsign");
  Click("obj_workdesk_use_hillfigurine");
  // The caption takes the next remark once the last has faded.
  Wait(1);
  EXPECT_EQ(Caption(), "bbt_obj_workdesk_use_signboard");

  Resume();
  OpenZone("workdesk");
  EXPECT_FALSE(Obj("anm_workdesk_phone_call"));
  EXPECT_EQ(Obj("anm_workdesk_phone").layer(), 3);
  EXPECT_EQ(Obj("anm_workdesk_phone").clip(), "func_phone_melted");
}

// The voice on the line cuts in at full strength, and is never seen dim and half faded in.
TEST_F(WorkdeskTest, TheVoiceOnTheLineStandsAtFullStrengthAtOnce) {
  StartWith({});
  OpenZone("workdesk");
  Click("obj_workdesk_clk_workdeskfrst");
  int frames = 0;
  for (; frames < 240 && Caption() != "bbt_workdesk_phrase_1"; ++frames) Wait(1.0 / 60);
  ASSERT_EQ(Caption(), "bbt_workdesk_phrase_1");
  EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), 1);
  Wait(1.0 / 60);
  EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), 1);
  Settle();
  EXPECT_EQ(Caption(), "bbt_workdesk_after_scare");
}

// The line on the melting telephone comes as it melts, while the scare still holds the input.
TEST_F(WorkdeskTest, TheMeltingTelephoneIsSpokenOfAsItMelts) {
  StartWith({});
  OpenZone("workdesk");
  Click("obj_workdesk_clk_workdeskfrst");
  for (int frames = 0; frames < 240 && Caption() != "bbt_workdesk_phrase_1"; ++frames) {
    Wait(1.0 / 60);
  }
  // The voice speaks for 2.2 s; the telephone melts for a second after it.
  Wait(2.9);
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Caption(), "bbt_workdesk_after_scare");
  EXPECT_GT(Obj("int_blackbartext_impl").alpha(), 0.9);
}

// The room's desk shows the telephone as the close-up left it, melted, also after a load.
TEST_F(WorkdeskTest, TheRoomsDeskShowsTheMeltedTelephone) {
  StartWith({});
  EXPECT_EQ(Obj("obj_lvl4policestation_desk_phone_2").alpha(), 0);
  OpenZone("workdesk");
  Click("obj_workdesk_clk_workdeskfrst");
  Settle();
  EXPECT_EQ(Obj("obj_lvl4policestation_desk_phone_2").alpha(), 1);
  Resume();
  EXPECT_EQ(Obj("obj_lvl4policestation_desk_phone_2").alpha(), 1);
  EXPECT_FALSE(Obj("spr_lvl4policestation_desk_phone_1"));
}

// The room's desk shows the roll of tape that lies on it in the close-up, until it is taken.
TEST_F(WorkdeskTest, TheRoomsDeskShowsTheTapeUntilItIsTaken) {
  StartWith({"clk_workdeskfrst"});
  EXPECT_EQ(Obj("spr_lvl4policestation_desk_tape").alpha(), 1);
  Shot("policestation_desk_tape");
  OpenZone("workdesk");
  Click("spr_workdesk_electricaltape");
  Settle();
  EXPECT_FALSE(Obj("spr_lvl4policestation_desk_tape"));
  Resume();
  EXPECT_FALSE(Obj("spr_lvl4policestation_desk_tape"));
}

// Whatever the player first does at the desk, the telephone goes first.
TEST_F(WorkdeskTest, TheFirstTouchOfTheDeskRunsTheScareInstead) {
  for (const char* touch :
       {"obj_workdesk_use_stationsign", "obj_workdesk_use_signboard", "obj_workdesk_town_remark"}) {
    SCOPED_TRACE(touch);
    MarkDone({"clk_workdeskfrst"}, false);
    StartWith({});
    OpenZone("workdesk");
    Click(touch);
    EXPECT_TRUE(IsDone("clk_workdeskfrst"));
    Settle();
    EXPECT_EQ(Caption(), "bbt_workdesk_after_scare");
  }
}

TEST_F(WorkdeskTest, TakingTheTapeFirstTakesItAndThenScares) {
  StartWith({});
  OpenZone("workdesk");
  Click("spr_workdesk_electricaltape");
  EXPECT_TRUE(IsDone("get_electricaltape"));
  EXPECT_TRUE(IsDone("clk_workdeskfrst"));
  Settle();
  EXPECT_TRUE(Holds("inv_electricaltape"));
  EXPECT_EQ(Caption(), "bbt_workdesk_after_scare");
  EXPECT_EQ(status().zone, "zz_workdesk");
}

// The note lies over the hairpin and the second award; closing the desk puts it away at once.
TEST_F(WorkdeskTest, TheNoteUncoversTwoThingsAndGoesWithTheDesk) {
  StartWith({"clk_workdeskfrst"});
  OpenZone("workdesk");
  EXPECT_FALSE(CanClick("spr_workdesk_lvl4hairpin"));
  Play({"clk_workdesknote"});
  EXPECT_EQ(OpenNote(), "obj_workdesk_note");
  EXPECT_EQ(Caption(), "bbt_obj_workdesk_note");
  EXPECT_FALSE(Obj("spr_workdesk_small_note_1"));
  EXPECT_FALSE(Obj("spr_lvl4policestation_desk_letter_1"));
  EXPECT_EQ(Obj("spr_lvl4policestation_desk_letter_2").alpha(), 1);
  Shot("workdesk_note");
  CloseZone();
  EXPECT_EQ(OpenNote(), "");
  OpenZone("workdesk");
  EXPECT_EQ(Obj("obj_workdesk_note").alpha(), 0);
  // It is read again from its second place, and a click lays it down.
  Click("spr_workdesk_small_note_2");
  Settle();
  EXPECT_EQ(OpenNote(), "obj_workdesk_note");
  Click("obj_workdesk_note");
  Wait(1);
  EXPECT_EQ(OpenNote(), "");
  Play({"get_lvl4hairpin", "get_award2"});
  EXPECT_TRUE(Holds("inv_lvl4hairpin"));
  EXPECT_TRUE(Holds("inv_award2"));
  // While the note is open no drop counts.
  Give({"stationsign"});
  Click("spr_workdesk_small_note_2");
  Settle();
  Apply("inv_stationsign", "obj_workdesk_use_stationsign");
  EXPECT_FALSE(IsDone("use_stationsign"));
  EXPECT_TRUE(Holds("inv_stationsign"));
}

// A game left while the note is open comes back with the note laid down, uncovering what it did,
// and one tap reads it again.
TEST_F(WorkdeskTest, AGameLeftWhileTheNoteIsOpenComesBackWithItLaidDown) {
  StartWith({"clk_workdeskfrst"});
  OpenZone("workdesk");
  Do("tap spr_workdesk_small_note_1");
  EXPECT_EQ(OpenNote(), "obj_workdesk_note");
  Resume();
  OpenZone("workdesk");
  EXPECT_EQ(OpenNote(), "");
  EXPECT_TRUE(CanClick("spr_workdesk_lvl4hairpin"));
  EXPECT_TRUE(CanClick("spr_workdesk_award2"));
  Do("tap spr_workdesk_small_note_2");
  EXPECT_EQ(OpenNote(), "obj_workdesk_note");
  EXPECT_TRUE(CanClick("obj_workdesk_note"));
  EXPECT_FALSE(CanClick("spr_workdesk_lvl4hairpin"));
  Do("tap obj_workdesk_note");
  Wait(1);
  EXPECT_EQ(OpenNote(), "");
}

TEST_F(WorkdeskTest, TheStationSignOpensTheCasketOnTheSilverStarfish) {
  StartWith({"clk_workdeskfrst"});
  Give({"stationsign"});
  OpenZone("workdesk");
  EXPECT_FALSE(CanClick("spr_workdesk_silverstarfish"));
  Play({"use_stationsign"});
  EXPECT_FALSE(Holds("inv_stationsign"));
  EXPECT_FALSE(Obj("spr_lvl4policestation_desk_box_closed"));
  EXPECT_EQ(Obj("spr_lvl4policestation_desk_box_open").alpha(), 1);
  const int tasks = StationOnMap().tasks_left;
  Play({"get_silverstarfish"});
  EXPECT_EQ(StationOnMap().tasks_left, tasks - 1);
  EXPECT_FALSE(Obj("spr_lvl4policestation_desk_star"));
}

// The station's big sign on the model's signboard place is refused with the reason, and stays
// held for the casket.
TEST_F(WorkdeskTest, TheModelRefusesTheStationsSignAndSaysWhy) {
  StartWith({"clk_workdeskfrst"});
  Give({"stationsign"});
  OpenZone("workdesk");
  Apply("inv_stationsign", "obj_workdesk_use_signboard");
  EXPECT_EQ(Caption(), "bbt_workdesk_sign_not_model");
  EXPECT_TRUE(Heard("aud_game_use_stuff_wrong"));
  EXPECT_TRUE(Holds("inv_stationsign"));
  EXPECT_FALSE(IsDone("use_stationsign"));
  EXPECT_FALSE(IsDone("use_signboard"));
  Apply("inv_stationsign", "obj_workdesk_use_stationsign");
  EXPECT_TRUE(IsDone("use_stationsign"));
}

// The model's three pieces go on in any order; only the third lifts the roof.
TEST_F(WorkdeskTest, TheThirdPieceOfTheModelLiftsTheRoofWhicheverItIs) {
  const std::vector<std::vector<std::string>> orders = {
      {"use_watertowerfigurine", "use_signboard", "use_hillfigurine"},
      {"use_hillfigurine", "use_watertowerfigurine", "use_signboard"}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order.back());
    for (const auto& use : order) MarkDone({use}, false);
    StartWith({"clk_workdeskfrst", "get_watertowerfigurine", "get_signboard", "get_hillfigurine"});
    Give({"watertowerfigurine", "signboard", "hillfigurine"});
    OpenZone("workdesk");
    Play({order[0], order[1]});
    EXPECT_FALSE(Heard("aud_zz_workdesk_open_layout"));
    // Until the roof lifts, the board and the hall say what the model still wants.
    Click("obj_workdesk_town_remark");
    Settle();
    EXPECT_EQ(Caption(), "bbt_obj_workdesk_use_signboard");
    EXPECT_FALSE(CanClick("spr_workdesk_boatfigurine"));
    EXPECT_EQ(Obj("spr_lvl4policestation_desk_roof1").alpha(), 1);
    Play({order[2]});
    EXPECT_TRUE(Heard("aud_zz_workdesk_open_layout"));
    EXPECT_FALSE(Obj("spr_lvl4policestation_desk_roof1"));
    EXPECT_EQ(Obj("obj_lvl4policestation_desk_roof2").alpha(), 1);
    for (const char* view : {"spr_lvl4policestation_desk_tower", "spr_lvl4policestation_desk_sign",
                             "spr_lvl4policestation_desk_hill"}) {
      EXPECT_EQ(Obj(view).alpha(), 1) << view;
    }
    EXPECT_TRUE(CanClick("spr_workdesk_boatfigurine"));
    EXPECT_FALSE(Obj("obj_workdesk_town_remark"));
    Shot("workdesk_roof_open");
    Resume();
    OpenZone("workdesk");
    EXPECT_EQ(Obj("anm_workdesk_roof").clip(), "func_roof_opn");
    EXPECT_TRUE(CanClick("spr_workdesk_boatfigurine"));
    mixer_.played.clear();
  }
}

// The desk goes with whichever of its five things is taken last, not with the starfish and the
// boat alone.
TEST_F(WorkdeskTest, TheDeskStaysUntilItsLastThingIsTaken) {
  StartWith({"clk_workdeskfrst", "clk_workdesknote", "use_stationsign", "get_watertowerfigurine",
             "get_signboard", "get_hillfigurine", "use_watertowerfigurine", "use_signboard",
             "use_hillfigurine"});
  Play({"get_silverstarfish", "get_boatfigurine", "get_award2", "get_electricaltape"});
  EXPECT_EQ(status().zone, "zz_workdesk");
  CloseZone();
  EXPECT_TRUE(GateLeadsTo("workdesk"));
  const int tasks = StationOnMap().tasks_left;
  Play({"get_lvl4hairpin"});
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_lvl4policestation_workdesk"));
  EXPECT_EQ(StationOnMap().tasks_left, tasks);
  Resume();
  EXPECT_FALSE(Obj("gzz_lvl4policestation_workdesk"));
}

// Taken in other orders, the desk still goes only with its last thing: the tape last, before the
// telephone has rung out, plays the scare to its end and only then closes the desk.
TEST_F(WorkdeskTest, TheDeskGoesWithItsLastThingInAnyOrder) {
  const std::vector<std::vector<std::string>> orders = {
      {"get_lvl4hairpin", "get_award2", "get_silverstarfish", "get_boatfigurine",
       "get_electricaltape"},
      {"get_boatfigurine", "get_electricaltape", "get_silverstarfish", "get_lvl4hairpin",
       "get_award2"}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order.back());
    MarkDone({"clk_workdeskfrst"}, false);
    for (const auto& get : order) MarkDone({get}, false);
    StartWith({"clk_workdesknote", "use_stationsign", "get_watertowerfigurine", "get_signboard",
               "get_hillfigurine", "use_watertowerfigurine", "use_signboard", "use_hillfigurine"});
    for (size_t at = 0; at + 1 < order.size(); ++at) {
      Play({order[at]});
      EXPECT_EQ(status().zone, "zz_workdesk") << order[at];
      CloseZone();
      EXPECT_TRUE(GateLeadsTo("workdesk")) << order[at];
    }
    Play({order.back()});
    EXPECT_EQ(status().zone, "");
    EXPECT_FALSE(Obj("gzz_lvl4policestation_workdesk"));
    EXPECT_TRUE(IsDone("clk_workdeskfrst"));
    EXPECT_FALSE(status().locked);
    for (const auto& get : order) EXPECT_TRUE(IsDone(get)) << get;
    for (const char* item : {"inv_lvl4hairpin", "inv_award2", "inv_electricaltape",
                             "inv_silverstarfish", "inv_boatfigurine"})
      EXPECT_TRUE(Holds(item)) << item;
    Resume();
    EXPECT_FALSE(Obj("gzz_lvl4policestation_workdesk"));
  }
}

}  // namespace
}  // namespace wh
