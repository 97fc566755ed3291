/*
 * Declares the two pickups on the dancer, either of which can be clicked first. Closing early
 * collects the money symbol and shows the objective, as its own pickup does, and the twisting of
 * the snake head ends with the figurine at rest.
 */
#include "levels/level1/items/items.h"

namespace wh::level1 {

using namespace steps;

void DeclareDancer(ComplexItem& dancer) {
  const std::string figurine = "anm_complex_dancer_figurine";
  const std::string snake_area = "obj_complex_dancer_snakehead_get";

  dancer.Pickup("moneysymbol").Inv(SetObjective(7)).Then(ShowObjective());
  dancer.Pickup("snakehead")
      .At(snake_area)
      .Plays(Sfx("aud_inv_take_snake_head"), Meanwhile(FadeOut(snake_area, 0.2)), Play(figurine))
      .End(Delete(snake_area), Rest(figurine));
  dancer.EmptiedBy("get_moneysymbol", "get_snakehead");

  // The snake head has to be twisted off, so closing leaves it.
  dancer.OnPreClose(
      If(!Done("get_moneysymbol"), {TakeSound(), MarkAndFire("get_moneysymbol"), ShowObjective()}));
}

}  // namespace wh::level1
