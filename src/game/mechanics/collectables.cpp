/*
 * Records a found morphing object in the saved state and plays its farewell. GetCollectable does
 * the bookkeeping and hands over to PlayCollection, which holds the input lock until the object is
 * gone. After a level load, RemoveCollectable works from the same saved list.
 */
#include "game/mechanics/collectables.h"

#include <algorithm>

#include "game/interface/extras/extras_facade.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/input_lock.h"

namespace wh {
namespace {

constexpr char kEffect[] = "assets/levels/menu/rm_collectable/fx/p_collectable";
constexpr double kEffectLayer = 99;
constexpr double kMorphTime = 0.2;
constexpr double kShowTime = 1;
constexpr double kGoneTime = 1.3;
constexpr Vec2 kRest{1, 1};
constexpr Vec2 kSwollen{1.2, 1.2};

}  // namespace

void Collectables::Init() {
  Bind("GetCollectable", [this](int num) { GetCollectable(num); });
}

void Collectables::GetCollectable(int num) {
  state().collectable.push_back({.num = num});
  // Input goes off at once, so a second click cannot record the number again.
  Obj("obj_col_{}", num).SetInput(false);
  level_.extras.ShowAchiev(Name("ce_col_{}", num));
  PlayCollection(num);
  level_.audio.PlayCommon("aud_bonus_stuff_take");
}

void Collectables::PlayCollection(int num) const {
  level_.lock.Lock();
  const Object collectable = Obj("obj_col_{}", num);
  // Full alpha is held for 1 second and fades out by 1.3. The callback has its own copy of the
  // handle, and its Unlock pairs with the Lock above.
  collectable.Animate(Prop::kAlpha,
                      {{0, kLinear, 1}, {kShowTime, kLinear, 1}, {kGoneTime, kLinear, 0}},
                      [this, collectable] {
                        collectable.Delete();
                        level_.lock.Unlock();
                      });

  // The first sprite turns into the second within 0.2 seconds; the second then swells to 1.2 at
  // 0.4 and 0.8 and rests at 1, just as the fade begins.
  Obj("spr_col_{}_1", num).FadeTo(0, kMorphTime);
  Obj("spr_col_{}_2", num)
      .FadeTo(1, kMorphTime)
      .Animate(Prop::kScale, {{kMorphTime, kLinear, kRest},
                              {0.4, kLinear, kSwollen},
                              {0.6, kLinear, kRest},
                              {0.8, kLinear, kSwollen},
                              {kShowTime, kLinear, kRest}});

  const Object effect = level_.scene.Create(Kind::kParticles, Name("fx_col_{}", num));
  effect.AttachTo(collectable.name()).SetLayer(kEffectLayer).SetInput(false);
  effect.SetPicture(kEffect).SetPlaying(true);
}

void Collectables::RemoveCollectable() const {
  for (const auto& collected : state().collectable) {
    // The list is not tied to the loaded level, so an absent object is passed over.
    Obj("obj_col_{}", collected.num).IfPresent().Delete();
  }
}

bool Collectables::IsCollectableAvailible(int num) const {
  return std::ranges::count(state().collectable, num, &SavedState::Collectable::num) == 0;
}

}  // namespace wh
