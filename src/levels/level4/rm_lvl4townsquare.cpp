#include "levels/level4/rm_lvl4townsquare.h"

#include "game/port/port.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kRoom[] = "rm_lvl4townsquare";
constexpr char kCaptain[] = "anm_lvl4townsquare_captain";
constexpr char kWasps[] = "anm_lvl4townsquare_wasps";
constexpr char kDog[] = "anm_lvl4townsquare_dog";
constexpr char kBranches[] = "anm_lvl4townsquare_branches";
constexpr char kMailbox[] = "anm_lvl4townsquare_mailbox";
constexpr char kLane[] = "grm_lvl4townsquare_outsidestation";
constexpr char kBushGate[] = "gho_lvl4townsquare_insidebush";

Step LightGate(std::string focus) {
  return [focus](Cmn& cmn) { cmn.level.port.GrmEventLightOn(focus); };
}

// A shard lights the figurine's star only once all three are held.
Step LightFigurineIfWhole() {
  return If(HasAllParts("figshard", 3), {SetMarker("brokenfigurine", true)});
}

}  // namespace

void TownSquare::Declare() {
  HoldsCollectable(12);
  FirstVisit("lvl4townsquare_open").Inv(SetObjective(42)).Then(ShowObjective());
  DeclareFinds();
  DeclareBus();
  DeclareLane();
  DeclareBush();
  DeclareMailbox();
  // What this square could also have held; the story keeps their names, and nothing here does them.
  here().Marks("clk_lvl4townsquarefirst", "get_caduceus", "get_lvl4screw", "get_lvl4wheel",
               "use_caduceus", "use_lvl4screw", "use_lvl4shovel", "use_lvl4wheel",
               "use_lvl4wrenchwheel");
}

void TownSquare::DeclareFinds() {
  // The cane's use is the inventory's, since the ladle shares it; the zone's own finds are the
  // square's. The ambulance is empty once its three things are taken, and the cane's use counts
  // too, since the two under the chassis can only be taken after it, whatever a story's order says.
  Place& ambulance = AddZone("ambulance");
  ambulance.EmptiedBy("use_foldingcaneambulance", "get_firstaidkit", "get_scalepan",
                      "get_figshard1");
  ambulance.Pickup("firstaidkit").Complex().End(Delete("spr_lvl4townsquare_firstaidkit"));
  ambulance.Pickup("scalepan");
  ambulance.Pickup("figshard1").PartOf("figshard", 3).Inv(LightFigurineIfWhole());
  // The weight is for the scale whose pan this is; the pan is still out of reach.
  ambulance.Refuses("weight", "obj_ambulance_scalepan_remark",
                    Remark("obj_ambulance_scalepan_remark"));
  // The crowbar looks long and hooked enough to reach the pan, so it says why it will not.
  for (const char* place :
       {"obj_ambulance_scalepan_remark", "obj_ambulance_use_foldingcaneambulance"}) {
    ambulance.Refuses("lvl4crowbar", place, CommonSfx("aud_game_use_stuff_wrong"),
                      Remark("ambulance_not_lvl4crowbar"));
  }
  // Hooked out, the two lie within reach; the cane dropped on them again says so.
  for (const char* find : {"spr_ambulance_scalepan", "spr_ambulance_figshard1"}) {
    ambulance.Refuses("foldingcane", find, Remark("ambulance_not_foldingcane"));
  }
  here().Pickup("wheelchair");
  here().Pickup("lvl4button").Lights("firstaidkit");
  here().Pickup("figshard3").PartOf("figshard", 3).Inv(LightFigurineIfWhole());
  here().Pickup("ampoulewithparalyzingsolution").Lights("ancientcrossbow");
  here().Pickup("puzzlepiece1").PartOf("puzzlepiece", 4);
  here().Pickup("lvl4wrench");
  here().Pickup("weight");
}

