/*
 * Gives the rest of the game one entrance to the extras widgets: each call looks its widget up in
 * the level and passes the work on. What outlasts a call is kept in state(), such as the flower
 * counts and the flag that the achievement tutorial has been shown. ShowAchiev and GotoSideRoom do
 * more than forward, and their steps depend on order.
 */
#include "game/interface/extras/extras_facade.h"

#include <algorithm>
#include <utility>

#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/extras/flower_counter.h"
#include "game/interface/extras/result_window.h"
#include "game/interface/extras/toasts.h"
#include "game/interface/interface.h"
#include "game/interface/inventory/objective_panel.h"
#include "game/interface/screens/chapter_map.h"
#include "game/interface/widgets.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/tutorials.h"

namespace wh {
namespace {

using enum InterfaceWidget;

constexpr char kCollector[] = "collector";
constexpr std::array<std::string_view, 4> kFlowerTutorials{"tutor_14", "tutor_21", "tutor_24",
                                                           "tutor_27"};

}  // namespace

void ExtrasFacade::Init() {
  Bind("GetBonus",
       [this](int num, int count, const std::string& room) { GetBonus(num, count, room); });
}

void ExtrasFacade::SetCurrentGlobalTask(int task_num) const {
  state().global_task_first = task_num;
}

void ExtrasFacade::ShowGlobalTask(Callback trg_after) const {
  if (auto* panel = level_.Find<ObjectivePanel>()) panel->ShowAnim(std::move(trg_after));
}

void ExtrasFacade::HideGlobalTask() const {
  if (auto* panel = level_.Find<ObjectivePanel>()) panel->HideAnim();
}

void ExtrasFacade::ShowStarsWindow() const {
  if (auto* window = level_.Find<ResultWindow>()) window->ShowAnim();
}

// The toast is announced before the tutorial is offered, since the tutorial needs a toast that is
// out or waiting to point at. A collectable has to be in state().collectable before this call, or
// the last one would not complete the collector achievement.
void ExtrasFacade::ShowAchiev(const std::string& achiev_name) const {
  if (auto* toasts = level_.Find<Toasts>()) toasts->Announce(achiev_name);
  if (!achiev_name.starts_with(kCollectableToast)) {
    OfferAchievementTutorial();
  } else if (std::ssize(state().collectable) == kCollectableCount &&
             state().achiev[kCollector].count == 0) {
    level_.achievements.CompleteAchiev(kCollector);
  }
}

int ExtrasFacade::AchievementTutorial() const { return level_.chapter().achievement_tutorial; }

// A flower tutorial that is up hands over to this one by itself.
void ExtrasFacade::OfferAchievementTutorial() const {
  auto* toasts = level_.Find<Toasts>();
  if (!toasts || !state().IsOn(&CustomGameMode::tutorial)) return;
  if (state().lvl1_tutor_skip || state().bonus_tutors_shown.ach) return;
  const int number = AchievementTutorial();
  if (level_.flags.IsEventDone(Name("tutor_{}", number))) return;
  if (std::ranges::count(kFlowerTutorials, level_.tutorials.current) > 0) return;
  // The flag is set only if a toast could be pointed out; otherwise the next achievement tries
  // again.
  if (toasts->PointOutAchievement(number)) state().bonus_tutors_shown.ach = true;
}

void ExtrasFacade::PopupAchievementShow(std::vector<PopupEntry> entries) const {
  if (auto* popup = level_.Find<AchievementPopup>()) popup->Request(std::move(entries));
}

void ExtrasFacade::PopupAchievementHide() const {
  if (auto* popup = level_.Find<AchievementPopup>()) popup->Hide();
}

void ExtrasFacade::GetBonus(int num, int count, const std::string& room) const {
  auto* counter = level_.Find<FlowerCounter>();
  // The map hears only of a flower that the counter accepted, so a second click on a picked one
  // adds nothing to the room's record.
  if (!counter || !counter->GetBonus(num, count) || room.empty()) return;
  if (auto* map = level_.Find<ChapterMap>()) map->AddRoomCollectible(room);
}

void ExtrasFacade::ShowBonus() const {
  if (auto* counter = level_.Find<FlowerCounter>()) counter->ShowBonus();
}

void ExtrasFacade::HideBonus() const {
  if (auto* counter = level_.Find<FlowerCounter>()) counter->HideBonus();
}

void ExtrasFacade::SpendBonus(int count) const {
  // Holding 40 and spending 35 leaves 5; a request for 6 then changes nothing. bonus_count_total
  // is left alone, so spending does not set back the flower achievements or the portals, which go
  // by that total.
  if (count > state().bonus_count) return;
  state().bonus_count -= count;
  state().bonus_count_counter = state().bonus_count;
}

void ExtrasFacade::RemoveFlowersTotal() const {
  for (int num = 1; num <= kFlowerCount; ++num) {
    // Flower numbers start at 1 and the array at 0: flower 7 is bonus[6]. A flower that this level
    // lacks is passed over.
    if (state().bonus[num - 1]) Obj("spr_bonus_{}", num).IfPresent().Delete();
  }
}

// Callers check rooms.change_inprogress() first, because input is taken away here before the move
// is asked for, and a refused move would leave the widgets without it. The flower panel is not in
// the list; FlowerCounter::GotoSecretroom turns that one off itself.
void ExtrasFacade::GotoSideRoom(const std::string& room) const {
  for (const auto kind : {kAchiev, kInventory, kBtnHint, kBtnGuide, kBtnMap, kBtnMenu}) {
    level_.widgets.WidgetSetInput(kind, false);
  }
  Obj("int_inventory_impl").IfPresent().SetInput(false);
  if (!level_.interface.GetCurrentComplexInv().empty()) level_.interface.ComplexInvHide();
  if (level_.zones.IsInSubRoom()) level_.zones.CloseSubRoom();
  level_.rooms.GotoRoom(room, true);
  if (auto* map = level_.Find<ChapterMap>()) map->Close();
}

}  // namespace wh
