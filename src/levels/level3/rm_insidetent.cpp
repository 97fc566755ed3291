#include "levels/level3/rm_insidetent.h"

#include "game/core/saved_state.h"
#include "game/mechanics/texts.h"
#include "levels/level3/rm_insidetent/safe_box.h"
#include "levels/level3/rm_insidetent/safe_tiles.h"
#include "story/conversation.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kDeskGate[] = "gho_insidetent_ondesk";
constexpr char kSafeGate[] = "gzz_insidetent_lvl3safe";
constexpr char kBoxGate[] = "gzz_insidetent_lvl3safe2";
constexpr char kRadio[] = "anm_contactpoint_radio";
constexpr char kStation[] = "anm_contactpoint_station";
constexpr char kCamera[] = "anm_contactpoint_canmera";
constexpr char kCloseUp[] = "obj_contactpoint_layer_1";
constexpr char kCatcher[] = "obj_contactpoint_game_continue";
constexpr char kLineTimer[] = "tmr_contactpoint_timer";
constexpr double kFade = 0.3;

// The object's own angle becomes the one it is drawn at, so that it flies as it lies.
Step Straighten(std::string object) {
  return [object](Cmn& cmn) {
    const Object thing = cmn.Obj(object);
    thing.SetAngle(thing.AbsoluteAngle());
  };
}

Step HideNoteAtOnce() {
  return [](Cmn& cmn) { cmn.level.texts.HideNote({.fade = false}); };
}

const Steps kWires = {Show("spr_contactpoint_wire_1", "spr_contactpoint_wire_2",
                           "spr_contactpoint_wire_3", "spr_contactpoint_wire_4",
                           "spr_contactpoint_wire_5")};

// Both the radio and the wire are in: the adjuster can be taken from the station, which has gone
// dark, in the room as in the close-up.
const Steps kStationReady = {Rest(kStation, "func_adjuster_get"), Enable(kStation),
                             Rest(kRadio, "func_portable_radio_off"),
                             Hide("spr_insidetent_station_light"),
                             If(!Done("get_adjuster"), {Show("spr_insidetent_adjuster")})};

}  // namespace

void InsideTent::Declare() {
  HoldsCollectable(8);
  FirstVisit().Inv(SetObjective(17)).Then(ShowObjective());

  // The zones, in the order the game keeps them.
  Place& safe = AddZone("lvl3safe");
  Place& box = AddZone("lvl3safe2");
  Place& stand = AddZone("stand");
  Place& contact = AddZone("contactpoint");
  safe.FreeStanding();
  stand.FreeStanding();

  DeclareSafe(safe, box);
  DeclareBox(safe, box);
  DeclareStand(stand);
  DeclareContactPoint(contact);
  DeclareDesk();
}

// The lamp on the desk shows what lies there: the way into the scene on the desk.
void InsideTent::DeclareDesk() {
  const Condition sparkles = [this] { return level_.state.IsOn(&CustomGameMode::fx_ho); };
  here()
      .Use("lvl3lamp")
      .Plays(
          Meanwhile(FadeIn("spr_insidetent_ondesk_lamp", kFade)),
          Meanwhile(Fade("spr_insidetent_ondesk", 1, 0, kFade)),
          FadeIn("spr_insidetent_lamp", kFade),
          [](Cmn& cmn) { cmn.Obj(kDeskGate).SetEnabled(true); },
          If(sparkles, {Fade(kDeskGate, 0, 1, 0.5)}))
      .End(Delete("spr_insidetent_ondesk"), SwitchOn(kDeskGate),
           Show("spr_insidetent_lamp", "spr_insidetent_ondesk_lamp"));
}

