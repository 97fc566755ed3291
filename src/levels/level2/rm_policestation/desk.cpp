#include "game/core/saved_state.h"
#include "game/mechanics/character_buttons.h"
#include "game/mechanics/hint_effects.h"
#include "game/mechanics/texts.h"
#include "levels/level2/rm_policestation.h"
#include "levels/level2/rm_policestation/desk_code.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kBox[] = "anm_vuvidusdesk_box";
constexpr char kNote[] = "obj_vuvidusdesk_note";
constexpr char kNoteOnDesk[] = "spr_vuvidusdesk_note_small";
constexpr char kJimmy[] = "spr_vuvidusdesk_jimmy";
constexpr char kDeskRadio[] = "spr_vuvidusdesk_lvl2radio3";
constexpr char kDeskRadioShadow[] = "spr_vuvidusdesk_lvl2radio3_sh";
constexpr char kRoomRadio[] = "spr_policestation_vuvidusdesk_portable_radio";
constexpr char kCallObject[] = "obj_policestation_dialog_maya2";
constexpr char kPageSound[] = "assets/levels/level1/audio/sfx/aud_inv_click_change_paper";
constexpr double kFadeTime = 0.3;
constexpr int kNotePages = 4;

std::string Page(int page) { return Name("obj_vuvidusdesk_note_{}", page); }
std::string Overlay(int page) { return Name("spr_vuvidusdesk_note_{}_2", page); }

Step KeepNoteOpenForHints(bool keep) {
  return [=](Cmn& cmn) { cmn.level.hint_effects.hint_dont_close_note = keep; };
}

Step CloseNote(bool fade) {
  return [=](Cmn& cmn) { cmn.level.texts.HideNote({.fade = fade}); };
}

// The call held every drop until the password left the radio.
Step EndCallHold() {
  return [](Cmn& cmn) { cmn.level.character_buttons.current_dialog.clear(); };
}

// The start of a use's animation: the picture shows and plays its clip from the start.
Step ShowAndPlay(const std::string& animation, const std::string& clip) {
  return InOrder(Show(animation), Play(animation, clip));
}

}  // namespace

void PoliceStation::DeclareDesk() {
  Place& desk = AddZone("vuvidusdesk");

  desk.Use("memorialpicture")
      .Plays(Play(kBox, "func_box_cover_open"))
      .End(Delete("spr_policestation_vuvidusdesk_box_cover"),
           Show("spr_policestation_vuvidusdesk_box_open"), Rest(kBox, "func_box_cover_open"),
           Enable(kBox));
  desk.Pickup("emerald").Lights("necklace").End(Delete("spr_policestation_vuvidusdesk_emerald"));
  // The hairpin lies on the emerald: one click takes both.
  desk.Pickup("hairpin")
      .End(Delete("spr_policestation_vuvidusdesk_hairpin"))
      .Script(TakeWhatIsLeft(Names("get_hairpin", "get_emerald")));

  desk.Use("password")
      .GateRequires(Done("clk_policestationafterlight"))
      .Requires("clk_turngeneratoron2")
      .Plays(Meanwhile(Fade(kDeskRadioShadow, 0, 1, kFadeTime)), Fade(kDeskRadio, 0, 1, kFadeTime))
      // The powered keyboard stands there from the generator on; with the password it takes keys.
      // The screen asks for the code, since it looks no different once it takes keys.
      .End(Delete("spr_vuvidusdesk_keyboard_1"), Show("obj_vuvidusdesk_pc_power"),
           Reveal("obj_vuvidusdesk_keyboard_2"), Show(kDeskRadio, kDeskRadioShadow, kRoomRadio),
           Show("txt_vuvidusdesk_code_prompt"))
      .Then(Remark("vuvidusdesk_code_wanted"));
  // Only the code's win hands the radio over.
  const PickupEvent& radio = desk.Pickup("lvl2radio3").End(Delete(kRoomRadio));

  DeskCode& code = Puzzle::Add<DeskCode>(desk);
  code.PlayableWhen(Done("use_password"));
  code.win()
      .End(Delete("spr_policestation_vuvidusdesk_monitor_1", desk.gate()),
           Show("spr_policestation_vuvidusdesk_monitor_1_1"), SwitchOn("gho_policestation_cctv"))
      .Then(radio.Perform(), CloseZone());

  DeclareDeskNote(desk);

  desk.Touch("vuvidusdesk_box", Sfx("aud_xx_zz_vuvidusdesk_box"),
             Remark("obj_vuvidusdesk_use_memorialpicture"), Play(kBox));
  desk.Touch("vuvidusdesk_pc", Sfx("aud_xx_zz_vuvidusdesk_pc"),
             Remark("obj_vuvidusdesk_use_password"),
             Animate("txt_vuvidusdesk_note_text_14", Prop::kAlpha,
                     {{0, kLinear, 1.0},
                      {0.3, kLinear, 0.0},
                      {0.6, kLinear, 1.0},
                      {0.9, kLinear, 0.0},
                      {1.2, kLinear, 1.0}}));

  DeclarePassword();
}

