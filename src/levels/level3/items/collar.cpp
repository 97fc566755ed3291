#include "levels/level3/items/items.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kCollar[] = "anm_complex_collar";
constexpr char kLightning[] = "spr_complex_collar_lightning";

}  // namespace

// The nippers cut the wire that holds the lightning charm to the collar.
void DeclareCollar(ComplexItem& collar) {
  collar.Use("smallnippers")
      .Plays(Show(kCollar), Play(kCollar, "func_cutter"))
      .End(Show(kCollar), Rest(kCollar, "func_cutter"), SwitchOn("gfx_complex_collar_lightning"),
           Reveal(kLightning));

  collar.EmptiedBy("get_lightning");
  collar.GivesOnClosing(Done("use_smallnippers"), {"lightning"});
  collar.Pickup("lightning");

  collar.Touch("smallnippers", Sfx("aud_xx_inv_collar"), collar.AskFor("smallnippers"),
               Play(kCollar));
}

}  // namespace wh::level3
