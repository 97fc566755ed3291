#include "levels/level4/rm_oldbridge.h"

#include "game/port/port.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kDeck[] = "anm_oldbridge_deck";
constexpr char kLowers[] = "func_deck_down";
constexpr char kWinch[] = "obj_oldbridge_winch";
constexpr char kToAltar[] = "grm_oldbridge_altar";

}  // namespace

void OldBridge::Declare() {
  FirstVisit().Inv(SetObjective(47)).Then(ShowObjective());
  // The longer way over the bridge, with its planks, skulls and bells, is not built: its events
  // keep their names and have no hint.
  here().Marks("get_deerskull", "get_knob", "get_planks2", "get_altarpart2", "use_jarwithnails",
               "use_planks", "use_bearskull", "use_deerskull", "use_nailfile", "clk_removebedsheet",
               "clk_littlebell1", "clk_littlebell2", "clk_littlebell3", "clk_littlebell4");

  // Left on the near bank: two things for the wind chime and a bolt for the crossbow.
  here().Pickup("redthreads").Lights("windchimebase");
  here().Pickup("littlebells").Lights("windchimebase");
  here().Pickup("crossbowbolt").Lights("ancientcrossbow").CountsMapTask();

  // The winch lets the deck down over the gorge, and the way to the altar opens beyond it.
  WinEvent& bridge = here().Win("lvl4bridge").HintsAt(kWinch);
  bridge.Inv(CountMapTask(name()))
      .End(Delete(kWinch), Rest(kDeck, kLowers), Reveal(kToAltar),
           [](Cmn& cmn) { cmn.level.port.GrmEventLightOn("grm_oldbridge_altar_focus"); })
      .Script(Lock(), Sfx("aud_rm_oldbridge_winch"), Play(kDeck, kLowers), Unlock(),
              MarkAndFire(bridge.name()), Remark("oldbridge_bridge_down"));
}

}  // namespace wh::level4
