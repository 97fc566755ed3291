#include "levels/level3/rm_underdome.h"

#include "game/mechanics/character_buttons.h"
#include "game/mechanics/fullscreen_video.h"
#include "levels/level3/rm_underdome/symbol_code.h"
#include "story/conversation.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kZozadi[] = "obj_underdome_dialog_zozadi";
constexpr char kBody[] = "anm_underdome_dialog_zozadi_body";
constexpr char kHead[] = "anm_underdome_dialog_zozadi_head";
// While Zozadi speaks, it keeps every click off the hall but the dialog's buttons.
constexpr char kCurtain[] = "obj_underdome_dialog_zozadi_curtain";
constexpr char kEvidencePlace[] = "obj_underdome_use_evidence";
constexpr char kMonster[] = "anm_underdome_monster";
constexpr char kFinalGate[] = "gmg_underdome_final";
constexpr char kPowerButton[] = "spr_computers_power_button";
constexpr Vec2 kPowerButtonIn = {129, 81};

// The five other places of the chapter, shut on the map before the final game.
const Steps kBlockTheChapter = {BlockOnMap("rm_evacuationcamp"), BlockOnMap("rm_insidetent"),
                                BlockOnMap("rm_outsideterminal"), BlockOnMap("rm_terminal"),
                                BlockOnMap("rm_outsideinstitute")};

// A video of the hall with its own music and no voice.
Step SilentVideo(std::string name) {
  return [name](Cmn& cmn, Callback next) {
    cmn.level.video.PlayFullscreenVideo(
        Name("assets/levels/{}/{}/vid_{}", cmn.chapter(), cmn.room(), name),
        {.trg = next, .mus = cmn.AudioPath("mus", Name("aud_vid_{}_mus", name))});
  };
}

}  // namespace

void UnderDome::Declare() {
  HoldsCollectable(7);
  FirstVisit().Inv(SetObjective(23)).Then(ShowObjective());

  Place& computers = AddZone("computers");
  // The code's hint record comes before the hall's.
  code_ = &Puzzle::Add<SymbolCode>(computers);
  DeclareComputers(computers);
  DeclareMeeting(computers);
  DeclareZozadi();
  DeclareHelmet();
  DeclareMonster();
}

void UnderDome::DeclareComputers(Place& computers) {
  const Condition met = Done("clk_underdomefirst");
  const PickupEvent& spear =
      computers.Pickup("electrospear")
          .From("obj_computers_electrospear_2")
          .At("obj_computers_electrospear")
          .End(Delete("obj_computers_electrospear", "spr_underdome_electrospear"));
  computers.Pickup("goldentriangle").End(Delete("spr_computers_goldentriangle_shadow"));

  // The button goes into its socket and turns, and the screen lights up. A spear still leaning
  // there is taken first.
  computers.Use("pushbutton")
      .GateRequires(met)
      .Plays(If(!Done(spear.name()), {spear.Perform()}),
             Meanwhile(Animate(kPowerButton, Prop::kPos,
                               {{0, kEaseOut, Vec2{19, 277}}, {0.5, kEaseOut, kPowerButtonIn}})),
             Fade(kPowerButton, 0, 1, 0.5), Play("anm_computers_switch", "func_switch_on"),
             Animate(kPowerButton, Prop::kPos,
                     {{0, kEaseOut, kPowerButtonIn},
                      {0.3, kEaseOut, Vec2{134, 75}},
                      {0.6, kEaseInOut, kPowerButtonIn}}),
             FadeIn("obj_computers_screen", 0.5))
      .End(Delete("spr_underdome_power_button", "spr_underdome_wire_1"),
           Reveal("obj_computers_use_codenumber", "obj_computers_screen"),
           Show("spr_underdome_wire_2", "spr_underdome_power_button_on", "spr_underdome_cover_open",
                "spr_underdome_screen_1", kPowerButton),
           Put(kPowerButton, kPowerButtonIn), Rest("anm_computers_switch", "func_switch_on"));

  // The paper with the code goes into the slot by the screen, and the keypad wakes.
  computers.Use("codenumber")
      .GateRequires(met)
      .Requires("use_pushbutton")
      .Plays(Meanwhile(Fade("spr_computers_password_shadow", 0, 1, 0.5, kEaseInOut)),
             Fade("spr_computers_password", 0, 1, 0.5, kEaseInOut))
      .End(
          Show("spr_computers_password", "spr_computers_password_shadow", "spr_underdome_password"),
          Enable("obj_computers_buttons"), Delete("obj_computers_touch_buttons"));
  // A key pressed before the password is known answers, so that the click is not lost.
  computers.Touch("computers_buttons", Sfx("aud_mmg_zz_computers_wrong"),
                  Remark("obj_computers_touch_buttons"));

  // The power-off, pressed on the power screen by the puzzle.
  computers.Click("takeoffhelmetbutton")
      .At("obj_computers_screen_button_1")
      .End(Delete("obj_underdome_zozadi_bbt", computers.gate()),
           Reveal("obj_underdome_clk_takeoffhelmet"));
}

