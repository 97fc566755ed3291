#include "levels/level2/rm_policestation.h"

#include "game/mechanics/character_buttons.h"
#include "game/mechanics/gates.h"
#include "game/mechanics/hint_effects.h"
#include "game/mechanics/texts.h"
#include "story/conversation.h"
#include "story/paged_note.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kCellGate[] = "gzz_policestation_cell";
constexpr char kGeneratorGate[] = "gzz_policestation_generator";
constexpr char kScareArea[] = "obj_policestation_clk_policestationafterlight";
constexpr char kDoor[] = "anm_cell_door";
constexpr char kDoorLeaf[] = "obj_cell_door_leaf";
constexpr char kDoorWithMedallion[] = "anm_cell_door_1";
constexpr char kDoorTarget[] = "obj_cell_use_loadedgun";
constexpr char kFiles[] = "obj_cell_clk_lookfiles";
constexpr char kNote[] = "obj_cell_note";
constexpr char kSparks[] = "anm_generator_sparks";
constexpr char kPetrol[] = "anm_generator_petrol";
constexpr char kWrenchVideo[] = "vid_generator_wrench";
constexpr char kCall[] = "obj_policestation_dialog_maya2";
constexpr char kCallRadio[] = "anm_policestation_dialog_maya2_radio";
constexpr double kFade = 0.3;

// The zones that the scare takes over: the cell's, the desk's and the locker's, which is
// free-standing.
struct ScaredZone {
  const char* token;
  const char* zone;
  bool free_standing;
};
constexpr ScaredZone kScaredZones[] = {{"policestation_cell", "zz_cell", false},
                                       {"policestation_vuvidusdesk", "zz_vuvidusdesk", false},
                                       {"policestation_lvl2locker", "zz_lvl2locker", true}};

Step KeepNoteOpenForHints(bool keep) {
  return [=](Cmn& cmn) { cmn.level.hint_effects.hint_dont_close_note = keep; };
}

// Vuvidu's desk is drawn with its own zone, which this build may not have yet.
Step OnDesk(void (*change)(const Object&), Names objects) {
  return [=](Cmn& cmn) {
    for (const std::string& object : objects) change(cmn.Obj(object).IfPresent());
  };
}

// A shake of the barred door, which holds.
Step RattleDoor() {
  return Locked(Sfx("aud_xx_zz_cell_door"), Remark(kDoorTarget), Play(kDoor, "func_door_xx"));
}

void Remove(const Object& object) { object.Delete(); }
void Appear(const Object& object) { object.SetAlpha(1); }
void Offer(const Object& object) { object.SetAlpha(1).SetInput(true); }

}  // namespace

void PoliceStation::Declare() {
  DeclareRoom();
  DeclareCell();
  DeclareGenerator();
  DeclareMayaCall();
  DeclareDesk();
  DeclareLocker();
  DeclareSafe();
}

Step PoliceStation::Passage() {
  return InOrder(StopAmbience(), Video("tocharlesnightmare"), Blackout(),
                 GotoRoom("rm_nearchapel"));
}

Step PoliceStation::GatesRunTheScare() {
  return [this](Cmn& cmn) {
    for (const ScaredZone& scared : kScaredZones) {
      cmn.Obj(Name("gzz_{}", scared.token))
          .On(Trigger::kPress, {})
          .On(Trigger::kRelease, [this, &cmn] {
            if (!cmn.IsEventDone(light_scare_->name())) cmn.Run(light_scare_->Perform());
          });
    }
  };
}

Step PoliceStation::GatesOpenTheirZones() {
  return [](Cmn& cmn) {
    Gates& gates = cmn.level.gates;
    for (const ScaredZone& scared : kScaredZones) {
      cmn.Obj(Name("gzz_{}", scared.token))
          .On(Trigger::kPress, [&gates, scared] { gates.GotoSubRoomMDown(scared.token); })
          .On(Trigger::kRelease, [&gates, scared] {
            gates.GotoSubRoomMUp(scared.token, scared.zone, {}, scared.free_standing);
          });
    }
  };
}

