#include "levels/level2/items/items.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kRustySaw[] = "anm_complex_rustysaw_saw";
constexpr char kSpray[] = "anm_complex_rustysaw_spray";
constexpr char kCleanSaw[] = "spr_complex_rustysaw_saw";
constexpr char kTakeArea[] = "obj_complex_rustysaw_get";

}  // namespace

// The first cloud loosens the rust; the rusty blade gives way to the clean one behind the second.
void DeclareRustySaw(ComplexItem& saw) {
  saw.Use("antirust")
      .Plays(Show(kSpray), Play(kSpray, "func_spray1"), Hide(kRustySaw), Show(kSpray),
             Play(kSpray, "func_spray2"))
      .End(Delete(kRustySaw, kSpray), Reveal(kCleanSaw), Enable(kTakeArea),
           SwitchOn("gfx_complex_rustysaw_saw"));
  saw.Becomes("saw", kTakeArea, Done("use_antirust")).From(kCleanSaw);

  saw.Touch("saw", Sfx("aud_xx_inv_saw"), saw.AskFor("antirust"), Play(kRustySaw));
}

}  // namespace wh::level2