void InsideTent::DeclareSafe(Place& safe, Place& box) {
  // The old lamp stands on top of the safe, to be had before the safe is open.
  safe.Pickup("oldlamp").Complex().End(Delete("spr_insidetent_old_lamp"));

  tiles_ = &Puzzle::Add<SafeTiles>(safe);
  safe.Use("safecode")
      .Plays(Animate("spr_lvl3safe_safecode", Prop::kAlpha,
                     {{0, kLinear, 0.0}, {kFade, kLinear, 1.0}, {0.5, kLinear, 1.0}}))
      .End(Show("spr_lvl3safe_safecode", "spr_insidetent_code_small"),
           SwitchOn("gmg_lvl3safe_safe"))
      .Then(Lock(), tiles_->OpenMg());

  tiles_->win().End(Delete("gmg_lvl3safe_safe", "obj_lvl3safe_game", "obj_lvl3safe_game_2",
                           "spr_insidetent_cover", "spr_insidetent_code_small"),
                    Show("spr_insidetent_cover_open"), Reveal("obj_lvl3safe_inside"),
                    Show("spr_lvl3safe_door_solved"),
                    Rest("anm_lvl3safe_door", "func_open_safe_door"));

  // The card key opens the way to the box inside: its gate takes the safe's place.
  safe.Pickup("cardkey")
      .Inv(SetObjective(18))
      .End(Delete("spr_insidetent_cardkey", kSafeGate), SwitchOn(box.gate()))
      .Then(ShowObjective());

  safe.Touch("safe_door", Sfx("aud_xx_zz_lvl3safe_door"), Remark("obj_lvl3safe_use_safecode"),
             Play("anm_lvl3safe_door"));
  const auto box_touch = [](const char* animation) {
    return Locked(Sfx("aud_xx_zz_lvl3safe_box"), Remark("obj_lvl3safe_use_puzzlepart"),
                  Play(animation));
  };
  safe.NumberedHandler("touch_safe_box",
                       {box_touch("anm_lvl3safe_box"), box_touch("anm_lvl3safe2_box")});
}

void InsideTent::DeclareBox(Place& safe, Place& box) {
  box_ = &Puzzle::Add<SafeBox>(box);
  box.Use("puzzlepart")
      .Requires(HasAllParts("puzzlepart", 4))
      .SharesGatesWith(safe, Done("get_cardkey"))
      .Plays(Play("anm_lvl3safe2_box", "func_use_puzzle"))
      .End(Rest("anm_lvl3safe2_box", "func_use_puzzle"), SwitchOn("gmg_lvl3safe2_box"))
      .Then(Lock(), box_->OpenMg());

  box_->win().End(Delete("gmg_lvl3safe2_box", "obj_lvl3safe2_game", "spr_insidetent_cover_box"),
                  Rest("anm_lvl3safe2_box", "func_open_box"), Enable("anm_lvl3safe2_box"));

  box.Pickup("zorvelinkey")
      .At("spr_lvl3safe_zorvelinkey")
      .CountsMapTask()
      .End(Delete("gfx_lvl3safe_zorvelinkey", "spr_lvl3safe_zorvelinkey_sh",
                  "spr_insidetent_zorvelinkey"));
  box.Pickup("labsign2")
      .At("spr_lvl3safe_labsign2")
      .CountsMapTask()
      .End(Delete("gfx_lvl3safe_labsign2", "spr_lvl3safe_labsign2_sh", "spr_insidetent_labsign2"));
  box.EmptiedBy("get_zorvelinkey", "get_labsign2");
}

void InsideTent::DeclareStand(Place& stand) {
  stand.Pickup("lvl3wire").End(Delete("spr_insidetent_lvl3wire"));

  stand.Use("amuletvelin")
      .Plays(Play("anm_stand_drawer_1", "func_logo"))
      .End(Rest("anm_stand_drawer_1", "func_logo"),
           Enable("anm_stand_drawer_1", "obj_stand_note_small"),
           Show("spr_insidetent_stand_box_1"));
  stand.Pickup("sedative").Lights("lunchbox");
  stand.Pickup("ironkey");

  stand.Use("bentwire")
      .Plays(Play("anm_stand_drawer_2", "func_wirepick"))
      .End(Rest("anm_stand_drawer_2", "func_wirepick"), Enable("anm_stand_drawer_2"),
           Show("spr_insidetent_stand_box_2"));
  stand.Pickup("machinedecoder").CountsMapTask().Then(CloseZone());
  // The decoder comes last of the stand's things, and its gate then stays dark. A thing left
  // behind keeps the gate until it is taken.
  stand.SwitchedOffBy("get_machinedecoder", "get_lvl3wire", "get_sedative", "get_ironkey");
  stand.OnClose(HideNoteAtOnce());

  const auto drawer = [](int number, const char* remark) {
    return Locked(Sfx(Name("aud_xx_zz_stand_drawer_{}", number)), Remark(remark),
                  Play(Name("anm_stand_drawer_{}", number)));
  };
  stand.NumberedHandler("touch_stand_drawer", {drawer(1, "obj_stand_use_amuletvelin"),
                                               drawer(2, "obj_stand_use_bentwire")});
}

