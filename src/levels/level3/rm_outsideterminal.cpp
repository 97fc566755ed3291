#include "levels/level3/rm_outsideterminal.h"

#include <utility>

#include "game/mechanics/gates.h"
#include "game/mechanics/texts.h"
#include "game/port/port.h"
#include "levels/level3/rm_outsideterminal/military_car.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kOfficer[] = "anm_outsideterminal_vuvidu";
constexpr char kSarah[] = "anm_outsideterminal_sarah";
constexpr char kPillar[] = "anm_infobooth_pillar";
constexpr char kBlast[] = "vid_infobooth_use_explosivereagent";
constexpr char kTape[] = "anm_roadtoinstitute_tape";
constexpr char kRoadGate[] = "anm_roadtoinstitute_gate";
constexpr char kRubber[] = "anm_holeinbus_rubberpiece";
constexpr char kDoor[] = "anm_militarycar_door";
constexpr char kDecoder[] = "anm_militarycar_decoder";
constexpr char kValve[] = "anm_militarycar_valve";
constexpr char kCrowbar[] = "anm_militarycar_crowbar";
constexpr char kNote[] = "obj_militarycar_note";
constexpr char kNoteBack[] = "spr_militarycar_note_back";
constexpr char kInstituteGate[] = "grm_outsideterminal_outsideinstitute";
constexpr double kFade = 0.3;

Step LightGate(std::string focus) {
  return [focus](Cmn& cmn) { cmn.level.port.GrmEventLightOn(focus); };
}

Step Colour(double value) {
  return [value](Cmn& cmn) { cmn.Obj(cmn.room()).SetColor({value, value, value}); };
}

// Whatever brought it about, a thing already taken is not taken again.
Step TakeIfLeft(const PickupEvent& pickup) { return If(!Done(pickup.name()), {pickup.Perform()}); }

// The way out to another room, as the scene data gives it, for a gate that was bound otherwise.
Step BindRoomGate(std::string from, std::string to) {
  return [from, to](Cmn& cmn) {
    const Object gate = cmn.Obj(Name("grm_{}_{}", from, to)).IfPresent();
    if (!gate) return;
    Gates& gates = cmn.level.gates;
    const std::string token = Name("{}_{}", from, to);
    gate.On(Trigger::kPress, [&gates, token] { gates.GotoRoomMDown(token); })
        .On(Trigger::kRelease, [&gates, token, to] { gates.GotoRoomMUp(token, "rm_" + to); });
  };
}

Keys AlphaKeys(std::initializer_list<std::pair<double, double>> keys) {
  Keys all;
  for (const auto& [time, value] : keys) all.push_back({time, kLinear, value});
  return all;
}

}  // namespace

void OutsideTerminal::Declare() {
  transfer_progress_ = badge_shown_ = false;

  // The zones, in the order the game keeps them.
  Place& booth = AddZone("infobooth");
  Place& road = AddZone("roadtoinstitute");
  Place& hole = AddZone("holeinbus");
  Place& car = AddZone("militarycar");
  car.FreeStanding();

  // The square is seen in its own light at every visit; the way into the nightmare darkens it.
  OnPreOpen(Colour(1));
  DeclareFirstVisit();
  DeclareInfoBooth(booth);
  DeclareRoad(road);
  DeclareHoleInBus(hole);
  DeclareCar(car);
  DeclareBadge(car);
  DeclareSarahGone({&booth, &road, &hole, &car});
}

// Vuvidu, in her officer's coat, steps out to meet the player.
void OutsideTerminal::DeclareFirstVisit() {
  FirstVisit()
      .Before(Music("aud_scare_3_mus", 16))
      .Plays(Sfx("aud_rm_outsideterminal_anim_appear_officer"), Play(kOfficer, "func_appear"))
      .End(Delete(kOfficer));
}

