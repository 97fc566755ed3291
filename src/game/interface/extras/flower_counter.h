#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/interface/widget.h"

namespace wh {

// The totals of flowers at which the secret room's three portals open.
inline constexpr std::array kPortalCosts{35, 80, 140};

// Takes in the bonus flowers that are picked, and counts them on a panel at the right edge.
class FlowerCounter : public Widget {
 public:
  explicit FlowerCounter(Level& level) : Widget(level, "int_bonus") {}

  void Add(double layer) override;

  // The click on "spr_bonus_<num>", which is worth `count`. Answers whether it was picked: one
  // that is picked already is not, nor any during a replay.
  bool GetBonus(int num, int count);
  // Slides the panel out to stay, and back.
  void ShowBonus();
  void HideBonus();

  // The panel's pointer handlers. They do nothing in the menu level.
  void BonusMouseEnter(bool from_tutor = false);
  void BonusMouseLeave();
  void GotoSecretroom();

 private:
  void WideScreenUpdate() override;
  void Fly(const Object& flower, int worth);
  void AwardAchievements();
  void ShowDueToasts(bool all);
  void InviteToSecretRoom() const;

  void SetBonus();
  void CountTotal();
  void Roll();
  void StepColumn(int column, int direction, Callback done) const;

  void ShowAnim() const;
  void SlideTo(double x) const;
  void WaitAnim();

  struct DueToast {
    int total;
    std::string achievement;
  };
  std::vector<DueToast> due_toasts_;  // won, but the counter has not yet reached their totals

  bool show_bonus_ = false;
  bool is_mouse_over_ = false;
  bool is_rolling_ = false;
  int in_flight_ = 0;  // the worth of the flowers that have not arrived yet
  int displayed_ = 0;  // what the digits show once the running step has ended
  double step_time_ = 0;
};

}  // namespace wh
