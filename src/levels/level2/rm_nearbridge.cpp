#include "levels/level2/rm_nearbridge.h"

#include "game/mechanics/audio.h"
#include "game/port/port.h"
#include "levels/level2/rm_nearbridge/pavement.h"

namespace wh::level2 {

using namespace steps;

namespace {

// The three uses of the tweezers; the first of them lies at the station's memorial.
const Names kTweezers("use_tweezers1", "use_tweezers2", "use_tweezers3");
const Names kRaft("use_woodplanks", "use_rope", "use_paddle");
constexpr double kZoomTime = 0.6;

// Once all three bullets are held, the gun's star lights.
// The gun is found later, so its star may not be there yet.
Step LightGunWhenLoaded() {
  return If(HasAllParts("bullet", 3),
            {[](Cmn& cmn) { cmn.Obj("inv_gun_star_light").IfPresent().SetAlpha(1); }});
}

}  // namespace

void NearBridge::DeclareMemorialTweezers(Place& memorial, PickupEvent& bullet) {
  memorial.Use("tweezers", "use_tweezers1")
      .SharedBy(kTweezers)
      .Sound("aud_use_tweezers1")
      .Plays(Play("anm_memorial_bullet", "func_forceps_use"))
      .Then(bullet.Perform());
}

void NearBridge::Declare() {
  DeclareOpening();
  DeclareScare();
  Place& car = DeclareAbandonedCar();
  Place& bridge = DeclareBridge();
  Place& pavement = DeclarePavement();
  Place& riverbank = DeclareRiverbank();
  DeclareVuvidu(
      InOrder(car.BindGate(), bridge.BindGate(), pavement.BindGate(), riverbank.BindGate()));
}

// The chapter begins with a video over a black room, and the bar and buttons come in after it.
void NearBridge::DeclareOpening() {
  const Condition first_visit = !Done("beg_level2") && !InReplay();
  // Any later arrival finds the room lit, also after the crossing left it black.
  OnPreOpen(If(first_visit, {Lock(), PlayWidgets(false), Blackout(), StopAmbience()}, {[this] {
                 Obj(name()).SetColor({1, 1, 1});
               }}));
  FirstVisit()
      .Inv(SetObjective(10), AddItem("lvl2radio"), AddItem("lvl2stethoscope"),
           AddItem("pigeonmedallion"), AddItem("mindypass"))
      .Script(
          Unlock(), Mark("beg_level2"), Video("lvl2intro"),
          [this] {
            Obj(name()).SetColor({1, 1, 1});
          },
          PlayWidgets(true), Fire("beg_level2"), RoomAmbience());
}

// The first time back from the trunk, a shadow rushes past.
void NearBridge::DeclareScare() {
  const Condition scare = Done("win_intrunk") && !Done("opn_nearbridgeafterho");
  here().Event("opn_nearbridgeafterho");
  const std::string room = "obj_nearbridge_con";
  const auto zoom = [room](double scale_from, double scale_to, double x_from, double x_to) {
    return InOrder(Meanwhile(Animate(room, Prop::kScale,
                                     {{0, kLinear, scale_from}, {kZoomTime, kLinear, scale_to}})),
                   Animate(room, Prop::kX, {{0, kLinear, x_from}, {kZoomTime, kLinear, x_to}}));
  };
  OnPreOpen(If(scare, {Lock()}));
  OnOpen(If(scare,
            {Sfx("aud_anim_rm_nearbridge_black_scare"), [this] { level_.audio.StopAllMus(); },
             Mark("opn_nearbridgeafterho"), Meanwhile(zoom(1, 1.6, 0, -450)),
             Play("anm_nearbridge_shadow", "func_shadow"), zoom(1.6, 1, -450, 0), Unlock(),
             Remark("nearbridge_after_shadow"), [this] { level_.audio.PlayBackgroundMusic(); }}));
}

Place& NearBridge::DeclareAbandonedCar() {
  Place& car = AddZone("abandonedcar");
  const std::string trunk = "anm_abandonedcar_trunk";

  car.Pickup("boxbutton1")
      .PartOf("boxbutton", 3)
      .End(Delete("spr_nearbridge_abandonedcar_button_box"));

  // The key turns and the lid springs loose; a click lifts it.
  car.Use("carkey")
      .Plays(TakeWhatIsLeft({"get_boxbutton1"}), Play(trunk, "func_key_use"))
      .End(Rewind(trunk, "func_trunk_open"), Enable("obj_abandonedcar_clk_carkey"));

  car.Click("carkey")
      .Plays(Play(trunk))
      .End(Show("spr_nearbridge_abandonedcar_car_open", "spr_nearbridge_abandonedcar_objects"),
           SwitchOn("gho_nearbridge_intrunk"), Delete("gzz_nearbridge_abandonedcar"))
      // The close-up goes by itself: the remark says where the search goes on.
      .Then(CloseZone(), Remark("abandonedcar_open"));

  car.Touch("abandonedcar", Sfx("aud_xx_zz_abandonedcar_trunk"),
            Remark("obj_abandonedcar_use_carkey"), Play(trunk, "func_trunk_shake"));
  return car;
}

Place& NearBridge::DeclareBridge() {
  Place& bridge = AddZone("bridge");
  const std::string planks = "anm_bridge_planks_get";

  bridge.Pickup("paddle").End(Delete("spr_nearbridge_bridge_paddle"));
  bridge.Use("crowbar")
      .Before(TakeWhatIsLeft({"get_paddle"}))
      .Beg(Delete("anm_bridge_planks"))
      .Plays(Show(planks), Play(planks, "func_planks_get"))
      .End(Delete("spr_nearbridge_bridge_boards"), Show(planks), Rest(planks, "func_planks_get"),
           Reveal("obj_bridge_woodplanks"), SwitchOn("gfx_bridge_woodplanks"));
  bridge.Pickup("woodplanks")
      .At("obj_bridge_woodplanks")
      .End(Delete("spr_bridge_woodplanks_sh_1", "spr_bridge_woodplanks_sh_2",
                  "spr_bridge_woodplanks_sh_3"));

  PickupEvent& bullet =
      bridge.Pickup("bullet2")
          .PartOf("bullet", 3)
          .CountsMapTask()
          .Inv(LightGunWhenLoaded())
          .End(Delete("anm_bridge_bullet", "gzz_nearbridge_bridge", "obj_nearbridge_bridge_bullet"))
          .Then(CloseZone());
  bridge.Use("tweezers", "use_tweezers2")
      .SharedBy(kTweezers)
      .Sound("aud_use_tweezers2")
      .Plays(Play("anm_bridge_bullet", "func_forceps_use"))
      .Then(bullet.Perform());

  bridge.Touch("bridge_bullet", Sfx("aud_xx_zz_bridge_bullet"), Remark("obj_bridge_use_tweezers"),
               Play("anm_bridge_bullet", "func_bullet_shake"));
  bridge.Touch("bridge_planks", Sfx("aud_xx_zz_bridge_planks"), Remark("obj_bridge_use_crowbar"),
               Play("anm_bridge_planks", "func_planks_shake"));
  return bridge;
}

Place& NearBridge::DeclarePavement() {
  Place& pavement = AddZone("pavement").FreeStanding();
  pavement_ = &Puzzle::Add<Pavement>(pavement);

  pavement.Pickup("carkey")
      .At("obj_pavement_carkey")
      .End(Delete("spr_pavement_carkey_sh1", "spr_pavement_carkey_sh2",
                  "spr_nearbridge_pavement_key"));
  pavement.Pickup("belt").End(Delete("spr_nearbridge_pavement_belt"));
  // The belt is tied round the statuette: taking one takes both, with one sound.
  pavement.Pickup("angelstatuette2")
      .Script(TakeWhatIsLeft({"get_angelstatuette2", "get_belt"}))
      .End(Delete("spr_nearbridge_pavement_angel"));

  pavement.Use("jimmy")
      .Sound("aud_zz_pavement_put_mmg_appears")
      .Plays(FadeIn("spr_pavement_jimmy_small", 0.3))
      .End(Show("spr_pavement_jimmy_small"), SwitchOn("gmg_pavement_jimmy"))
      .Then(pavement_->OpenMg());

  // The bullet may be pulled out before the suitcase is open: the gate then stays until the
  // last thing here is taken, so that the suitcase is not shut away for good.
  const Names pavement_finds("get_carkey", "get_belt", "get_angelstatuette2", "get_bullet3");
  pavement.SwitchedOffBy(pavement_finds);
  PickupEvent& bullet = pavement.Pickup("bullet3")
                            .PartOf("bullet", 3)
                            .CountsMapTask()
                            .Inv(LightGunWhenLoaded())
                            .End(Delete("anm_pavement_bullet", "obj_nearbridge_pavement_bullet"))
                            .Then(If(!AllDone(pavement_finds), {CloseZone()}));
  pavement.Use("tweezers", "use_tweezers3")
      .SharedBy(kTweezers)
      .Sound("aud_use_tweezers3")
      .Plays(Play("anm_pavement_bullet", "func_bullet_get"))
      .Then(bullet.Perform());

  // A crowbar is a jimmy to some: it hears why it will not do for this lock.
  pavement.Refuses("crowbar", "obj_pavement_use_jimmy", CommonSfx("aud_game_use_stuff_wrong"),
                   Remark("pavement_crowbar"));
  pavement.Touch(
      "pavement_case", Sfx("aud_xx_zz_pavement_case"), Remark("obj_pavement_use_jimmy"),
      If(!Done("get_carkey"), {Meanwhile(MoveTo("obj_pavement_carkey", {-14, -119}, 0.15),
                                         MoveTo("obj_pavement_carkey", {-13, -117}, 0.15))}),
      Play("anm_pavement_suitcase", "func_bag_shake"));
  pavement.Touch("pavement_bullet", Sfx("aud_xx_zz_pavement_bullet"),
                 Remark("obj_pavement_use_tweezers"),
                 Play("anm_pavement_bullet", "func_bullet_shake"));
  return pavement;
}

// Planks, rope and paddle go on in the order that the raft allows; the third one floats it.
Place& NearBridge::DeclareRiverbank() {
  Place& bank = AddZone("riverbank");
  bank.Pickup("shovel").End(Delete("spr_riverbank_shovel_bl", "spr_nearbridge_riverbank_shovel"));

  struct Part {
    const char* item;
    const char* anim;
    const char* rest;
    const char* sprite;
    const char* place;  // the part's outline, which goes as the part lies in it
  };
  const Part parts[] = {
      {"woodplanks", "anm_riverbank_boards", "func_boards_xx", "spr_nearbridge_riverbank_boards",
       "spr_riverbank_woodplanks_place"},
      {"rope", "anm_riverbank_rope", "func_rope_xx", "spr_nearbridge_riverbank_rope2", ""},
      {"paddle", "anm_riverbank_paddle", "func_paddle_xx", "spr_nearbridge_riverbank_paddle",
       "spr_riverbank_paddle_place"}};
  // The planks take the rope, and the rope or the paddle, whichever came first, the other one.
  const std::string rope = "obj_riverbank_use_rope";
  const std::string paddle = "obj_riverbank_use_paddle";
  const Step next_places[] = {If(!Done("use_rope"), {Enable(rope)}, {Enable(paddle)}),
                              If(!Done("use_paddle") && Done("use_woodplanks"), {Enable(paddle)}),
                              If(!Done("use_rope") && Done("use_woodplanks"), {Enable(rope)})};

  for (size_t i = 0; i < std::size(parts); ++i) {
    const Part& part = parts[i];
    const std::string use = Name("use_{}", part.item);
    const Condition is_last = OthersDone(kRaft, use);
    bank.Use(part.item)
        .Plays(use == "use_woodplanks" ? TakeWhatIsLeft({"get_shovel"}) : Step(Steps()),
               Show(part.anim), Play(part.anim, "func_put"),
               If(is_last, {Sfx("aud_zz_riverbank_put_river"), Delete("obj_riverbank_raft_parts"),
                            Show("anm_riverbank_raft"), Play("anm_riverbank_raft", "func_raft")}))
        .End(*part.place ? Delete(part.place) : Step(Steps()),
             If(is_last,
                {Start("anm_nearbridge_raft", "func_raft_2"), Reveal("grm_nearbridge_nearstation"),
                 [this] { level_.port.GrmEventLightOn("grm_nearbridge_nearstation_focus"); },
                 Delete("spr_nearbridge_riverbank_rope2", "spr_nearbridge_riverbank_boards",
                        "spr_nearbridge_riverbank_paddle", "gzz_nearbridge_riverbank")},
                {Show(part.sprite), Show(part.anim), Rewind(part.anim, part.rest), next_places[i]}))
        .Then(If(is_last,
                 {CloseZone(), Video("crosstheriver"), Blackout(), GotoRoom("rm_nearstation")}));
  }

  // A look at the bank names what is missing, and shakes what is already there.
  // The input comes back when the last part that shakes has done so.
  Steps touches;
  for (int number = 1; number <= 3; ++number) {
    Steps shake;
    for (size_t i = 0; i < std::size(parts); ++i) {
      const Part& part = parts[i];
      const std::string use = Name("use_{}", part.item);
      const Step sound = Sfx(Name("aud_xx_zz_riverbank_{}", part.item));
      Condition later_done = [] { return false; };
      for (size_t j = i + 1; j < std::size(parts); ++j) {
        later_done = later_done || Done(Name("use_{}", parts[j].item));
      }
      shake.push_back(If(Done(use), {If(later_done, {Meanwhile(sound, Play(part.anim, part.rest))},
                                        {sound, Play(part.anim, part.rest)})}));
    }
    const std::string id = Name("obj_riverbank_use_{}", parts[number - 1].item);
    touches.push_back(InOrder(
        Remark(id),
        If(Done("use_woodplanks") || Done("use_rope") || Done("use_paddle"), {Locked(shake)})));
  }
  bank.NumberedHandler("touch_riverbank", touches);
  return bank;
}

void NearBridge::DeclareVuvidu(Step open_zones) {
  const std::string body = "anm_nearbridge_dialog_vuvidu1_body";
  ClickEvent& first = here().Click("nearbridgefirst");
  Conversation& talk = Conversation::Add(
      here(), {.name = "vuvidu1",
               .lines = {{"phrase_1", "aud_derez_1_voc", 13, 1},
                         {"phrase_2", "aud_derez_2_voc", 9.6, 2},
                         {"phrase_3", "aud_derez_3_voc", 10, 3}},
               .handover = {Sfx("aud_dlg_spirit_take_stuff_1"), Play(body, "func_get_rope")},
               .after = {first.FirePhase("end"), Remark("nearbridge_after_dialog_1")}});

  first
      .Talks(talk, "get_woodenfork", Lock(), Sfx("aud_rm_nearbridge_spirit_appear"),
             Music("aud_flashback_mus", 40), Show("anm_nearbridge_vuvidu"),
             Play("anm_nearbridge_vuvidu", "func_vuvidu_in"))
      .End(Attach("spr_nearbridge_woodenfork", "obj_nearbridge_rope"),
           Reveal("obj_nearbridge_rope"), Show("anm_nearbridge_vuvidu"),
           Enable("obj_nearbridge_broken_bridge_bbt"), open_zones);

  here()
      .Pickup("woodenfork")
      .Leaves(Rewind("anm_nearbridge_vuvidu", "func_vuvidu_out"), talk.Dismiss(),
              Sfx("aud_rm_nearbridge_spirit_dissappear"),
              Play("anm_nearbridge_vuvidu", "func_vuvidu_out"), Show("anm_nearbridge_rope"),
              Play("anm_nearbridge_rope", "func_rope"))
      .End(Delete(talk.overlay(), "anm_nearbridge_vuvidu", "anm_nearbridge_rope"),
           Reveal("obj_nearbridge_rope_get"))
      .Then(ShowObjective());

  here().Pickup("rope").At("obj_nearbridge_rope_get").End(Delete("spr_nearbridge_rope_shadow_get"));
}

}  // namespace wh::level2
