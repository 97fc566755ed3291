#include "levels/level2/items/items.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kGun[] = "anm_complex_gun_gun";
constexpr char kBullets[] = "anm_complex_gun_bullet";
constexpr char kLoadedGun[] = "obj_complex_gun_loadedgun";
constexpr char kClip[] = "clk_pulloutclip";
constexpr int kBulletParts = 3;

// The clip's own click, as a drop of the bullets plays it before loading them.
Steps PullOutClip() {
  return {Sfx("aud_clk_pulloutclip"), Show(kGun), Play(kGun, "func_gun_click")};
}

}  // namespace

// A drop of the bullets on the closed gun pulls the clip out first, under the same lock.
void DeclareGun(ComplexItem& gun) {
  gun.Click("pulloutclip")
      .Sound("")
      .Plays(PullOutClip())
      .End(Show(kGun), Rest(kGun, "func_gun_click"), Reveal("obj_complex_gun_use_bullet"));

  const Steps clip_first = {Fire(Name("{}_beg", kClip)), PullOutClip(), Mark(kClip),
                            Fire(Name("{}_end", kClip))};
  gun.Use("bullet")
      .Requires(HasAllParts("bullet", kBulletParts))
      .Sound("")
      .Plays(If(!Done(kClip), clip_first), Sfx("aud_pistol_inv_use_bullets"), Show(kBullets),
             Play(kBullets, "func_bullet"), Hide(kBullets), Play(kGun, "func_bullet_put"))
      .End(Delete(kGun, kBullets), Reveal(kLoadedGun), SwitchOn("gfx_complex_gun_loadedgun"));

  gun.EmptiedBy("get_loadedgun");
  gun.GivesOnClosing(Done("use_bullet"), {"loadedgun"});
  gun.Pickup("loadedgun").At(kLoadedGun).From(kLoadedGun);
}

}  // namespace wh::level2
