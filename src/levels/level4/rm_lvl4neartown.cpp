#include "levels/level4/rm_lvl4neartown.h"

#include "game/interface/widgets.h"
#include "game/mechanics/texts.h"
#include "game/port/port.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kRadio[] = "anm_lvl4neartown_radio";
constexpr char kBag[] = "anm_carcabin_bag";
constexpr char kSafe[] = "anm_carcabin_safe";
constexpr char kPeroxide[] = "anm_carcabin_peroxide";
constexpr char kCotton[] = "anm_carcabin_cotton";
constexpr char kBandage[] = "anm_carcabin_bandage";
constexpr char kCuts[] = "spr_carcabin_cuts";
constexpr char kCleanCuts[] = "spr_carcabin_cuts_clean";
constexpr char kChair[] = "anm_carcabin_ambulance_chair";
constexpr char kCaptain[] = "anm_carcabin_dived";
// Wheeled out of the car, he waits in his chair by the gate until the square is reached.
constexpr char kCaptainAtGate[] = "anm_lvl4neartown_captain_2";
constexpr char kTent[] = "anm_lvl4tententrance_tent";
// The tent standing on its pole, which outlasts the way in under it.
constexpr char kTentUp[] = "obj_lvl4neartown_tent_up";
constexpr char kLogs[] = "anm_lvl4towngate_logs";
constexpr char kSaw[] = "vid_lvl4towngate_use_chainsaw";
constexpr char kWheelchairPlace[] = "obj_carcabin_use_wheelchair";
constexpr char kPliersPlace[] = "obj_carcabin_use_pliers";
constexpr char kTreated[] = "use_firstidcaptain";
// The radio's message runs this long before the radio is put away; over its last seconds the
// captain, hurt in the car, answers it, so that the call leads to him.
constexpr double kRadioCall = 9.6;
constexpr double kCaptainAnswers = 3.6;
constexpr double kChapterMusic = 30;

// The three treatments, in whichever order.
const Names kTreatments("use_peroxide", "use_cotton", "use_lvl4bandage");
// Everything that can be taken in the car: the cabin is done with only once all of it is.
const Names kCabinFinds("get_soporificgas", "get_flaregun", "get_prop", "get_patty",
                        "get_puzzlepiece2");

Step LightGate(std::string focus) {
  return [focus](Cmn& cmn) { cmn.level.port.GrmEventLightOn(focus); };
}

Step Colour(double value) {
  return [value](Cmn& cmn) { cmn.Obj(cmn.room()).SetColor({value, value, value}); };
}

// Whatever brought it about, a thing already taken is not taken again.
Step TakeIfLeft(const PickupEvent& pickup) { return If(!Done(pickup.name()), {pickup.Perform()}); }

}  // namespace

void NearTown::Declare() {
  HoldsCollectable(10);
  DeclareOpening();
  Place& cabin = DeclareCarCabin();
  Place& tent = DeclareTentEntrance();
  Place& gate = DeclareTownGate();
  DeclareRadio(InOrder(cabin.BindGate(), tent.BindGate(), gate.BindGate()));
}

// The chapter begins with a video over the black room; the bar and the buttons come in after it.
// The opening counts as begun once the video starts, so that it is never shown twice.
void NearTown::DeclareOpening() {
  const Condition first_visit = !Done("beg_level4") && !InReplay();
  OnPreOpen(If(first_visit, {Lock(), PlayWidgets(false), Blackout(), StopAmbience()}, {Colour(1)}));
  FirstVisit()
      .Inv(SetObjective(40))
      .Script(Unlock(), StopAmbience(), Mark("beg_level4"), Video("lvl4intro"), Colour(1),
              PlayWidgets(true), Fire("beg_level4"), ShowObjective(), RoomAmbience(),
              Music("aud_mus_env_5_mus", kChapterMusic));
}

