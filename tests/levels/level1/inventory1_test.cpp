/*
 * Plays the inventory close-ups of level 1 through clicks and checks what ends up in the bar, in
 * the captions and in the saved story. A test first brings the profile to a point of the story,
 * then starts a room, and from there works through the item's close-up with Play, Apply or raw
 * clicks. Resume in the middle of a test checks that the state comes back from the save and not
 * just from live objects. The later parts run the same checks over several missing parts and over
 * the orders in which three parts can be fitted.
 */
#include <algorithm>

#include "game/interface/interface.h"
#include "levels/level1/level1_test.h"

namespace wh {
namespace {

class InventoryTest : public Level1Test {
 protected:
  // The event itself is still to be played afterwards. The profile must be ready before StartIn,
  // so tests that mark further events done or undone call SkipTo, MarkDone and StartIn themselves.
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_neartown");
  }
  // Settling lets the things that closing takes reach the bar before a test looks there.
  void CloseItem() { Do("click btn_int_complex_inv_impl_close\nsettle"); }
  std::string OpenItem() { return level().interface.GetCurrentComplexInv(); }
  // Takes the item without its inv_ prefix, unlike Holds. Only full alpha counts, so a star still
  // fading in is not lit.
  bool IsLit(std::string_view item) { return Obj(Name("inv_{}_star_light", item)).alpha() == 1; }
  std::string Caption() { return Obj("txt_int_blackbartext").text(); }
};

TEST_F(InventoryTest, TheLocketOpensTheHandbagAndTheLastThingTakesItAway) {
  StartAt("use_mayalocket");
  GoToPlaceOf("use_mayalocket");
  Shot("handbag");
  // Without the locket the handbag's contents are out of reach, and a click on the locket's place
  // only explains itself in a caption.
  EXPECT_FALSE(CanClick("spr_complex_childhandbag_redcar"));
  Do("click obj_complex_childhandbag_use_mayalocket\nsettle");
  EXPECT_EQ(Caption(), "bbt_obj_complex_childhandbag_use_mayalocket");

  Play({"use_mayalocket"});
  Shot("handbag_open");
  // One click on the photo does not take it yet; the event is done only once Play has carried it
  // through.
  Do("click spr_complex_childhandbag_collectivephoto\nsettle");
  Shot("handbag_photo");
  EXPECT_FALSE(IsDone("get_collectivephoto"));
  Play({"get_collectivephoto", "get_redcar", "get_batteries"});
  EXPECT_EQ(OpenItem(), "");
  // Before the load the bar must follow the order of taking. After it only the same set is
  // required, so the second check accepts a permutation.
  const std::vector<std::string> things = {"inv_collectivephoto", "inv_redcar", "inv_batteries"};
  EXPECT_EQ(status().inventory, things);
  Resume();
  EXPECT_TRUE(std::ranges::is_permutation(status().inventory, things));
}

TEST_F(InventoryTest, ClosingAnOpenHandbagTakesWhatIsLeft) {
  SkipTo("get_collectivephoto");
  // Of the photo, the car and the batteries this leaves two to find, so closing has more than one
  // thing to take at once.
  MarkDone({"get_redcar"});
  StartIn("rm_neartown");
  GoToPlaceOf("get_batteries");
  EXPECT_FALSE(Obj("spr_complex_childhandbag_redcar"));
  CloseItem();
  EXPECT_TRUE(Holds("inv_collectivephoto") && Holds("inv_batteries"));
  EXPECT_FALSE(Holds("inv_childhandbag"));
  // The batteries fit the radio, so getting them by closing must light its star just as taking
  // them by hand would.
  EXPECT_TRUE(IsLit("brokenradio"));
}

TEST_F(InventoryTest, TheHandbagsTutorialsGiveTheAutoHideSettingBack) {
  SkipTo("get_childhandbag");
  // SkipTo counts these tutorials as seen; they are marked undone so that they appear again.
  MarkDone({"tutor_4", "tutor_8", "tutor_9"}, false);
  // The setting starts as true, so both later checks fail if a tutorial switches it off and does
  // not restore it.
  profile_.inventory_autohide = true;
  StartIn("rm_neartown");
  Play({"get_childhandbag"});
  Wait(2);
  Shot("tutor_8");
  Do("click obj_tutorial_tutor_8_1\nsettle\nwait 1");
  Shot("tutor_9");
  EXPECT_EQ(Obj("txt_int_tutorial").text(), "str_tutor_9");
  Do("click obj_int_tutorial_buttons_left\nwait 1");
  EXPECT_TRUE(level().interface.InventoryAutoHideGet());

  Play({"get_mayalocket"});
  Do("wait 1\nclick obj_int_inventory_panel\nwait 1");
  GoToPlaceOf("use_mayalocket");
  Wait(1);
  Shot("tutor_4");
  EXPECT_EQ(Obj("txt_int_tutorial").text(), "str_tutor_4");
  // The tutorial is answered by the real move: one drag must finish both tutor_4 and the use of
  // the locket.
  Do("drag obj_tutorial_tutor_4_2 to 512 400\nsettle");
  EXPECT_TRUE(IsDone("tutor_4") && IsDone("use_mayalocket"));
  EXPECT_TRUE(level().interface.InventoryAutoHideGet());
}

TEST_F(InventoryTest, TheRadioBreaksOnlyWhenItReallyOpens) {
  SkipTo("get_mayalocket");
  MarkDone({"get_brokenradio"});
  StartIn("rm_neartown");
  // The radio is clicked while the handbag's close-up is up. That click must not count as opening
  // the radio, or the crack would be spent unseen.
  Do("click inv_childhandbag\nsettle\nclick inv_brokenradio\nsettle");
  EXPECT_EQ(OpenItem(), "");
  EXPECT_FALSE(IsDone("opn_brokenradio"));

  Do("click inv_brokenradio\nwait 2");
  Shot("radio");
  EXPECT_TRUE(Heard("crack_radio"));
  CloseItem();
  // Heard looks through the sounds collected so far, so the first crack has to be cleared before
  // the second opening can be judged.
  mixer_.played.clear();
  Do("click inv_brokenradio\nsettle");
  EXPECT_FALSE(Heard("crack_radio"));
}

TEST_F(InventoryTest, AFittedPartAndTheDarkStarSurviveAResume) {
  StartAt("use_batteries");
  EXPECT_TRUE(IsLit("brokenradio"));
  Play({"use_batteries"});
  // With the batteries fitted the star goes out, and the load must work that out again instead of
  // lighting it afresh.
  EXPECT_FALSE(IsLit("brokenradio"));
  Resume();
  EXPECT_FALSE(IsLit("brokenradio"));
  GoToPlaceOf("use_loudspeaker");
  // The fitted batteries are drawn in full after the load, while the knob stays dead because other
  // parts are still missing.
  EXPECT_EQ(Obj("anm_complex_brokenradio_use_batteries").alpha(), 1);
  EXPECT_FALSE(CanClick("obj_complex_brokenradio_clk_radioturn"));
}

TEST_F(InventoryTest, EachEmptyPlaceOfTheRadioNamesThePartThatItWants) {
  StartAt("use_batteries");
  GoToPlaceOf("use_batteries");
  // None of these four parts is in yet at this point, so each place can still be clicked. For
  // batteries the caption must be bbt_obj_complex_brokenradio_use_batteries.
  for (const char* part : {"radioantenna", "loudspeaker", "batteries", "smallscrewdriver"}) {
    Do(Name("click obj_complex_brokenradio_use_{}\nsettle", part));
    EXPECT_EQ(Caption(), Name("bbt_obj_complex_brokenradio_use_{}", part));
  }
}

TEST_F(InventoryTest, AnEarlyScrewdriverSaysWhatTheCoverWaitsFor) {
  SkipTo("use_smallscrewdriver");
  // Leaves the antenna as the part the cover still waits for, so the caption has one definite name
  // to give.
  MarkDone({"use_radioantenna"}, false);
  StartIn("rm_neartown");
  GoToPlaceOf("use_smallscrewdriver");
  Play({"use_smallscrewdriver"});
  EXPECT_EQ(Caption(), "bbt_complex_brokenradio_cover_waits_radioantenna");
  Play({"use_radioantenna"});
  // The screwdriver is not used a second time: its early use is remembered, and fitting the
  // antenna is enough to free the knob.
  EXPECT_TRUE(CanClick("obj_complex_brokenradio_clk_radioturn"));
}

TEST_F(InventoryTest, TheMendedRadioTalksAndShowsTheCodeWord) {
  SkipTo("clk_radioturn");
  // Takes only the batteries out again, so fitting them completes the radio within the test.
  MarkDone({"use_batteries"}, false);
  StartIn("rm_neartown");
  GoToPlaceOf("use_batteries");
  Shot("radio_parts");
  Play({"use_batteries"});
  Do("click obj_complex_brokenradio_clk_radioturn\nwait 1.5");
  Shot("radio_talk");
  EXPECT_EQ(Caption(), "bbt_dlg_brockenradio_phrase_1");
  // The waits follow the talk: first the phrase, then the answer after the continue click. The
  // knob's event must stay undone until the talk has run to its end.
  Do("click obj_complex_brokenradio_continue\nwait 4");
  EXPECT_EQ(Caption(), "bbt_dlg_brockenradio_answer_1");
  EXPECT_FALSE(IsDone("clk_radioturn"));
  Settle();

  // After a load the code word must be shown at once, without the talk being played again.
  Resume();
  GoToPlaceOf("get_radiowithcodeword");
  Shot("radio_code");
  EXPECT_EQ(Obj("txt_complex_brokenradio_code").alpha(), 1);
  // Closing swaps the items: the radio with the code word comes into the bar and the broken one
  // goes.
  CloseItem();
  Shot("radio_item");
  EXPECT_TRUE(Holds("inv_radiowithcodeword"));
  EXPECT_FALSE(Holds("inv_brokenradio"));
}

TEST_F(InventoryTest, ClosingThePackOverItsNoteReadsItAndTakesNothing) {
  StartAt("clk_tearpack1");
  GoToPlaceOf("clk_tearpack1");
  Shot("pack");
  Play({"clk_tearpack1"});
  // The load falls between the two tears, so a half-torn pack has to be restored as such.
  Resume();
  Play({"clk_tearpack2"});
  Shot("pack_open");
  // The note lies over the lighter, which cannot be clicked until the note is out of the way.
  EXPECT_FALSE(CanClick("spr_complex_packwithcornflakes_goldenlighter"));
  Do("click spr_complex_packwithcornflakes_note_small\nsettle");
  Shot("pack_note");
  // Closing here puts away the pack with the note still enlarged: the note counts as read, but the
  // lighter stays inside.
  CloseItem();
  EXPECT_TRUE(IsDone("clk_cornflakesnote"));
  EXPECT_FALSE(Holds("inv_goldenlighter"));

  // With the mosaic taken and the note read, the next close does take the lighter, and the empty
  // pack leaves the bar.
  Play({"get_mosaic2"});
  CloseItem();
  EXPECT_TRUE(Holds("inv_goldenlighter"));
  EXPECT_FALSE(Holds("inv_packwithcornflakes"));
}

// The map's button puts an open close-up away; once the map is closed the close-up opens and
// answers as before.
TEST_F(InventoryTest, ACloseUpAnswersAfterTheMapHasBeenOpenedOverIt) {
  StartAt("clk_tearpack1");
  GoToPlaceOf("clk_tearpack1");
  Do("tap obj_int_button_map\ntap obj_int_map_impl_close");
  EXPECT_EQ(OpenItem(), "");
  // The second round opens the pack first and leaves the map by its other button, so both ways out
  // are covered.
  Do("tap inv_packwithcornflakes\ntap obj_int_button_map\ntap obj_int_map_impl_btn_back");
  Do("tap inv_packwithcornflakes");
  EXPECT_EQ(OpenItem(), "inv_complex_packwithcornflakes");
  // An open close-up could still be deaf to clicks; tearing the pack proves that it answers.
  Play({"clk_tearpack1"});
}

TEST_F(InventoryTest, PuttingTheNoteAwayUncoversTheLighter) {
  StartAt("clk_cornflakesnote");
  Play({"clk_cornflakesnote", "get_goldenlighter"});
  // The lighter is one of the things the mixture needs, so its star must light as soon as the
  // lighter is held.
  EXPECT_TRUE(IsLit("inflammablemixture"));
}

TEST_F(InventoryTest, TheLighterAloneOnlyTeasesTheClown) {
  SkipTo("use_goldenlighter");
  StartIn("rm_townsquare");
  // The lighter is put where the burning mixture belongs. It gets a caption of its own and is not
  // used up.
  Apply("inv_goldenlighter", "obj_townsquare_use_burningmixture");
  EXPECT_EQ(Caption(), "bbt_townsquare_use_goldenlighter_wrong");
  EXPECT_TRUE(Holds("inv_goldenlighter"));
}

TEST_F(InventoryTest, ClosingTheDancerTakesTheMoneySymbolButNotTheSnakeHead) {
  StartAt("get_moneysymbol");
  GoToPlaceOf("get_moneysymbol");
  Shot("dancer");
  CloseItem();
  // The snake head is still inside, so the dancer has to stay in the bar until that is taken too.
  EXPECT_TRUE(Holds("inv_moneysymbol") && Holds("inv_dancer"));
  EXPECT_EQ(state().global_task_first, 7);
  Resume();
  Play({"get_snakehead"});
  EXPECT_EQ(OpenItem(), "");
  EXPECT_FALSE(Holds("inv_dancer"));
}

TEST_F(InventoryTest, TwoGearsAreNotEnoughForTheHand) {
  SkipTo("get_mechanicalhand");
  // Takes back the third gear, so the gears in the bar are one short.
  MarkDone({"get_gear3", "use_gear", "use_bandages"}, false);
  StartIn("rm_neartown");
  // Fitting the bandages first leaves the gears as the only thing that could light the star, which
  // must stay dark while one is missing.
  Play({"use_bandages"});
  EXPECT_FALSE(IsLit("brokenmechanicalhand"));
  Apply("inv_gear", "obj_complex_brokenmechanicalhand_use_gear");
  EXPECT_TRUE(Heard("use_stuff_wrong"));
  EXPECT_TRUE(Holds("inv_gear"));
}

TEST_F(InventoryTest, MendedScissorsAreWholeInTheBarBeforeTheyAreTaken) {
  SkipTo("get_scissors");
  // The screw is the one part missing, so using it makes the scissors whole.
  MarkDone({"use_screw"}, false);
  StartIn("rm_neartown");
  GoToPlaceOf("use_screw");
  EXPECT_EQ(Obj("inv_brokenscissors").picture(), "assets/items/brokenscissors");
  Play({"use_screw"});
  // The item keeps its name inv_brokenscissors until get_scissors is played; only its picture
  // changes, and a load must choose the same picture.
  EXPECT_EQ(Obj("inv_brokenscissors").picture(), "assets/items/scissors");
  Resume();
  EXPECT_EQ(Obj("inv_brokenscissors").picture(), "assets/items/scissors");
}

// The places of the laid parts go, so the scissors and the stone must tell what is still missing.
class ScissorsLineTest : public InventoryTest, public testing::WithParamInterface<std::string> {};

TEST_P(ScissorsLineTest, AClickOnTheScissorsOrTheStoneSaysWhichPartIsMissing) {
  const std::string& missing = GetParam();
  SkipTo("get_scissors");
  // Everything but the part under test is fitted. With "screw" the caption from all five spots
  // must be bbt_obj_complex_brokenscissors_use_screw.
  MarkDone({"use_" + missing}, false);
  StartIn("rm_neartown");
  GoToPlaceOf("use_" + missing);
  struct Spot {
    const char* what;
    int x, y;
  };
  for (const auto& [what, x, y] : std::vector<Spot>{{"pivot", 502, 300},
                                                    {"upper blade", 680, 245},
                                                    {"lower blade", 680, 355},
                                                    {"handle", 360, 215},
                                                    {"stone", 662, 490}}) {
    // The five spots share one expected caption, so the old text is hidden and wiped before each
    // click; otherwise a dead spot would pass on the text left by the one before.
    level().interface.BBTHide();
    Wait(1);
    Obj("txt_int_blackbartext").SetLiteral("");
    Do(Name("click {} {}\nsettle", x, y));
    EXPECT_EQ(Caption(), "bbt_obj_complex_brokenscissors_use_" + missing) << "the " << what;
  }
}

INSTANTIATE_TEST_SUITE_P(EachPart, ScissorsLineTest,
                         testing::Values("scissorspart", "screw", "grindstone"));

TEST_F(InventoryTest, TheBottleInTheBarIsAsItsCloseUpLeavesIt) {
  SkipTo("use_corkscrew");
  MarkDone({"use_handkerchief", "use_goldenlighter"}, false);
  StartIn("rm_neartown");
  // Looks the item up anew at each call, since Resume comes between the calls.
  const auto bar = [this] { return Obj("inv_inflammablemixture").picture(); };
  EXPECT_EQ(bar(), "assets/items/inflammablemixture");
  for (const auto& [use, picture] : std::vector<std::pair<std::string, std::string>>{
           {"use_corkscrew", "assets/items/inflammablemixture_open"},
           {"use_handkerchief", "assets/items/inflammablemixture_stuffed"},
           {"use_goldenlighter", "assets/items/burningmixture"}}) {
    // Each step is checked live and again after a load, because the picture must follow from the
    // saved events alone.
    GoToPlaceOf(use);
    Play({use});
    EXPECT_EQ(bar(), picture) << use;
    Resume();
    EXPECT_EQ(bar(), picture) << use << ", after a load";
  }
}

// The names item and result come without inv_, while uses holds full event names. The uses must be
// listed in ascending order, as RepairsInEveryOrder starts its permutations from there.
struct Repair {
  std::string item;
  std::vector<std::string> uses;
  std::string result;
};

std::vector<Repair> RepairsInEveryOrder() {
  std::vector<Repair> repairs;
  for (Repair repair : std::vector<Repair>{
           {"inflammablemixture",
            {"use_corkscrew", "use_goldenlighter", "use_handkerchief"},
            "burningmixture"},
           {"brokenscissors", {"use_grindstone", "use_scissorspart", "use_screw"}, "scissors"},
           {"brokenmechanicalhand",
            {"use_bandages", "use_gear", "use_mechanicalfinger"},
            "mechanicalhand"}}) {
    // next_permutation reports found as false when it wraps round to the sorted order, so starting
    // sorted gives all 6 orders of three uses, 18 cases for the three items. An unsorted start
    // would lose some. The do loop stores the first order before permuting.
    do {
      repairs.push_back(repair);
    } while (std::ranges::next_permutation(repair.uses).found);
  }
  return repairs;
}

class RepairTest : public InventoryTest, public testing::WithParamInterface<Repair> {};

TEST_P(RepairTest, TheThirdPartFinishesItAlsoAfterAResume) {
  const auto& [item, uses, result] = GetParam();
  const std::string take = "get_" + result;
  SkipTo(take);
  MarkDone(uses, false);
  StartIn("rm_neartown");
  GoToPlaceOf(take);
  Shot(item);
  // Two parts go in before the load and the third after it, so the load has to restore exactly
  // which part is missing.
  Play({uses[0], uses[1]});
  Resume();
  GoToPlaceOf(take);
  Shot(Name("{}_wants_{}", item, uses[2]));
  // The finished thing cannot be taken yet, but the star is lit because the last part is at hand.
  EXPECT_FALSE(CanClick(level().game.hint.at(take).get_obj));
  EXPECT_TRUE(IsLit(item));

  Play({uses[2]});
  Shot(item + "_done");
  Play({take});
  EXPECT_EQ(OpenItem(), "");
  EXPECT_TRUE(Holds("inv_" + result));
  EXPECT_FALSE(Holds("inv_" + item));
}

INSTANTIATE_TEST_SUITE_P(Items, RepairTest, testing::ValuesIn(RepairsInEveryOrder()),
                         [](const testing::TestParamInfo<Repair>& repair) {
                           // The first two uses settle the third, so they name a case uniquely, as
                           // in use_gear_then_use_bandages. No use is shared between items;
                           // GoogleTest does not accept duplicate names.
                           return Name("{}_then_{}", repair.param.uses[0], repair.param.uses[1]);
                         });

}  // namespace
}  // namespace wh