void InsideTent::DeclareContactPoint(Place& contact) {
  // The first look: the station crackles into life on its own.
  contact.Marks("opn_contactpoint");
  // The mug glints only once the station has settled and it can be taken.
  const auto mug_glints = [](bool on) {
    return [on](Cmn& cmn) { cmn.Obj("gfx_contactpoint_mug").IfPresent().SetEnabled(on); };
  };
  contact.OnPreOpen(If(!Done("opn_contactpoint"), {Lock(), mug_glints(false)}));
  contact.OnOpen(If(!Done("opn_contactpoint"),
                    {Sfx("aud_zz_contactpoint_first_appear"), Music("aud_scare_5_mus", 10),
                     Mark("opn_contactpoint"), Start(kStation), Wait(3), Unlock(), mug_glints(true),
                     Remark("contactpoint_open"), Rewind(kStation)}));

  contact.Pickup("mug").End(Delete("spr_insidetent_cup"));
  DeclareRadio(contact);
  DeclareCamera(contact);
  // The gate goes with the army sign and the evidence; a thing left behind keeps it until taken.
  contact.EmptiedBy("get_mug", "get_adjuster", "get_armysign", "get_evidence");

  contact.NumberedHandler(
      "touch_contactpoint_radio",
      {Locked(Sfx("aud_xx_zz_contactpoint_radio"), Remark("obj_contactpoint_use_lvl3radio"),
              Play("anm_contactpoint_station_touch")),
       Locked(Sfx("aud_xx_zz_contactpoint_radio"), Remark("obj_contactpoint_use_lvl3wire"),
              Play("anm_contactpoint_station_touch"))});
  contact.Touch("contactpoint_camera", Sfx("aud_xx_zz_contactpoint_camera"),
                Remark("obj_contactpoint_use_vhstape"), Play(kCamera));
}

// The radio and the wire go on in either order; the second brings the voices, and the first says
// what the station still wants.
void InsideTent::DeclareRadio(Place& contact) {
  UseEvent& radio = contact.Use("lvl3radio");
  UseEvent& wire = contact.Use("lvl3wire");
  radio.End(Show("spr_contactpoint_radio_1", "spr_contactpoint_radio_2", "spr_insidetent_radio"),
            If(Done(wire.name()), kStationReady,
               {Enable("obj_contactpoint_use_lvl3wire"), Rewind(kRadio, "func_wire_use")}));
  wire.End(kWires, Show("spr_insidetent_wire"),
           If(Done(radio.name()), kStationReady, {Rewind(kRadio, "func_portable_radio_use")}));

  radio.Script(radio.FirePhase("inv"), radio.FirePhase("beg"), Lock(), Sfx("aud_use_lvl3radio"),
               Play(kRadio, "func_portable_radio_use"),
               If(Done(wire.name()), {Play(kRadio, "func_portable_radio_on"), RadioDialog(radio)},
                  {Unlock(), Mark(radio.name()), radio.FirePhase("end"),
                   Remark("contactpoint_wants_wire")}));
  wire.Script(
      wire.FirePhase("inv"), wire.FirePhase("beg"), Lock(), Sfx("aud_use_lvl3wire"),
      Play(kRadio, "func_wire_use"),
      If(Done(radio.name()), {kWires, Play(kRadio, "func_portable_radio_on"), RadioDialog(wire)},
         {Unlock(), Mark(wire.name()), wire.FirePhase("end"), Remark("contactpoint_wants_radio")}));

  contact.Pickup("adjuster")
      .Before(Straighten("spr_contactpoint_adjuster"))
      .End(Delete("spr_insidetent_adjuster"));
}