void PoliceStation::DeclareRoom() {
  FirstVisit().Inv(SetObjective(12)).Then(ShowObjective(), Music("aud_scare_3_mus", 16));

  // The lamp bursts as soon as the player walks towards a close-up after Maya's call. The event is
  // done before its video, so a game left during the video comes back after it.
  PlainEvent& scare = here().Event("clk_policestationafterlight");
  light_scare_ = &scare;
  scare.Beg(Delete(kScareArea))
      .End(Delete("anm_policestation_lamp"), GatesOpenTheirZones(),
           Show("obj_policestation_lamp_2", "spr_policestation_glass_shattered",
                "spr_policestation_glass_2"),
           Hide("spr_policestation_glass_1"))
      .Phase("tsk", SetObjective(13))
      .Script(If(!Done(scare.name()),
                 {scare.FirePhase("beg"), Mark(scare.name()), StopAmbience(), Video("lightscare"),
                  scare.FirePhase("end"), scare.FirePhase("tsk"),
                  Remark("policestation_after_vid_lightscare"), RoomAmbience(), ShowObjective()}));

  // Reading the case files to the end leaves for good: every later entry plays the way out again.
  OnPreOpen(If(Done("clk_lookfiles"), {Lock()}));
  OnOpen(If(Done("clk_lookfiles"), {StopAmbience(), Unlock(), Video("tocharlesnightmare"),
                                    Blackout(), GotoRoom("rm_nearchapel")}));
}

void PoliceStation::DeclareCell() {
  Place& cell = AddZone("cell");
  DeclareCellDoor(cell);
  const PlainEvent& files = DeclareCaseFiles(cell);

  cell.Marks("opn_cell");
  cell.OnOpen(If(!Done("opn_cell"), {Mark("opn_cell"), Music("aud_scare_4_mus", 12)}));
  // Closing the zone on the note's last page reads the files to the end, as that page does.
  const Condition read_to_the_end = [this] { return note_page_ == 4; };
  cell.OnPreClose(
      If(read_to_the_end && !Done(files.name()), {MarkAndFire(files.name()), Meanwhile(Passage())}),
      HintAt(files.name(), kFiles), KeepNoteOpenForHints(false));
  cell.OnClose([](Cmn& cmn) { cmn.level.texts.HideNote({.fade = false}); });
}

// The medallion hangs on the door; the gun takes it down first when it is still there, and three
// shots open the door on the case files.
void PoliceStation::DeclareCellDoor(Place& cell) {
  UseEvent& gun = cell.Use("loadedgun");
  const Step take_down_if_there = DeclareMedallion(cell);

  gun.Sound("")
      .Plays(take_down_if_there, InOrder(Sfx("aud_use_loadedgun"), Play(kDoor, "func_door_1")))
      .End(Reveal("obj_cell_clk_shoot1"), Rewind(kDoor, "func_door_2"));
  cell.Click("shoot1")
      .Plays(Play(kDoor, "func_door_2"))
      .End(Reveal("obj_cell_clk_shoot2"), Rewind(kDoor, "func_door_3"));
  cell.Click("shoot2")
      .Plays(Play(kDoor, "func_door_3"))
      .End(Enable(kFiles), Rest(kDoor, "func_door_3"), Show("spr_policestation_cell_door_open"),
           Delete("spr_policestation_cell_lock"));

  cell.Touch(
      "cell", Sfx("aud_xx_zz_cell_door"), Remark(kDoorTarget), Hide(kDoorWithMedallion),
      [](Cmn& cmn) { cmn.Obj(kDoorWithMedallion).StopAnimations(); }, Show(kDoor),
      Play(kDoor, "func_door_xx"), Show(kDoorWithMedallion),
      Start(kDoorWithMedallion, "func_door_xx"), Hide(kDoor));
  cell.Handler("touch_cell2", RattleDoor());
}