Place& NearTown::DeclareCarCabin() {
  Place& cabin = AddZone("carcabin");
  // Once the captain has been wheeled out to wait by the gate, his seat stays empty.
  cabin.OnPreOpen(If(Done("use_wheelchair"), {Hide(kCaptain)}));
  cabin.Marks("opn_carcabin");
  cabin.OnOpen(If(!Done("opn_carcabin"),
                  {Mark("opn_carcabin"), Voice("aud_4lvl_derez_1_voc"), Say("carcabin_phrase_1")}));
  cabin.OnClose([](Cmn& cmn) { cmn.level.texts.HideNote({.fade = false}); });

  // The gas and the flare gun lie in the safe side by side, each taken by its own click; the
  // cabin closes with its last find, not with the gas while the flare gun still lies there.
  cabin.Pickup("flaregun");
  cabin.Pickup("soporificgas").CountsMapTask();
  cabin.Pickup("prop")
      .Inv(SetObjective(41))
      .End(Delete("spr_carcabin_prop_shadow", "spr_lvl4neartown_carcabin_prop"))
      .Then(ShowObjective());
  cabin.Pickup("patty");
  cabin.Pickup("puzzlepiece2").PartOf("puzzlepiece", 4);
  // The cabin stays open for whatever is still in it, whichever order things are taken in.
  cabin.SwitchedOffBy(kCabinFinds);

  // The scalpel cuts the bag open: half a sandwich, a puzzle piece and a note.
  const Names in_bag("spr_carcabin_puzzlepiece2", "spr_carcabin_patty", "spr_carcabin_note_small");
  cabin.Use("scalpel")
      .Plays(Show(in_bag), Play(kBag, "func_use_scalpel"))
      .End(Reveal(in_bag), Rest(kBag, "func_use_scalpel"));

  // The three treatments, in any order; the last of them readies the man to be moved. Each says
  // what it did, and the last what he needs next.
  // The peroxide leaves the cuts washed clean, no longer red.
  const struct {
    const char* item;
    const char* animation;
    Step leaves;
  } treatments[] = {{"peroxide", kPeroxide, InOrder(Hide(kCuts), Show(kCleanCuts))},
                    {"cotton", kCotton, InOrder()},
                    {"lvl4bandage", kBandage, InOrder()}};
  for (const auto& [item, animation, leaves] : treatments) {
    const std::string use = Name("use_{}", item);
    const Condition last = OthersDone(kTreatments, use);
    cabin.Use(item)
        .Plays(Play(animation, "func_use"))
        .End(Rest(animation, "func_use"), leaves, If(last, {Reveal(kWheelchairPlace)}))
        .Then(If(AllDone(kTreatments), {Mark(kTreated), Remark("carcabin_treated")},
                 {Remark(Name("carcabin_{}_done", item))}));
  }
  cabin.Marks(kTreated);

  // Before his arm is seen to, the chair brought to him says why he cannot be moved yet: what is
  // still to be done, since the treatments come in any order.
  const Step not_yet = If(!Done("use_peroxide") && !Done("use_cotton") && !Done("use_lvl4bandage"),
                          {Remark("carcabin_chair_early")},
                          {If(!Done("use_peroxide"), {Remark("carcabin_chair_early_peroxide")},
                              {If(!Done("use_cotton"), {Remark("carcabin_chair_early_cotton")},
                                  {Remark("carcabin_chair_early_lvl4bandage")})})});
  cabin.Refuses("wheelchair", "spr_carcabin_captain", CommonSfx("aud_game_use_stuff_wrong"),
                not_yet);
  cabin.Use("wheelchair")
      .Requires(kTreated)
      .Plays(Show(kChair), Play(kChair, "func_chair_in"), Play(kCaptain, "func_strap_clk"),
             Hide(kPeroxide, kCotton, kBandage), Play(kCaptain, "func_dived_healing"), Hide(kChair),
             Play(kCaptain, "func_dived_get"))
      .End(Delete(kBandage, kCotton, kPeroxide, kChair, "anm_lvl4neartown_captain_1"),
           Reveal(kPliersPlace, kCaptainAtGate), Show(kCaptain), Rest(kCaptain, "func_dived_get"))
      // The bus in the square takes him in once the player gets there.
      .PhaseIn("rm_lvl4townsquare", "loc", Reveal("obj_lvl4townsquare_clk_onbus"))
      .Then(Fire("use_wheelchair_loc"), CloseZone());

  // The pliers cut the safe's lock. The flare gun lies by the gas and can be taken on its own.
  cabin.Use("pliers")
      .Plays(Show("spr_carcabin_soporificgas", "spr_carcabin_flaregun"),
             Play(kSafe, "func_use_pliers"))
      .End(Reveal("spr_carcabin_soporificgas", "spr_carcabin_flaregun"),
           Rest(kSafe, "func_use_pliers"), Delete("obj_carcabin_safe"));

  // The kit itself, shut, is no use to him: what he needs is inside it.
  for (const char* place :
       {"spr_carcabin_captain", "obj_carcabin_use_peroxide", "gzz_lvl4neartown_carcabin"}) {
    cabin.Refuses("firstaidkit", place, CommonSfx("aud_game_use_stuff_wrong"),
                  Remark("carcabin_not_firstaidkit"));
  }

  // Out of the car, he says what he waits for.
  here().Touch("captain", Remark("lvl4neartown_captain"));

  // The captain himself says what his arm still wants, or, treated, that he waits for a chair;
  // once he has been wheeled out, his empty seat says nothing.
  cabin.Touch("carcabin_captain",
              If(!Done("use_wheelchair"),
                 {If(Done(kTreated), {Remark("carcabin_treated")},
                     {If(!Done("use_peroxide") && !Done("use_cotton") && !Done("use_lvl4bandage"),
                         {Remark("carcabin_captain_wound")},
                         {If(!Done("use_peroxide"), {Remark("obj_carcabin_use_peroxide")},
                             {If(!Done("use_cotton"), {Remark("obj_carcabin_use_cotton")},
                                 {Remark("obj_carcabin_use_lvl4bandage")})})})})}));

  cabin.Touch("carcabin_bag", Sfx("aud_xx_zz_carcabin_bag"), Remark("obj_carcabin_use_scalpel"),
              Play(kBag));
  cabin.Touch("carcabin_safe", Sfx("aud_xx_zz_carcabin_safe"), Remark("obj_carcabin_use_pliers"),
              Play(kSafe));
  return cabin;
}

