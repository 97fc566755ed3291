#include "levels/level3/items/items.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kBox[] = "anm_complex_littlebox_box";

// A thing taken by its click leaves at the angle that it shows on screen.
Step AsShown(std::string object) {
  return [=](Cmn& cmn) {
    const Object thing = cmn.Obj(object);
    thing.SetAngle(thing.AbsoluteAngle());
  };
}

}  // namespace

// The turtle fits the lid's hollow; the box opens on the locket and the code, taken one by one.
void DeclareLittleBox(ComplexItem& box) {
  box.Use("lvl3turtletrinket")
      .Plays(Play(kBox, "func_turtle_use"))
      .End(Rest(kBox, "func_turtle_use"), Enable(kBox));

  box.Pickup("eaglelocket").Before(AsShown("spr_complex_littlebox_eaglelocket"));
  box.Pickup("safecode").Before(AsShown("spr_complex_littlebox_safecode"));
  box.EmptiedBy("get_eaglelocket", "get_safecode");
  box.GivesOnClosing(Done("use_lvl3turtletrinket"), {"eaglelocket", "safecode"});

  box.Touch("littlebox", Sfx("aud_xx_inv_littlebox"), box.AskFor("lvl3turtletrinket"), Play(kBox));
}

}  // namespace wh::level3