// The first click in the hall, or the shield taken first: the meeting video, and Zozadi's first
// words. Then the computers can be looked at and the evidence shown to him.
ClickEvent& UnderDome::DeclareMeeting(Place& computers) {
  const std::string first_area = "obj_underdome_clk_underdomefirst";
  ClickEvent& first = here().Click("underdomefirst").At(first_area + "_2");
  Conversation& talk = Conversation::Add(
      here(), {.name = "zozadi",
               .lines = {{"phrase_1", "aud_3lvl_zozadi_3_voc", 8.1, 1},
                         {"phrase_2", "aud_3lvl_jennifer_4_voc", 5.6}},
               .handover = {FadeIn(kEvidencePlace, 0.3)},
               .after = {InterfaceInput(true), Disable(kCurtain), first.FirePhase("end"),
                         Remark("underdome_after_dialog_1"),
                         [this] { level_.character_buttons.current_dialog.clear(); }},
               .skip_by_name = true,
               .lock_only_when_skipped = true,
               .head_under_lipsync = true});

  first
      .Script(first.FirePhase("beg"), Mark(first.name()), StopAmbience(), Video("meeting"),
              RoomAmbience(), Music("aud_scare_8_mus", 40), Enable(kCurtain), talk.Begin())
      .Beg(Delete(first_area, first_area + "_2"))
      .End(Attach(kZozadi, here().id()), Delete("vid_underdome_dialog_zozadi_lipsync1"),
           Reveal(kZozadi, kEvidencePlace), Enable("obj_underdome_zozadi_bbt"), Show(kHead),
           computers.BindGate());

  here().Pickup("policeshield").Then(If(!Done(first.name()), {first.Perform()}));
  return first;
}

// The evidence makes Zozadi talk again, and he holds out the code number until it is taken.
void UnderDome::DeclareZozadi() {
  UseEvent& evidence = here().Use("evidence").Requires("clk_underdomefirst");
  Conversation& talk = Conversation::Add(
      here(), {.name = "zozadi2",
               .lines = {{"phrase_3", "aud_3lvl_zozadi_4_voc", 4.8, 2},
                         {"phrase_4", "aud_3lvl_jennifer_5_voc", 11},
                         {"phrase_5", "aud_3lvl_zozadi_5_voc", 10, 3}},
               .handover = {Sfx("aud_dlg_take_paper_zozadi"), Play(kBody, "func_zozadi_get_paper")},
               .after = {InterfaceInput(true), Disable(kCurtain), evidence.FirePhase("end"),
                         Remark("underdome_after_dialog_2")},
               .says_as = "zozadi",
               .skip_by_name = true,
               .lock_only_when_skipped = true,
               .character = "zozadi",
               .in_sight = true});

  // He has the evidence once he has taken the camera.
  evidence.Plays(Sfx("aud_use_evidence"), Hide(kHead), Play(kBody, "func_camera_get"))
      .Talks(talk, Names("get_codenumber"), Start(kBody, "func_zozadi_anm1"), Enable(kCurtain))
      .End(Attach("anm_underdome_dialog_zozadi_head_2", "obj_underdome_dialog_zozadi_head_2"),
           Attach("spr_underdome_codenumber", "obj_underdome_codenumber"));

  here().Pickup("codenumber").Leaves(talk.Dismiss()).End(Delete(kZozadi));
}

// Once the machine is off, the helmet comes off Sarah, and the monster shows itself.
void UnderDome::DeclareHelmet() {
  ClickEvent& helmet = here().Click("takeoffhelmet");
  helmet
      .Script(helmet.FirePhase("beg"), Sfx("aud_clk_takeoffhelmet"), Unlock(), Mark(helmet.name()),
              StopAmbience(), SilentVideo("sarah"), helmet.FirePhase("end"),
              helmet.FirePhase("preloc"), RoomAmbience(), Remark("underdome_after_vid_sarah"),
              Music("aud_scare_6_mus", 15))
      .End(Reveal("obj_underdome_use_electrospear", "obj_underdome_use_policeshield"),
           Show("spr_underdome_hole", kMonster), Delete("spr_underdome_helmet"),
           Show("spr_underdome_helmet_off"))
      // The monster has left the institute's grounds for the hall.
      .PhaseIn("rm_outsideinstitute", "preloc", Delete("anm_outsideinstitute_monster_2"),
               Show("anm_outsideinstitute_waterpool_2"));
}

// The spear and the shield, in either order; the second opens the way into the final game.
void UnderDome::DeclareMonster() {
  UseEvent& spear = here().Use("electrospear");
  UseEvent& shield = here().Use("policeshield");
  const auto arm = [this](UseEvent& use, const UseEvent& other, const char* shown) {
    const Condition both = Done(other.name());
    use.Requires("clk_takeoffhelmet")
        .Plays(FadeIn(shown, 0.5))
        .Inv(If(both, kBlockTheChapter))
        .End(Show(shown), If(both, {SwitchOn(kFinalGate)}))
        .Then(If(both, {GotoRoom("mg_final")}));
  };
  arm(spear, shield, "anm_underdome_laser");
  arm(shield, spear, "anm_underdome_shield");

  const auto touch = [](const char* remark) {
    return Locked(Sfx("aud_rm_underdome_xx_monster"), Remark(remark),
                  Play(kMonster, "func_monster_agr"), Start(kMonster, "func_monster_anm"));
  };
  here().NumberedHandler("touch_monster", {touch("obj_underdome_use_electrospear"),
                                           touch("obj_underdome_use_policeshield")});
}

}  // namespace wh::level3