Place& NearTown::DeclareTentEntrance() {
  Place& tent = AddZone("lvl4tententrance");
  const PickupEvent& sign = tent.Pickup("stationsign").End(Delete("spr_lvl4neartown_tent_sign"));

  // The prop holds the fallen tent up, and the way into the checkpoint opens under it.
  tent.Use("prop")
      .Plays(TakeIfLeft(sign), Play(kTent, "func_support_use"))
      .End(Delete(tent.gate(), "spr_lvl4neartown_tent"), Show(kTentUp),
           SwitchOn("gho_lvl4neartown_checkpoint"), Enable("gho_lvl4neartown_checkpoint"))
      .Then(CloseZone());

  tent.Touch("lvl4tententrance", Sfx("aud_xx_zz_lvl4tententrance_tent"),
             Remark("obj_lvl4tententrance_use_prop"), Play(kTent));
  return tent;
}

Place& NearTown::DeclareTownGate() {
  Place& gate = AddZone("lvl4towngate");
  // Taken, it says that it is a rope, which is what the station's shutter later asks for.
  const PickupEvent& lasso = gate.Pickup("lasso")
                                 .From("obj_lvl4towngate_lasso")
                                 .At("obj_lvl4towngate_lasso")
                                 .End(Delete("spr_lvl4neartown_logs_lasso"))
                                 .Then(Remark("lvl4towngate_lasso_taken"));

  // The chainsaw cuts through the logs, and the gate to the town square swings free.
  gate.Use("chainsaw")
      .Plays(TakeIfLeft(lasso), Attach(kSaw, gate.id()),
             Delete(kLogs, "spr_lvl4towngate_gate_1", "spr_lvl4towngate_gate_2"), Play(kSaw),
             // The close-up keeps its wings open as the room does, not an empty gateway.
             Show("spr_lvl4towngate_gate_open_1", "spr_lvl4towngate_gate_open_2"))
      .End(Delete(gate.gate(), "spr_lvl4neartown_logs", "spr_lvl4neartown_town_gate"),
           Show("spr_lvl4neartown_town_gate_open"), Reveal("grm_lvl4neartown_lvl4townsquare"),
           LightGate("grm_lvl4neartown_lvl4townsquare_focus"))
      .Then(CloseZone());

  gate.Touch("lvl4towngate", Sfx("aud_xx_zz_lvl4towngate_logs"),
             Remark("obj_lvl4towngate_use_chainsaw"), Play(kLogs));
  return gate;
}

// A call on the car's radio, and after it the zones can be looked at.
void NearTown::DeclareRadio(Step open_zones) {
  ClickEvent& call = here().Click("lvl4neartownfirst").HintsAt("gzz_lvl4neartown_carcabin");
  call.End(Delete(kRadio), open_zones)
      .Script(call.FirePhase("beg"), Mark(call.name()), Lock(), Sfx("aud_rm_lvl4neartown_click"),
              Show(kRadio), Play(kRadio), Voice("aud_walkie_talkie_voc"), Say("dlg_radio_phrase_1"),
              Start(kRadio, "func_radio"), Wait(kRadioCall - kCaptainAnswers),
              Say("lvl4neartown_captain_answers"), Wait(kCaptainAnswers), HideRemark(),
              Play(kRadio, "func_radio_out"), Unlock(), call.FirePhase("end"),
              Remark("lvl4neartown_after_radio"));
}

}  // namespace wh::level4