Step PoliceStation::DeclareMedallion(Place& cell) {
  PickupEvent& medallion = cell.Pickup("swanmedallion");
  medallion.At("obj_cell_swanmedallion")
      .From("spr_cell_swanmedallion_2")
      .End(
          // The chain's rings stay on the bars, and swing away with them when the door opens.
          [](Cmn& cmn) {
            for (const char* piece : {"obj_cell_swanmedallion_3", "obj_cell_swanmedallion_4",
                                      "obj_cell_swanmedallion_5"}) {
              cmn.Obj(piece).AttachTo(kDoorLeaf);
            }
          },
          Delete("obj_cell_swanmedallion", kDoorWithMedallion,
                 "spr_policestation_cell_swanmedallion", "spr_policestation_cell_swanchain"),
          Show(kDoor),
          [rattle_door = RattleDoor()](Cmn& cmn) {
            cmn.Obj(kDoorTarget).On(Trigger::kRelease, [&cmn, rattle_door] {
              cmn.Run(rattle_door);
            });
          });
  const Steps take_down = {Mark(medallion.name()),
                           Sfx("aud_zz_cell_take_chain"),
                           Meanwhile(FadeOut("obj_cell_swanmedallion", 0.2)),
                           Play(kDoorWithMedallion, "func_swanmedallion"),
                           Fire(medallion.name()),
                           TakeSound()};
  medallion.Script(Locked(take_down));
  return If(!Done(medallion.name()), take_down);
}

// The case files: a note of four pages, whose last leads away.
const PlainEvent& PoliceStation::DeclareCaseFiles(Place& cell) {
  PlainEvent& files = cell.Event("clk_lookfiles");
  files.End(Delete(kCellGate))
      .Script(If(!Done(files.name()), {MarkAndFire(files.name()), CloseZone(), Passage()},
                 {[](Cmn& cmn) { cmn.level.texts.HideNote(); }}));
  HintRecord& hint = level_.game.hint[files.name()] = cell.Hint(HintRecord::Type::kClick);
  hint.use_place = kFiles;

  std::vector<PageTurn> turns;
  for (int page = 1; page <= 3; ++page) {
    Steps during = {[this, page] { note_page_ = page + 1; }};
    if (page == 1) during.push_back(FadeIn("spr_cell_note_open", kFade));
    turns.push_back({Name("obj_cell_note_{}", page), during});
  }
  const Step stack_pages = DeclarePagedNote(cell, turns);
  cell.Handler(
      "opn_cell_note", [this] { note_page_ = 1; }, HintAt(files.name(), kNote),
      If(!Done(files.name()), {KeepNoteOpenForHints(true)}), stack_pages,
      Hide("spr_cell_note_open"),
      [](Cmn& cmn) { cmn.level.texts.ShowNote(kNote, {.no_bbt = true}); });
  // A click beside the pages puts the note away while the zone stays open: the hint goes back to
  // the files, and the fading pages take no more clicks, so none turns behind the closed note.
  cell.Handler("close_cell_note",
               Disable("obj_cell_note_1", "obj_cell_note_2", "obj_cell_note_3", "obj_cell_note_4"),
               HintAt(files.name(), kFiles), KeepNoteOpenForHints(false),
               [](Cmn& cmn) { cmn.level.texts.HideNote(); });
  return files;
}