void OutsideTerminal::DeclareInfoBooth(Place& booth) {
  // Part 3 lies on the counter; the fuse and the crowbar wait inside, behind the fallen pillar.
  booth.Pickup("puzzlepart3")
      .PartOf("puzzlepart", 4)
      .End(Delete("spr_outsideterminal_infobooth_puzzlepart3"));
  booth.Pickup("safefuse2").PartOf("safefuse", 2).CountsMapTask();
  booth.Pickup("lvl3crowbar").End(Delete("spr_outsideterminal_infobooth_lvl3crowbar"));
  booth.EmptiedBy("get_puzzlepart3", "get_safefuse2", "get_lvl3crowbar");

  booth.Use("explosivereagent")
      .Plays(Animate("obj_infobooth_explosive", Prop::kAlpha,
                     AlphaKeys({{0, 0}, {kFade, 1}, {0.5, 1}})),
             Attach(kBlast, booth.id()), Delete(kPillar),
             Meanwhile(Animate("obj_infobooth_stones", Prop::kAlpha,
                               AlphaKeys({{0, 0}, {1, 0}, {1.5, 1}}))),
             Play(kBlast))
      .End(Delete(kPillar, kBlast, "spr_outsideterminal_infobooth_balk",
                  "spr_outsideterminal_infobooth_glass"),
           Enable("obj_infobooth_inside"),
           Show("obj_infobooth_stones", "spr_outsideterminal_infobooth_balk_2"));

  booth.Handler("touch_infobooth_pillar", Lock(), Sfx("aud_xx_zz_infobooth_pillar"),
                Remark("obj_infobooth_use_explosivereagent"), Start("anm_infobooth_glass"),
                Play(kPillar), Unlock());
}

void OutsideTerminal::DeclareRoad(Place& road) {
  road.Click("removepolicestrips")
      .Plays(Play(kTape, "func_tape2"))
      .End(Delete(kTape, "spr_outsideterminal_roadtoinstitute_tape"), Enable(kRoadGate),
           Reveal("obj_roadtoinstitute_use_zorvelinkey"));
  road.Pickup("lvl3pencil").Lights("spoiledtape");
  // Sarah's plane amulet shows only once she is gone, by her footprints.
  const PickupEvent& amulet = road.Pickup("planeamulet");

  road.Use("zorvelinkey")
      .Requires("clk_removepolicestrips")
      .Plays(TakeIfLeft(amulet), Play(kRoadGate, "func_cardkey"))
      .End(Show("spr_outsideterminal_roadtoinstitute_gate_open"), Reveal(kInstituteGate),
           LightGate("grm_outsideterminal_outsideinstitute_focus"),
           Delete("spr_outsideterminal_roadtoinstitute_gate_close", road.gate()))
      .Then(CloseZone());

  road.Touch("roadtoinstitute", Sfx("aud_xx_zz_roadtoinstitute_gate"),
             Remark("obj_roadtoinstitute_use_zorvelinkey"), Play(kRoadGate));
}

void OutsideTerminal::DeclareHoleInBus(Place& hole) {
  const PickupEvent& piece =
      hole.Pickup("rubberpiece").End(Delete("spr_outsideterminal_holeinbus_rubberpiece"));
  hole.Pickup("clip").Lights("backpack").End(Delete("spr_outsideterminal_holeinbus_clip"));
  hole.Pickup("backpack").Complex().End(Delete("spr_outsideterminal_holeinbus_backpack"));
  hole.EmptiedBy("get_rubberpiece", "get_clip", "get_backpack");

  // The scissors cut a piece out of the torn rubber, and the clip behind it comes within reach.
  hole.Use("scissorsforrubber")
      .Sound("aud_cut_off_rubber")
      .Plays(Play(kRubber, "func_scissors"))
      .End(Attach("obj_holeinbus_rubberpiece", kRubber), Rest(kRubber, "func_scissors"),
           Enable(kRubber), Reveal("spr_holeinbus_rubberpiece"), Enable("spr_holeinbus_clip"),
           Show("spr_outsideterminal_holeinbus_clip"),
           Show("spr_outsideterminal_holeinbus_rubberpiece"))
      .Then(TakeIfLeft(piece));

  hole.Touch("holeinbus_rubber", Sfx("aud_xx_zz_holeinbus_rubber"),
             Remark("obj_holeinbus_use_scissorsforrubber"), Play(kRubber));
}

