/*
 * Shows which achievements the profile has earned and greets the new ones. PreOpen draws the whole
 * page from the saved records, then Open starts the effects of those not shown before, marks them
 * and saves. Hovering brings up a popup and, for an unearned medal, an outline. Scene objects,
 * texts and records are all reached through one number counted from 1.
 */
#include "levels/menu/rm_achievements.h"

#include <array>

#include "game/core/profile_keeper.h"
#include "game/interface/extras/extras_facade.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/audio.h"

namespace wh::menu {
namespace {

// The order is the numbering: number 14 is "one_mg_without_skip". Moving a name shifts the scene
// objects it is drawn with and the ranges in kFamilies.
constexpr std::array kNames{"one_ho_without_hint",
                            "three_ho_without_hint",
                            "five_ho_without_hint",
                            "ten_ho_without_hint",
                            "all_ho_without_hint",
                            "three_ho_three_min",
                            "five_ho_three_min",
                            "ten_ho_three_min",
                            "three_item_ho",
                            "five_item_ho",
                            "ten_item_ho",
                            "one_ho_less_one_min",
                            "one_ho_more_ten_min",
                            "one_mg_without_skip",
                            "three_mg_without_skip",
                            "seven_mg_without_skip",
                            "fifteen_mg_without_skip",
                            "all_mg_without_skip",
                            "one_mg_less_one_min",
                            "collect_1_flower",
                            "collect_5_flowers",
                            "collect_15_flowers",
                            "collect_30_flowers",
                            "collect_100_flowers",
                            "collect_200_flowers",
                            "collector"};
constexpr int kCount = kNames.size();

// Ranks of one achievement, lowest first, as numbers from 1 with both ends included. Numbers 12,
// 13, 19 and 26 belong to no family, so Draw leaves their medal objects as the scene has them.
struct Family {
  int first;
  int last;
};
constexpr Family kFamilies[] = {{1, 5}, {6, 8}, {9, 11}, {14, 18}, {20, 25}};

constexpr double kOutlineAlpha = 0.5;
constexpr double kOutlineTime = 1.2;

}  // namespace

void AchievementsRoom::Init() {
  SideRoom::Init();
  Bind("AreaEnter", [this](int num, bool inside) { AreaEnter(num, inside); });
  Bind("StarAreaEnter", [this](int num, bool inside) { StarAreaEnter(num, inside); });
}

void AchievementsRoom::PreOpen() {
  SideRoom::PreOpen();
  in_rm_acievements = true;
  level_.extras.ShowBonus();
  PlayOnlyAmbience();
  Draw();
}

void AchievementsRoom::Open() {
  bool any_new = false;
  for (int num = 1; num <= kCount; ++num) {
    // The completion test comes first, so an unfinished achievement is not marked as shown and can
    // still be greeted once it is earned.
    if (!record(num).IsComplete() || std::exchange(record(num).shown, true)) continue;
    Obj("fx_achievements_{}", num).SetActive(true).SetPlaying(true);
    any_new = true;
  }
  if (!any_new) return;
  level_.audio.PlayAudio(Channel::kSnd, AudioPath("object_appears"));
  // The marks live in the saved state; without this save the same achievements could be greeted
  // again after a restart.
  level_.profile.Save();
}

void AchievementsRoom::PreClose() {
  level_.extras.PopupAchievementHide();
  level_.extras.HideBonus();
  SideRoom::PreClose();
}

void AchievementsRoom::Close() {
  level_.achievements.go_acievements = false;
  // Outside the menu the flag ends with the visit; in the menu it stays up for the room that reads
  // it next.
  if (!level_.is_inmenunow) in_rm_acievements = false;
  SideRoom::Close();
}

// Returns a reference into the saved state, so a change made through it is kept there. A number
// outside 1 to 26 makes at() throw.
Achievement& AchievementsRoom::record(int num) const { return state().achiev[kNames.at(num - 1)]; }

// Everything is set each time, since the last visit may have been another profile's.
void AchievementsRoom::Draw() const {
  for (const auto [first, last] : kFamilies) {
    // Walks down from the highest rank to the first complete one. With 20 to 22 complete in the
    // family 20 to 25, it stops at 22. With none complete it stops at the lowest rank, whose medal
    // then shows unearned.
    int shown = last;
    while (shown > first && !record(shown).IsComplete()) --shown;
    for (int num = first; num <= last; ++num) {
      Obj("obj_achievements_{}", num).SetAlpha(num == shown ? 1 : 0).SetInput(num == shown);
    }
  }
  for (int num = 1; num <= kCount; ++num) {
    const double alpha = record(num).IsComplete() ? 1 : 0;
    Obj("spr_achievements_{}", num).SetAlpha(alpha);
    Obj("spr_achievements_star_{}_full", num).SetAlpha(alpha);
    // The fade is stopped before the alpha is set, or an outline still fading from the last hover
    // could come back.
    Obj("spr_achievements_{}_out", num).StopAnimation(Prop::kAlpha).SetAlpha(0);
    Obj("fx_achievements_{}", num).SetPlaying(false);
  }
}

void AchievementsRoom::AreaEnter(int num, bool inside) const {
  StarAreaEnter(num, inside);
  if (record(num).IsComplete()) return;
  Obj("spr_achievements_{}_out", num).FadeTo(inside ? kOutlineAlpha : 0, kOutlineTime);
}

void AchievementsRoom::StarAreaEnter(int num, bool inside) const {
  if (!inside) return level_.extras.PopupAchievementHide();
  // The name gives both text keys: "collector" leads to "ce_ach_collector" and
  // "ce_ach_collector_text".
  const std::string title = Name("ce_ach_{}", kNames.at(num - 1));
  level_.extras.PopupAchievementShow({{.title = title, .description = title + "_text"}});
}

}  // namespace wh::menu