// Vuvidu's note: four pages on one another. The jimmy lies under the third.
void PoliceStation::DeclareDeskNote(Place& desk) {
  const PickupEvent& jimmy =
      desk.Pickup("jimmy").At(kNoteOnDesk).Then(KeepNoteOpenForHints(false), CloseNote(true));

  Steps lay_out = {[this] { note_page_ = 1; }, HintAt("get_jimmy", kNote),
                   If(!Done("get_jimmy"), {KeepNoteOpenForHints(true)})};
  for (int page = 2; page <= kNotePages; ++page) lay_out.push_back(Conceal(Page(page)));
  lay_out.push_back(Hide(Overlay(2), Overlay(3)));
  lay_out.push_back(Reveal(Page(1)));
  lay_out.push_back([](Cmn& cmn) { cmn.level.texts.ShowNote(kNote, {.no_bbt = true}); });
  desk.Handler("opn_vuvidusdesk_note", lay_out);

  const auto turn = [](int page) {
    Steps fades;
    if (page == 1) {
      for (int under = kNotePages; under > 1; --under) {
        fades.push_back(Meanwhile(Fade(Page(under), 0, 1, kFadeTime)));
      }
    } else {
      fades.push_back(Meanwhile(Fade(Overlay(page), 0, 1, kFadeTime)));
    }
    // Each remark is on the page just turned; the last page has none, and the one before goes.
    return InOrder(Lock(), Sfx(kPageSound),
                   page == 3 ? InOrder(HideRemark(), HintAt("get_jimmy", kJimmy)) : Step(Steps()),
                   fades, Fade(Page(page), 1, 0, kFadeTime), Unlock(),
                   page < 3 ? Remark(Name("obj_vuvidusdesk_note_{}", page)) : Step(Steps()),
                   Disable(Page(page)), Enable(Page(page + 1)));
  };
  // Once the jimmy is taken, a reading ends at the third page.
  desk.NumberedHandler(
      "change_vuvidusdesk_note",
      {turn(1), turn(2), If(Done("get_jimmy"), {HideRemark(), CloseNote(true)}, {turn(3)})});
  desk.Handler("close_vuvidusdesk_note", If(!Done("get_jimmy"), {HideRemark(), jimmy.Perform()},
                                            {HideRemark(), CloseNote(true)}));

  // The pages are laid out afresh at every reading, so the hint starts at the note again.
  desk.OnClose(CloseNote(false), KeepNoteOpenForHints(false), HintAt("get_jimmy", kNoteOnDesk));
}

// The password waits on the radio after Maya's call.
void PoliceStation::DeclarePassword() {
  here()
      .Event("get_password")
      .Inv(AddItem("password", "obj_policestation_dialog_maya2_radio"))
      .Mid(Delete("obj_policestation_dialog_maya2_radio_get"))
      .End(Delete(kCallObject))
      .Script(Mark("get_password"), Fire("get_password_inv"), Fire("get_password_mid"), TakeSound(),
              EndCallHold(), Lock(), Fade(kCallObject, 1, 0, 0.5), Unlock(),
              Fire("get_password_end"));
  HintRecord& hint = level_.game.hint["get_password"] = here().Hint(HintRecord::Type::kGet);
  hint.get_obj = "obj_policestation_dialog_maya2_radio_get";
}

