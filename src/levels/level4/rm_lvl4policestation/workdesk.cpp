#include "game/interface/text/black_bar_text.h"
#include "game/mechanics/texts.h"
#include "levels/level4/rm_lvl4policestation.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kPhone[] = "anm_workdesk_phone";
constexpr char kRinging[] = "anm_workdesk_phone_call";
constexpr char kBox[] = "anm_workdesk_box";
constexpr char kRoof[] = "anm_workdesk_roof";
constexpr char kNote[] = "obj_workdesk_note";
constexpr int kMeltedLayer = 3;

Step ShowNote(std::string note) {
  return [=](Cmn& cmn) { cmn.level.texts.ShowNote(note); };
}

// The voice on the line cuts in: its words stand at full strength at once.
Step SayAtOnce(std::string id) {
  return [=](Cmn& cmn) {
    if (auto* caption = cmn.level.Find<BlackBarText>()) caption->ShowAtOnce("bbt_" + id);
  };
}

Step HideNoteAtOnce() {
  return [](Cmn& cmn) { cmn.level.texts.HideNote({.fade = false}); };
}

struct ModelPiece {
  const char* item;
  const char* animation;
  const char* view;
};
constexpr ModelPiece kPieces[] = {
    {"watertowerfigurine", "anm_workdesk_watertower", "spr_lvl4policestation_desk_tower"},
    {"signboard", "anm_workdesk_sign", "spr_lvl4policestation_desk_sign"},
    {"hillfigurine", "anm_workdesk_hilltop", "spr_lvl4policestation_desk_hill"}};

}  // namespace

void PoliceStation::DeclareWorkdesk() {
  Place& desk = AddZone("workdesk");
  desk.FreeStanding();

  // The telephone rings until the player first touches the desk: it melts, and a voice speaks.
  ClickEvent& scare = desk.Click("workdeskfrst").At("obj_workdesk_clk_workdeskfrst_2");
  scare
      .End(Delete("obj_workdesk_clk_workdeskfrst", "obj_workdesk_clk_workdeskfrst_2", kRinging,
                  "spr_lvl4policestation_desk_phone_1"),
           Show("obj_lvl4policestation_desk_phone_2"), Rest(kPhone, "func_phone_melted"),
           [](Cmn& cmn) { cmn.Obj(kPhone).SetLayer(kMeltedLayer); })
      .Script(If(!Done(scare.name()),
                 {Mark(scare.name()), Lock(), Sfx("aud_zz_workdesk_click_phone"),
                  Meanwhile(Fade(kRinging, 1, 0, 0.2)), Play(kPhone), Voice("aud_4lvl_derez_2_voc"),
                  SayAtOnce("workdesk_phrase_1"),
                  // The voice's line gives way to the player's own as the
                  // telephone melts, not once it has melted.
                  Wait(2.2), Remark("workdesk_after_scare"), Play(kPhone, "func_phone_melted"),
                  Unlock(), Fire(scare.name())}));
  const Step scare_first = scare.Perform();

  // The note on the desk: reading it lifts it off the hairpin and the second award.
  ClickEvent& note = desk.Click("workdesknote").At("spr_workdesk_small_note_1");
  note.End(Delete("spr_workdesk_small_note_1", "spr_workdesk_small_note_1_sh",
                  "spr_lvl4policestation_desk_letter_1"),
           Reveal("spr_workdesk_small_note_2"), Show("spr_workdesk_small_note_2_sh"),
           Enable("spr_workdesk_lvl4hairpin", "spr_workdesk_award2"),
           Show("spr_lvl4policestation_desk_letter_2"))
      .Script(If(!Done(note.name()), {Mark(note.name()), Lock(), ShowNote(kNote), Wait(0.3),
                                      Unlock(), Fire(note.name())}));
  desk.OnClose(HideNoteAtOnce());

  desk.Pickup("lvl4hairpin");
  desk.Pickup("award2");
  // Taking the tape is a first touch of the desk too; the scare plays before the desk can close.
  PickupEvent& tape =
      desk.Pickup("electricaltape").Lights("ladle").End(Delete("spr_lvl4policestation_desk_tape"));
  tape.Script(Mark(tape.name()), Fire(tape.name()), TakeSound(),
              If(!Done(scare.name()), {scare_first}), desk.LeaveIfEmptiedBy(tape.name()));

  // The station's sign opens the casket; on the model it is too big, and says so.
  desk.Refuses("stationsign", "obj_workdesk_use_signboard", CommonSfx("aud_game_use_stuff_wrong"),
               Remark("workdesk_sign_not_model"));
  desk.Use("stationsign")
      .Plays(Play(kBox, "func_casket_cup_opn"))
      .End(Delete("spr_lvl4policestation_desk_box_closed"), Rest(kBox, "func_casket_cup_opn"),
           Enable(kBox), Show("spr_lvl4policestation_desk_box_open"));
  desk.Pickup("silverstarfish").CountsMapTask().End(Delete("spr_lvl4policestation_desk_star"));

  DeclareTownModel(desk);
  desk.Pickup("boatfigurine").CountsMapTask().End(Delete("spr_lvl4policestation_desk_boat"));

  desk.EmptiedBy("get_lvl4hairpin", "get_electricaltape", "get_award2", "get_silverstarfish",
                 "get_boatfigurine");

  desk.Handler("touch_workdesk_box",
               If(Done(scare.name()),
                  {Locked(Sfx("aud_xx_zz_workdesk_box"), Remark("obj_workdesk_use_stationsign"),
                          Play(kBox))},
                  {scare_first}));
  desk.Handler("touch_workdesk_town",
               If(Done(scare.name()), {Remark("obj_workdesk_use_signboard")}, {scare_first}));
}

// Three pieces stand on the model of the town in any order; the third lifts its roof.
void PoliceStation::DeclareTownModel(Place& desk) {
  const Names pieces("use_watertowerfigurine", "use_signboard", "use_hillfigurine");
  for (const ModelPiece& piece : kPieces) {
    UseEvent& use = desk.Use(piece.item);
    const Condition last = OthersDone(pieces, use.name());
    use.End(Rest(piece.animation), Show(piece.view),
            If(last, {Delete("spr_lvl4policestation_desk_roof1", "obj_workdesk_town_remark"),
                      Rest(kRoof), Enable(kRoof), Show("obj_lvl4policestation_desk_roof2")}))
        .Script(use.FirePhase("inv"), use.FirePhase("beg"), Lock(),
                Sfx(Name("aud_use_{}", piece.item)), Play(piece.animation),
                If(last, {Sfx("aud_zz_workdesk_open_layout"), Play(kRoof)}), Unlock(),
                Mark(use.name()), use.FirePhase("end"));
  }
}

}  // namespace wh::level4
