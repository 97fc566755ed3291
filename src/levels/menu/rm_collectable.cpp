/*
 * Shows the collectables that the profile has found and greets the new ones with an effect and a
 * sound. The saved list holds an entry for a find, and a number missing from it counts as not
 * found. Hovering shows a popup, and a glow where the niche is still empty.
 */
#include "levels/menu/rm_collectable.h"

#include <algorithm>

#include "game/core/profile_keeper.h"
#include "game/interface/extras/extras_facade.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh::menu {
namespace {

constexpr double kGlowAlpha = 0.5;
constexpr double kGlowTime = 1.2;

}  // namespace

void CollectablesRoom::Init() {
  SideRoom::Init();
  Bind("AreaEnter", [this](int num, bool inside) { AreaEnter(num, inside); });
}

void CollectablesRoom::PreOpen() {
  SideRoom::PreOpen();
  PlayOnlyAmbience();
  for (int num = 1; num <= kCollectableCount; ++num) {
    const bool found = IsFound(num);
    Obj("anm_collectable_{}", num).SetAlpha(found ? 1 : 0).SetPlaying(found);
    Obj("fx_collectable_{}", num).SetPlaying(false);
  }
  // This follows the loop, which switches every effect off and would otherwise silence the new
  // ones.
  GreetNewFinds();
}

void CollectablesRoom::Open() { level_.achievements.go_acievements = false; }

void CollectablesRoom::PreClose() {
  level_.extras.PopupAchievementHide();
  level_.audio.StopAllEnv();
  SideRoom::PreClose();
}

void CollectablesRoom::Close() {
  level_.achievements.go_acievements = false;
  SideRoom::Close();
}

bool CollectablesRoom::IsFound(int num) const {
  return std::ranges::count(state().collectable, num, &SavedState::Collectable::num) > 0;
}

void CollectablesRoom::GreetNewFinds() const {
  bool any_new = false;
  for (SavedState::Collectable& found : state().collectable) {
    // Reads the flag and clears it in one step. The loop variable is a reference, so the change
    // reaches the saved state and the find is greeted once.
    if (!std::exchange(found.first_appearance, false)) continue;
    Obj("fx_collectable_{}", found.num).SetActive(true).SetPlaying(true);
    any_new = true;
  }
  if (!any_new) return;
  level_.audio.PlayAudio(Channel::kSnd, AudioPath("object_appears"));
  level_.profile.Save();
}

void CollectablesRoom::AreaEnter(int num, bool inside) const {
  level_.cursors.Set(inside ? CURSOR_QUESTION : CURSOR_DEFAULT);
  if (inside) {
    const std::string title = Name("ce_col_{}", num);
    level_.extras.PopupAchievementShow(
        {{.title = title, .description = IsFound(num) ? title + "_text" : ""}});
  } else {
    level_.extras.PopupAchievementHide();
  }
  if (!IsFound(num)) Obj("spr_collectable_{}_glow", num).FadeTo(inside ? kGlowAlpha : 0, kGlowTime);
}

}  // namespace wh::menu
