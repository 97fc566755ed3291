#include "levels/level3/items/items.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kStrap[] = "anm_complex_backpack_back";
constexpr char kBack[] = "spr_complex_backpack_back";
constexpr char kOpening[] = "anm_complex_backpack";

}  // namespace

// The clip picks the jammed zip open; the sign and the nippers inside are taken one by one.
void DeclareBackpack(ComplexItem& backpack) {
  backpack.Use("clip")
      .Plays(Show(kBack), Hide(kStrap), Show(kOpening), Play(kOpening, "func_backpack"))
      .End(Delete(kStrap),
           Enable("spr_complex_backpack_labsign3", "spr_complex_backpack_smallnippers"),
           Show(kBack, kOpening), Rest(kOpening, "func_backpack"));

  backpack.Pickup("labsign3");
  // The nippers are what the collar waits for.
  backpack.Pickup("smallnippers").Inv(SetMarker("collar", true));
  backpack.EmptiedBy("get_labsign3", "get_smallnippers");
  backpack.GivesOnClosing(Done("use_clip"), {"labsign3", "smallnippers"});

  // The zip answers only until the clip opens it; its strap goes with the clip's use.
  backpack.Touch("backpack", Sfx("aud_xx_inv_backpack"), backpack.AskFor("clip"), Play(kStrap));
}

}  // namespace wh::level3
