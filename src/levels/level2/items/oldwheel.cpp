/*
 * Lets the crossbeams mend the old wheel, after which the wheel can be picked up or is given on
 * closing.
 */
#include "levels/level2/items/items.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kOldWheel[] = "anm_complex_oldwheel_wheel";
constexpr char kWheel[] = "obj_complex_oldwheel_wheel";

}  // namespace

void DeclareOldWheel(ComplexItem& wheel) {
  // Rest names the clip that was just played, so the mended pose stays once it ends.
  wheel.Use("crossbeams")
      .Plays(Play(kOldWheel, "func_crossbeams_2"))
      .End(Enable(kWheel), Rest(kOldWheel, "func_crossbeams_2"),
           SwitchOn("gfx_complex_oldwheel_wheel"));

  wheel.EmptiedBy("get_wheel");
  wheel.GivesOnClosing(Done("use_crossbeams"), {"wheel"});
  wheel.Pickup("wheel").At(kWheel).From(kWheel);

  wheel.Touch("oldwheel", Sfx("aud_xx_inv_oldwheel"), wheel.AskFor("crossbeams"), Play(kOldWheel));
}

}  // namespace wh::level2