void OutsideTerminal::DeclareCar(Place& car) {
  car_ = &Puzzle::Add<MilitaryCar>(car);
  // The door stands open on the back of the car.
  car_->win().End(
      Delete("obj_militarycar_game", "obj_militarycar_front",
             "spr_outsideterminal_militarycar_door_close",
             "spr_outsideterminal_militarycar_decoder", "spr_outsideterminal_militarycar_valve"),
      Show("spr_outsideterminal_militarycar_door_open"), Enable("obj_militarycar_back"));
  const PickupEvent& helicopter =
      car.Pickup("amulethelicopter")
          .End(Delete("spr_outsideterminal_militarycar_amulethelicopter"));
  // The locker's shadows are named apart from their things, so each is taken along by hand.
  car.Pickup("electricmeter").CountsMapTask().End(Delete("spr_militarycar_electricmeter_shadow"));
  car.Pickup("amuletpaw").CountsMapTask().End(Delete("spr_militarycar_amuletpaw_shadow"));
  // The car's gate is wanted again for Sarah's going, so it only goes dark.
  car.SwitchedOffBy("get_electricmeter", "get_amuletpaw");

  // The valve and the decoder go into the door in either order; the second wakes its lock.
  UseEvent& valve = car.Use("valve");
  UseEvent& decoder = car.Use("machinedecoder");
  const Steps board_up = {Disable("obj_militarycar_front"), Reveal("obj_militarycar_game")};
  const auto fitted = [&](UseEvent& use, const UseEvent& other, const char* animation,
                          const char* clip, const char* rest, const char* in_square) {
    use.Plays(Show(animation), Play(animation, clip))
        .End(Show(in_square, animation), Rewind(animation, rest), If(Done(other.name()), board_up))
        .Then(If(Done(other.name()), {TakeIfLeft(helicopter), OpenCarPuzzle()}));
  };
  fitted(valve, decoder, kValve, "func_use_valve", "func_touch_door_valve",
         "spr_outsideterminal_militarycar_valve");
  fitted(decoder, valve, kDecoder, "func_use_decoder", "func_touch_door_decoder",
         "spr_outsideterminal_militarycar_decoder");

  // The crowbar prises open the locker in the back of the car.
  const Steps locker_things = {Show("spr_militarycar_amuletpaw_shadow",
                                    "spr_militarycar_electricmeter_shadow",
                                    "spr_militarycar_amuletpaw", "spr_militarycar_electricmeter")};
  car.Use("lvl3crowbar")
      .Plays(locker_things, Show(kCrowbar), Play(kCrowbar, "func_use_crowbar"))
      .End(locker_things, Enable("spr_militarycar_electricmeter", "spr_militarycar_amuletpaw"),
           Show(kCrowbar), Rest(kCrowbar, "func_use_crowbar"));

  car.Touch("militarycar_lvl3crowbar", Sfx("aud_xx_zz_militarycar_lvl3crowbar"),
            Remark("obj_militarycar_use_lvl3crowbar"), Play(kCrowbar));
  // The door shakes; what is already fitted in it moves with it.
  const auto door = [&](const char* sound, const char* remark) {
    return InOrder(
        Lock(), Meanwhile(Play(kDoor), Unlock()), Remark(remark), Sfx(sound),
        If(Done(decoder.name()), {Start(kDecoder)}),
        If(Done(valve.name()), {Sfx("aud_xx_zz_militarycar_valve_insert"), Start(kValve)}));
  };
  car.NumberedHandler(
      "touch_militarycar_door",
      {door("aud_xx_zz_militarycar_machinedecoder", "obj_militarycar_use_machinedecoder"),
       door("aud_xx_zz_militarycar_valve", "obj_militarycar_use_valve")});
}

