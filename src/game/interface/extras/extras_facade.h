#pragma once

#include <string>
#include <vector>

#include "game/core/module.h"
#include "game/interface/extras/achievement_popup.h"

namespace wh {

// Drives the toasts, the flower counter, the objective and the replay result. A call on a widget
// that the level lacks does nothing. Scene data has "interface_impl.GetBonus(num, count, room)".
class ExtrasFacade : public Module {
 public:
  explicit ExtrasFacade(Level& level) : Module(level, "interface_impl") {}

  void Init() override;

  // Only stores the objective's number.
  void SetCurrentGlobalTask(int task_num) const;
  void ShowGlobalTask(Callback trg_after = {}) const;
  void HideGlobalTask() const;

  // Opens the result window of a won replay.
  void ShowStarsWindow() const;

  // Announces an achievement that has just been completed, or the collectable "ce_col_<n>".
  void ShowAchiev(const std::string& achiev_name) const;
  // The number of the achievement tutorial of the chapter being played.
  int AchievementTutorial() const;

  void PopupAchievementShow(std::vector<PopupEntry> entries) const;
  void PopupAchievementHide() const;

  // The click on a flower. `room` is the location whose map record counts it, if any.
  void GetBonus(int num, int count, const std::string& room = {}) const;
  void ShowBonus() const;
  void HideBonus() const;
  // Does nothing unless the player holds that many flowers.
  void SpendBonus(int count) const;
  // After a level load: deletes the flowers that are picked.
  void RemoveFlowersTotal() const;

  // Leaves play for the achievements, the collectables or the secret room, without recording the
  // move. The play widgets lose their input, which that room gives back.
  void GotoSideRoom(const std::string& room) const;

 private:
  void OfferAchievementTutorial() const;
};

}  // namespace wh