void PoliceStation::DeclareLocker() {
  Place& locker = AddZone("lvl2locker");
  locker.FreeStanding();

  locker.Use("pencil")
      .Plays(ShowAndPlay("anm_generator_door", "func_door_open"))
      .End(
          Rest("anm_generator_door", "func_door_open"),
          [](Cmn& cmn) { cmn.Obj("anm_generator_door").SetLayer(0); },
          Reveal("obj_lvl2locker_inside"),
          Show("spr_policestation_lvl2locker_door_open", "spr_policestation_lvl2locker_package_1",
               "spr_policestation_lvl2locker_rubber_glove",
               "spr_policestation_lvl2locker_package_1_1",
               "spr_policestation_lvl2locker_rubber_glove_overlap",
               "spr_policestation_lvl2locker_package_tweezers",
               "spr_policestation_lvl2locker_angel", "spr_policestation_lvl2locker_slider"));
  locker.Use("hairpin")
      .Requires("use_pencil")
      .Plays(ShowAndPlay("anm_generator_zip", "func_zip"))
      .End(Delete("spr_policestation_lvl2locker_slider"), Enable("obj_lvl2locker_case_inside"),
           Reveal("spr_lvl2locker_masteremblempart2", "spr_lvl2locker_stapler"),
           Rest("anm_generator_zip", "func_zip"),
           Show("spr_policestation_lvl2locker_pencil_case_op",
                "spr_policestation_lvl2locker_masteremblempart2",
                "spr_policestation_lvl2locker_stapler"));
  locker.Use("knife")
      .Requires("use_pencil")
      .Plays(ShowAndPlay("anm_generator_knife", "func_knife"))
      .End(Enable("obj_lvl2locker_package_inside"), Reveal("spr_lvl2locker_tweezers"),
           Rest("anm_generator_knife", "func_knife"),
           // The room's locker shows the package cut open as well.
           Delete("spr_policestation_lvl2locker_package_1",
                  "spr_policestation_lvl2locker_package_1_1"),
           Show("spr_policestation_lvl2locker_package_open"));

  locker.Pickup("mop").End(
      Delete("spr_lvl2locker_rubber_glove_sh", "spr_policestation_lvl2locker_rubber_glove"));
  locker.Pickup("angelstatuette1")
      .End(Delete("spr_lvl2locker_angelstatuette1_overlap", "spr_policestation_lvl2locker_angel"));
  locker.Pickup("stapler").End(Delete("spr_policestation_lvl2locker_stapler"));
  // The emblem part lies on the stapler: one click takes both.
  locker.Pickup("masteremblempart2")
      .PartOf("masteremblempart", 2)
      .End(Delete("spr_policestation_lvl2locker_masteremblempart2"))
      .Script(TakeWhatIsLeft(Names("get_masteremblempart2", "get_stapler")));
  locker.Pickup("tweezers").End(Delete("spr_policestation_lvl2locker_package_tweezers"));
  // The tweezers are the last thing that the locker gives: it closes for good, whatever is left.
  locker.SwitchedOffBy("get_tweezers");

  locker.Touch("lvl2locker_pencil", Sfx("aud_xx_zz_lvl2locker_pencil"),
               Remark("obj_lvl2locker_use_pencil"), Play("anm_generator_door", "func_door_xx"));
  locker.Touch("lvl2locker_knife", Sfx("aud_xx_zz_lvl2locker_knife"),
               Remark("obj_lvl2locker_use_knife"), Play("anm_generator_knife", "func_knife_xx"));
  locker.Touch("lvl2locker_hairpin", Sfx("aud_xx_zz_lvl2locker_hairpin"),
               Remark("obj_lvl2locker_use_hairpin"), Play("anm_generator_zip", "func_zip_xx"));
  // The lock's own line asks for something thin, which the hairpin and the knife are too; each says
  // why it will not do.
  for (const char* item : {"hairpin", "knife"}) {
    locker.Refuses(item, "obj_lvl2locker_use_pencil", CommonSfx("aud_game_use_stuff_wrong"),
                   Remark(Name("lvl2locker_{}_at_lock", item)));
  }
  locker.OnClose(CloseNote(false));
}

void PoliceStation::DeclareSafe() {
  Place& safe = AddZone("safe");

  safe.Use("lvl2stethoscope")
      .GateRequires(Done("win_cctv"))
      .Plays(ShowAndPlay("anm_stethoscope", "func_stethoscope_use"))
      .End(Delete(safe.gate()), SwitchOn("gmg_policestation_insafe"))
      .Then(CloseZone(), GotoRoom("mg_insafe"));

  safe.Touch("safe_lvl2stethoscope", Sfx("aud_xx_zz_safe_safe"),
             Remark("obj_safe_use_lvl2stethoscope"), Play("anm_safe_door"));
}

}  // namespace wh::level2
