#include "levels/level4/rm_lvl4street.h"

#include "game/port/port.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kBarrier[] = "anm_lvl4street_barrier";
constexpr char kOutskirts[] = "grm_lvl4street_townoutskirts";
constexpr char kDoor[] = "anm_lvl4street_door";
constexpr char kGrille[] = "anm_lvl4street_grille";
constexpr char kShutter[] = "anm_lvl4street_kiosk_shutter";
constexpr char kKioskGate[] = "gho_lvl4street_insidekiosk";
constexpr char kKioskInside[] = "spr_lvl4street_kiosk_2_ho";
constexpr char kCrate[] = "anm_lvl4street_crate";
constexpr char kPlinth[] = "anm_lvl4street_plinth";

// The two amulets that the grille behind the door takes, in either order.
const Names kAmulets("use_amuletwings", "use_amuletskydiver");

Step LightGate(std::string focus) {
  return [focus](Cmn& cmn) { cmn.level.port.GrmEventLightOn(focus); };
}

}  // namespace

void Street::Declare() {
  HoldsCollectable(11);
  FirstVisit().Inv(SetObjective(50)).Then(ShowObjective());
  DeclareBarrier();
  DeclareDoor();
  DeclareKiosk();
  DeclareHiding();

  Place& street = here();
  street.Pickup("jackhalf").Complex();
  street.Pickup("irondowel").Lights("jackhalf");
  street.Pickup("hillfigurine");
  street.Pickup("triangle3").PartOf("triangle", 3);
  street.Pickup("herbicide").CountsMapTask();
  // The ruler, the fish amulet and the button have no place in this street.
  street.Marks("get_ruler", "use_amuletfish", "clk_pressbutton");
}

// The first time here the barrier across the far road swings up, and the way out of town opens.
void Street::DeclareBarrier() {
  PlainEvent& lift = here()
                         .Event("opn_lvl4streetanim")
                         .Plays(Sfx("aud_anim_rm_lvl4street_barrier"), Play(kBarrier, "func_lift"))
                         .End(Rest(kBarrier, "func_lift"), Reveal(kOutskirts),
                              LightGate("grm_lvl4street_townoutskirts_focus"));
  OnOpen(If(!Done(lift.name()) && !InReplay(), {lift.Perform()}));
}

// The door swings open on an iron grille with two amulet-shaped hollows; once both amulets are in,
// the grille opens on the jack's missing part.
void Street::DeclareDoor() {
  Place& street = here();
  street.Click("opendoor")
      .Plays(Play(kDoor, "func_open"))
      .End(Rest(kDoor, "func_open"), Show(kGrille), Enable("obj_lvl4street_use_amuletwings"),
           Enable("obj_lvl4street_use_amuletskydiver"));

  for (const char* amulet : {"amuletwings", "amuletskydiver"}) {
    const std::string use = Name("use_{}", amulet);
    const std::string placed = Name("spr_lvl4street_grille_{}", amulet);
    const Condition last = OthersDone(kAmulets, use);
    street.Use(amulet)
        .Requires("clk_opendoor")
        .Plays(Show(placed), If(last, {Play(kGrille, "func_open")}))
        .End(Show(placed),
             If(last, {Rest(kGrille, "func_open"), Reveal("spr_lvl4street_jackpart")}));
  }
  street.Pickup("jackpart").Lights("jackhalf").CountsMapTask();
}

// The jack lifts the sunken kiosk, and its shutter rolls up on the cluttered counter.
void Street::DeclareKiosk() {
  here()
      .Use("lvl4jack")
      .Plays(Show("spr_lvl4street_kiosk_jack"), Play(kShutter, "func_lift"))
      .End(Show("spr_lvl4street_kiosk_jack"), Rest(kShutter, "func_lift"),
           // Once the kiosk's things are all found, the counter stays bare.
           If(!Done("win_insidekiosk"),
              {Show(kKioskInside), SwitchOn(kKioskGate), Enable(kKioskGate)}));
}

// The crowbar prises the crate's lid off, and the boat completes the harbour's model, whose drawer
// slides out: a gear in each.
void Street::DeclareHiding() {
  Place& street = here();
  street.Use("lvl4crowbar")
      .Plays(Play(kCrate, "func_open"))
      .End(Rest(kCrate, "func_open"), Reveal("spr_lvl4street_lvl4gear1"));
  street.Pickup("lvl4gear1").PartOf("lvl4gear", 4).CountsMapTask();

  street.Use("boatfigurine")
      .Plays(Show("spr_lvl4street_plinth_boat"), Play(kPlinth, "func_open"))
      .End(Show("spr_lvl4street_plinth_boat"), Rest(kPlinth, "func_open"),
           Reveal("spr_lvl4street_lvl4gear4"));
  street.Pickup("lvl4gear4").PartOf("lvl4gear", 4).CountsMapTask();
}

}  // namespace wh::level4
