#include "levels/level3/rm_outsideinstitute.h"

#include "levels/level3/rm_outsideinstitute/switchboard.h"
#include "levels/level3/rm_outsideinstitute/undertent.h"

namespace wh::level3 {

using namespace steps;

void OutsideInstitute::Declare() {
  HoldsCollectable(9);

  // The zones, in the order the game keeps them.
  AddZone("fireengine");
  Place& switchboard = AddZone("switchboard");
  AddZone("institutedoor");
  Place& undertent = AddZone("undertent");

  DeclareSwitchboard(switchboard);
  DeclareUndertent(undertent);
}

// The wires once right: the board goes and the switch stands turned, and the sparks light the
// room's wires.
void OutsideInstitute::DeclareSwitchboard(Place& board) {
  switchboard_ = &Puzzle::Add<Switchboard>(board);
  switchboard_->win()
      .PhaseIn(
          here().id(), "zz",
          Delete("obj_switchboard_game", board.gate(), "spr_outsideinstitute_switchboard_mmg_start",
                 "spr_outsideinstitute_switchboard_switcher_down",
                 "spr_outsideinstitute_switchboard_rubbergloves"),
          Show("spr_outsideinstitute_switchboard_switcher_up",
               "spr_outsideinstitute_switchboard_mmg_win"))
      .PhaseIn(here().id(), "loc", Hide("anm_outsideinstitute_wires_1"),
               Show("anm_outsideinstitute_wires_2"))
      .FiresPhases({"zz"});
}

// The search found, its panel goes and the window holds out the reagent; the screwdriver's place
// waits behind it.
void OutsideInstitute::DeclareUndertent(Place& tent) {
  undertent_ = &Puzzle::Add<Undertent>(tent);
  undertent_->win().End(
      Delete("obj_undertent_miniho_silhoettes", "spr_outsideinstitute_undertent_mho_object"),
      // Gone already when the handle was used first.
      [](Cmn& cmn) { cmn.Obj("obj_undertent_use_screwdriverhandle").IfPresent().SetInput(false); },
      Reveal("obj_undertent_ho_win"));

  // The reagent is marked at the search's win, so its click is bound to the flask and its button
  // by the scene, and holds only while the window waits.
  const Condition waits = [this] { return undertent_->reagent_waits(); };
  PickupEvent& reagent = tent.Pickup("explosivereagent").At("obj_undertent_explosivereagent");
  reagent.Mid(If(Done("get_lvl3screwdriver"), {Delete(tent.gate())}))
      .End(Delete("obj_undertent_miniho"))
      .Script(
          If(waits,
             {Lock(), Mark(reagent.name()), reagent.FirePhase("inv"), reagent.FirePhase("mid"),
              TakeSound(), undertent_->ReagentTaken(), Fade("obj_undertent_miniho", 1, 0, 0.5),
              Unlock(), reagent.FirePhase("end"), If(Done("get_lvl3screwdriver"), {CloseZone()})}));
  // Leaving the window gives the reagent all the same; the panel stays until the next load.
  tent.OnPreClose(If(Done(undertent_->win().name()) && waits,
                     {undertent_->ReagentTaken(), Mark(reagent.name()), reagent.FirePhase("inv"),
                      reagent.FirePhase("mid"), TakeSound()}));
  tent.OnClose(Conceal("obj_undertent_ho_win"));
}

}  // namespace wh::level3