Step InsideTent::RadioDialog(const UseEvent& use) {
  return InOrder(Start(kRadio, "func_portable_radio_voice"),
                 RadioCall(kCatcher, kLineTimer,
                           {{"dlg_contactpoint_phrase_1", "aud_3lvl_jennifer_1_voc", 2},
                            {"dlg_contactpoint_answer_1", "aud_3lvl_maya_1_voc", 5.2},
                            {"dlg_contactpoint_phrase_2", "aud_3lvl_jennifer_2_voc", 3.1},
                            {"dlg_contactpoint_answer_2", "aud_3lvl_zozadi_1_voc", 4.2,
                             InOrder(Music("aud_zozadi_talks_2_mus", 30))},
                            {"dlg_contactpoint_answer_3", "aud_3lvl_zozadi_2_voc", 7.1},
                            {"dlg_contactpoint_phrase_3", "aud_3lvl_jennifer_3_voc", 2},
                            {"dlg_contactpoint_answer_4", "aud_3lvl_maya_2_voc", 2.1}}),
                 Play(kRadio, "func_portable_radio_off"), Sfx("aud_zz_contactpoint_drop_cap"),
                 Play(kStation, "func_adjuster_get"), Unlock(), Remark("contactpoint_after_dg"),
                 Mark(use.name()), use.FirePhase("end"));
}

// The tape plays in the camera: the close-up leans in, the film runs, and the camera gives up
// the army sign and the evidence.
void InsideTent::DeclareCamera(Place& contact) {
  UseEvent& tape = contact.Use("vhstape");
  tape.End(Delete("spr_insidetent_camera1"), Rest(kCamera, "func_armysign_use"),
           Enable(kCamera, "obj_contactpoint_canmera"),
           Show("spr_insidetent_camera2", "spr_insidetent_armysign"),
           SwitchOn("gfx_contactpoint_evidence"));
  tape.Script(
      tape.FirePhase("inv"), tape.FirePhase("beg"), Lock(), Sfx("aud_use_vhstape"),
      Start(kCamera, "func_cassette_use"), Wait(1.4),
      Meanwhile(MoveTo(kCloseUp, {-126, -125}, 0.63)),
      Animate(kCloseUp, Prop::kScale, {{0, kLinear, Vec2{1, 1}}, {0.63, kLinear, Vec2{1.5, 1.5}}}),
      Unlock(), Mark(tape.name()), StopAmbience(), Video("groundhogday"), Lock(), RoomAmbience(),
      Rewind(kCamera, "func_armysign_use"), Put(kCloseUp, {0, 0}),
      [](Cmn& cmn) {
        cmn.Obj(kCloseUp).SetScale({1, 1});
      },
      Wait(0.3), Sfx("aud_zz_contactpoint_take_camera"), Play(kCamera, "func_armysign_use"),
      Unlock(), tape.FirePhase("end"), Remark("insidetent_after_vid_groundhogday"));

  // One click takes both: the army sign from the camera, and the evidence it recorded.
  const Step take_both =
      InOrder(TakeWhatIsLeft(Names("get_armysign", "get_evidence")), CloseZone());
  contact.Pickup("armysign")
      .Before(Straighten("spr_contactpoint_armysign"))
      .End(Delete("spr_insidetent_armysign"))
      .Script(take_both);
  contact.Pickup("evidence")
      .At("obj_contactpoint_canmera")
      .Before(Straighten("spr_contactpoint_armysign"))
      // The camera stays on its tripod, in the room as in the close-up: only what it held goes.
      .End(Delete("gfx_contactpoint_evidence", "spr_contactpoint_evidence_sh"))
      .Script(take_both);
}

}  // namespace wh::level3