// Once the captain has been wheeled here he waits by the bus; a click on the bus takes him in, it
// drives off, and the driver's pliers are left at the stop.
void TownSquare::DeclareBus() {
  PlainEvent& chair = here().Event("opn_lvl4townsquarechair");
  chair.End(Show(kCaptain))
      .PhaseIn("rm_lvl4neartown", "loc", Delete("anm_lvl4neartown_captain_2"))
      .Then(Fire("opn_lvl4townsquarechair_loc"), Remark("lvl4townsquare_captain"));
  OnOpen(If(Done("use_wheelchair") && !Done(chair.name()), {chair.Perform()}));

  here()
      .Click("onbus")
      .Inv(CountMapTask(kRoom))
      // The line comes as he boards, not once the bus is out of sight: it tells what is happening.
      .Plays(Sfx("aud_rm_lvl4townsquare_bus"), Remark("lvl4townsquare_after_bus"),
             Play(kCaptain, "func_board"))
      .End(Delete(kCaptain, "obj_lvl4townsquare_clk_onbus", "obj_lvl4townsquare_bus"),
           Reveal("spr_lvl4townsquare_pliers"));
  here().Pickup("pliers");
  // Before then the bus says that it waits for the captain, still at the edge of town.
  here().Touch("bus", Remark("lvl4townsquare_bus_waits"));
}

// The gas puts the wasps to sleep, and the lane to the station square is free.
void TownSquare::DeclareLane() {
  here()
      .Use("soporificgas")
      .Inv(CountMapTask(kRoom))
      .Plays(Play(kWasps, "func_use_gas"))
      .End(Delete(kWasps), Reveal(kLane), LightGate(Name("{}_focus", kLane)));
  here().Touch("wasps", Sfx("aud_xx_rm_lvl4townsquare_wasps"),
               Remark("obj_lvl4townsquare_use_soporificgas"), Play(kWasps, "func_wasps_xx"));
}

// The sandwich lures the dog away from the bush, and the ribbon ties its thorny branches back.
void TownSquare::DeclareBush() {
  // Fed, the dog leaves the bush free, and says so, for the thorns are still in the way.
  here()
      .Use("patty")
      .Plays(Play(kDog, "func_use_patty"))
      .End(Delete(kDog))
      .Then(Remark("lvl4townsquare_dog_fed"));
  here()
      .Use("ribbon")
      .Requires("use_patty")
      .Plays(Play(kBranches, "func_use_ribbon"))
      .End(Delete(kBranches), SwitchOn(kBushGate), Enable(kBushGate));
  here().Touch("dog", Sfx("aud_xx_rm_lvl4townsquare_dog"), Remark("obj_lvl4townsquare_use_patty"),
               Play(kDog, "func_dog_xx"));
  here().Touch("bush", Sfx("aud_xx_rm_lvl4townsquare_bush"),
               If(Done("use_patty"), {Remark("obj_lvl4townsquare_use_ribbon")},
                  {Remark("lvl4townsquare_bush_dog")}));
  // The lasso looks like what ties the branches, so it says why it will not.
  here().Refuses("lasso", "obj_lvl4townsquare_use_ribbon",
                 If(Done("use_patty"), {Remark("lvl4townsquare_bush_lasso")},
                    {Remark("lvl4townsquare_bush_dog")}));
}

// The hairpin picks the mailbox's lock; a puzzle piece lies inside.
void TownSquare::DeclareMailbox() {
  here()
      .Use("lvl4hairpin")
      .Plays(Play(kMailbox, "func_use_hairpin"))
      .End(Delete(kMailbox),
           If(!Done("get_puzzlepiece4"), {Reveal("spr_lvl4townsquare_puzzlepiece4")}));
  here().Pickup("puzzlepiece4").PartOf("puzzlepiece", 4);
  here().Touch("mailbox", Sfx("aud_xx_rm_lvl4townsquare_mailbox"),
               Remark("obj_lvl4townsquare_use_lvl4hairpin"), Play(kMailbox, "func_mailbox_xx"));
}

}  // namespace wh::level4