// The badge in the opened car: held up to the light, then the nightmare takes Sarah.
void OutsideTerminal::DeclareBadge(Place& car) {
  ClickEvent& badge = car.Click("sarahsbadge")
                          .At("obj_militarycar_note_small")
                          .Inv(BlockOnMap("rm_evacuationcamp"), BlockOnMap("rm_insidetent"),
                               BlockOnMap("rm_terminal"));
  const Condition seen = Done(badge.name());
  badge.Script(
      Lock(), [this] { badge_shown_ = false; }, Disable(kNote),
      Meanwhile(Animate(kNoteBack, Prop::kAlpha, AlphaKeys({{0, 0.6}, {kFade, 0}}))),
      Animate(kNote, Prop::kAlpha, AlphaKeys({{0, 1}, {kFade, 0}})), Unlock(),
      If(!seen, {MarkAndFire(badge.name())}),
      If(Done("win_militarycar") && !Done("win_innightmare"), {CloseZone(), TransferOnce()}));

  car.Handler(
      "opn_militarycar_badge", Lock(), HintAt(badge.name(), kNote), [this] { badge_shown_ = true; },
      Meanwhile(Animate(kNoteBack, Prop::kAlpha, AlphaKeys({{0, 0}, {kFade, 0.6}}))),
      Animate(kNote, Prop::kAlpha, AlphaKeys({{0, 0}, {kFade, 1}})), Unlock(), Enable(kNote));

  car.OnPreOpen(Conceal(kNote), Hide(kNoteBack));
  // Putting the car away with the badge held up counts as looking at it.
  car.OnPreClose(
      [this, seen, &badge](Cmn& cmn) {
        if (!std::exchange(badge_shown_, false)) return;
        cmn.Run(Disable(kNote), If(!seen, {MarkAndFire(badge.name())}));
      },
      If(seen && !Done("win_innightmare"), {TransferOnce()}));
  car.OnClose([](Cmn& cmn) { cmn.level.texts.HideNote({.fade = false}); });

  // Until the nightmare is over, the square only leads back into it.
  const Condition in_the_nightmare = seen && !Done("win_innightmare");
  OnPreOpen(If(in_the_nightmare, {Lock()}));
  OnOpen(If(in_the_nightmare, {Unlock(), IntoTheNightmare()}));
}

// Back from the nightmare, Sarah stands in the square; the first step anywhere plays her going.
void OutsideTerminal::DeclareSarahGone(const std::vector<Place*>& zones) {
  Steps gates_back;
  for (Place* zone : zones) {
    gates_back.push_back([zone](Cmn& cmn) {
      if (cmn.Obj(zone->gate()).IfPresent()) cmn.Run(zone->BindGate());
    });
  }
  for (const char* room : {"terminal", "evacuationcamp"}) {
    gates_back.push_back(BindRoomGate(here().name(), room));
  }
  ClickEvent& gone = here().Click("outsideterminalgone").Unhinted();
  gone.End(Delete(kSarah), Reveal("spr_roadtoinstitute_planeamulet"),
           Show("spr_roadtoinstitute_planeamulet_sh", "spr_roadtoinstitute_feet"), gates_back)
      .Script(If(!Done(gone.name()),
                 {gone.FirePhase("beg"), Mark(gone.name()), StopAmbience(), Video("sarahgone"),
                  RoomAmbience(), Music("aud_scare_4_mus", 12),
                  Remark("outsideterminal_after_vid_sarahgone"), gone.FirePhase("end")}));
}

Step OutsideTerminal::IntoTheNightmare() {
  return InOrder(StopAmbience(), Video("sarahnightmare"), Blackout(), GotoRoom("ho_innightmare"));
}

Step OutsideTerminal::TransferOnce() {
  return [this](Cmn& cmn, Callback next) {
    if (std::exchange(transfer_progress_, true)) return next();
    const Step video = IntoTheNightmare();
    video(cmn, std::move(next));
  };
}

// The door's lock is the car puzzle's to open.
Step OutsideTerminal::OpenCarPuzzle() { return car_->OpenMg(); }

}  // namespace wh::level3