void PoliceStation::DeclareGenerator() {
  Place& generator = AddZone("generator");
  generator_ = &generator;

  generator.Use("mop")
      .Plays(Play(kSparks, "func_rubber_glove"))
      .End(Delete("anm_policestation_sparks"), Reveal("obj_generator_behind"),
           SwitchOn("gfx_generator_masteremblempart1"), Rest(kSparks, "func_rubber_glove"));
  generator.Use("wrench")
      .Requires("use_mop")
      .Sound("aud_screw_generator_1")
      .Plays(Attach(kWrenchVideo, "zz_generator"), Fade(kWrenchVideo, 0, 1, kFade),
             Play(kWrenchVideo), Fade(kWrenchVideo, 1, 0, kFade))
      .End(Delete("anm_generator_hose", kWrenchVideo), Reveal("obj_generator_hose"),
           Show("spr_generator_hose_sh2"), SwitchOn("gfx_generator_hose"));
  generator.Use("gasoline")
      .Requires("use_mop")
      .Plays(Show(kPetrol), Play(kPetrol, "func_petrol"))
      .End(Delete(kSparks), Rewind(kPetrol, "func_cord_xx"),
           Reveal("obj_generator_clk_turngeneratoron1"));

  generator.Pickup("masteremblempart1")
      .PartOf("masteremblempart", 2)
      .End(Delete("spr_policestation_generator_masteremblempart1"));
  generator.Pickup("hose")
      .At("obj_generator_hose")
      .From("spr_generator_hose")
      .End(Delete("obj_generator_hose", "spr_generator_hose_sh1", "spr_generator_hose_sh2",
                  "spr_policestation_generator_hose"));

  generator.Click("turngeneratoron1")
      .Plays(Show(kPetrol), Play(kPetrol, "func_cord_xx"))
      .End(Rewind(kPetrol, "func_cord_xx"), Reveal("obj_generator_clk_turngeneratoron2"));

  // The light comes back. Maya's call, which follows the zone's closing, gives the input back and
  // ends the event.
  ClickEvent& power = generator.Click("turngeneratoron2");
  power_ = &power;
  power
      .Beg(Delete(kGeneratorGate), OnDesk(Remove, Names("obj_vuvidusdesk_pc_touch")),
           Show("spr_policestation_generator_light", "spr_policestation_vuvidusdesk_monitor_1",
                "spr_policestation_vuvidusdesk_monitor_2"))
      .Inv(RemoveItem("lvl2radio2"))
      .End(Delete(kCallRadio), OnDesk(Remove, Names("spr_vuvidusdesk_keyboard_1")),
           Attach(kCall, "rm_policestation"), GatesRunTheScare(),
           OnDesk(Offer, Names("obj_vuvidusdesk_use_password")), Enable(kScareArea), Reveal(kCall),
           Show("anm_policestation_dialog_maya2_radio_2"),
           Enable("obj_policestation_dialog_maya2_radio_get"),
           SwitchOn("gfx_policestation_dialog_maya2_radio"), Rest(kPetrol, "func_cord"),
           OnDesk(Appear, Names("obj_vuvidusdesk_pc_power", "obj_vuvidusdesk_keyboard_2")))
      .Script(power.FirePhase("beg"), Lock(), Sfx("aud_clk_turngeneratoron2"), Show(kPetrol),
              Play(kPetrol, "func_cord"), Mark(power.name()), CloseZone());

  generator.Touch("generator_hose", Sfx("aud_xx_zz_generator_hose"),
                  Remark("obj_generator_use_mop"), Play(kSparks, "func_sparks_xx"),
                  Start(kSparks, "func_sparks"));
  // The wrench and the fuel wait for the sparks to be dealt with, and their places say so first.
  const auto unless_sparking = [](const char* remark) {
    return If(Done("use_mop"), {Remark(remark)}, {Remark("generator_sparks_first")});
  };
  generator.Touch("generator_gasoline", Sfx("aud_xx_zz_generator_gasoline"),
                  unless_sparking("obj_generator_use_gasoline"), Play(kPetrol, "func_petrol_xx"));
  generator.Touch("generator_wrench", Hide("obj_generator_hose_sh2"),
                  Sfx("aud_xx_zz_generator_wrench"), unless_sparking("obj_generator_use_wrench"),
                  Play("anm_generator_hose", "func_hose"), Show("obj_generator_hose_sh2"));
}

// Maya comes through on the radio by the door. Her call has the conversation's buttons; until the
// password is taken from the radio no item can be used. The call's objects hold every click on the
// room from the fade on, the radio's last words included.
void PoliceStation::DeclareMayaCall() {
  const ClickEvent& power = *power_;
  Conversation& call =
      Conversation::Add(here(), {.name = "maya2",
                                 .lines = {{"phrase_1", "aud_maya_2lvl_4_voc", 5.5},
                                           {"phrase_2", "aud_maya_2lvl_5_voc", 5.8},
                                           {"answer_1", "aud_jennifer_lvl2_5_voc", 3.6},
                                           {"phrase_3", "aud_maya_2lvl_6_voc", 2},
                                           {"answer_2", "aud_jennifer_lvl2_6_voc", 5}},
                                 .handover = {Play(kCallRadio, "func_radioset_code")},
                                 .after = {InterfaceInput(true), power.FirePhase("end"),
                                           Remark("policestation_after_dialog")},
                                 .says_as = "policestation",
                                 .skip_by_name = true,
                                 .lock_only_when_skipped = true,
                                 .unseen = true});
  generator_->OnClose(
      If(Done(power.name()), {power.FirePhase("inv"), Enable(kCall), call.Begin()}));
}

}  // namespace wh::level2
