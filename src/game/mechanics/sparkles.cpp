/*
 * Walks the object trees of the level's rooms, inventory and overlays and swaps the pictures of
 * highlight particles between a real effect and an empty one. Two settings of the mode decide: one
 * for items and zone gates, one for "gho" gates. Both walks are recursive, and the gate walk calls
 * the item walk for each zone that a "gzz" gate names.
 */
#include "game/mechanics/sparkles.h"

#include "game/core/object_names.h"
#include "game/dialogs/dialogs.h"

namespace wh {
namespace {

constexpr char kNoEffect[] = "assets/levels/common/fx/empty";
constexpr char kSparkleEffect[] = "assets/levels/common/fx/sparkle_effect";
constexpr char kSceneEffect[] = "assets/levels/common/fx/ho_effect";

// A gate may also be a plain area or a sprite, whose picture must stay.
void SetEffect(const Object& object, std::string_view effect) {
  if (object.kind() == Kind::kParticles) object.SetPicture(effect);
}

}  // namespace

void Sparkles::DialogCustomUpdate() const {
  const GameMode mode = state().gamemode;
  if (mode == GameMode::kAdvanced || mode == GameMode::kHardcore) return;
  if (mode == GameMode::kCustom) level_.dialogs.UpdateGameMode(GameMode::kCasual);

  const char* effect = state().IsOn(&CustomGameMode::fx) ? kSparkleEffect : kNoEffect;
  const char* ho_effect = state().IsOn(&CustomGameMode::fx_ho) ? kSceneEffect : kNoEffect;
  for (const std::string& room : level_.game.room_names) {
    SetItemEffects(room, effect);
    SetGateEffects(room, effect, ho_effect);
  }

  const std::string& chapter = state().played().common.chapter;
  // The last character of the chapter's name picks the inventory, so a name ending in 2 gives
  // "obj_inventory2_complex_hub". An empty name has no last character to read and is passed over.
  if (!chapter.empty()) SetItemEffects(Name("obj_inventory{}_complex_hub", chapter.back()), effect);
  SetItemEffects("int_complex_inv_impl", effect);
  for (const std::string& overlay : level_.game.dlg_witems_names) SetItemEffects(overlay, effect);
}

void Sparkles::SetItemEffects(std::string_view object, std::string_view effect) const {
  for (const std::string& child : Obj(object).children()) {
    const std::string prefix = GetObjectPrefix(child);
    if (prefix == "gfx" || prefix == "gmg" || prefix == "gzz") SetEffect(Obj(child), effect);
    // Goes down even through a child that has just been set, since highlights may be nested at any
    // depth.
    SetItemEffects(child, effect);
  }
}

// A gate may lie anywhere in its room, such as under the thing that it shows.
void Sparkles::SetGateEffects(const std::string& object, std::string_view effect,
                              std::string_view ho_effect) const {
  for (const std::string& child : Obj(object).children()) {
    const std::string prefix = GetObjectPrefix(child);
    if (prefix == "gho") SetEffect(Obj(child), ho_effect);
    // "gzz_nearstation_garage" leads into "zz_garage".
    if (prefix == "gzz") SetItemEffects("zz_" + GetObjectName(GetObjectName(child)), effect);
    SetGateEffects(child, effect, ho_effect);
  }
}

}  // namespace wh
