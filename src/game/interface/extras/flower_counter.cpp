#include "game/interface/extras/flower_counter.h"

#include <cstdlib>
#include <utility>

#include "engine/services/screen.h"
#include "game/core/hooks.h"
#include "game/core/rooms.h"
#include "game/dialogs/dialogs.h"
#include "game/interface/extras/extras_facade.h"
#include "game/interface/widgets.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh {
namespace {

constexpr char kPanel[] = "spr_int_bonus";
constexpr char kHideTimer[] = "tmr_bonus";

constexpr double kWidgetX = 1125;
constexpr double kInWingY = 108;      // on a wide screen, in the wing beside the play
constexpr double kBesidePlayY = 190;  // on a screen without wings, at the play's right edge
constexpr double kHiddenX = 5;
constexpr double kShownX = -165;
constexpr double kPlateX = -23;  // the plate's place on the panel
constexpr double kIconX = -48;   // the flower icon's place on the plate
// A collected flower lands on the panel's icon, never over the digits it is adding to.
constexpr Vec2 kLanding{kShownX + kPlateX + kIconX, 0};

constexpr double kSlideTime = 1;
constexpr double kWaitTime = 2;
constexpr double kFlightTime = 2;
constexpr double kVanishTime = 0.3;
constexpr double kFirstStepTime = 0.3;

constexpr int kColumns = 3;
constexpr double kDigitHeight = 50;
constexpr double kStripHeight = 10 * kDigitHeight;

struct Milestone {
  int total;
  const char* achievement;
};
constexpr Milestone kMilestones[] = {
    {1, "collect_1_flower"},    {5, "collect_5_flowers"},     {15, "collect_15_flowers"},
    {30, "collect_30_flowers"}, {100, "collect_100_flowers"}, {156, "collect_200_flowers"},
};

// Column 1 holds the hundreds.
int DigitOf(int number, int column) {
  for (int i = column; i < kColumns; ++i) number /= 10;
  return number % 10;
}

// The steps of a long roll are quicker, so that it lasts little longer than a short one.
double StepTime(int steps) {
  double total = 0;
  for (int i = 1; i <= steps; ++i) total += kFirstStepTime / i;
  return steps == 0 ? 0 : total / steps;
}

}  // namespace

void FlowerCounter::Add(double layer) {
  LoadImplementation({.direction = 1, .position = kWidgetX});
  Mount(layer);
  Bind("BonusMouseEnter", [this] { BonusMouseEnter(); });
  Bind("BonusMouseLeave", [this] { BonusMouseLeave(); });
  Bind("GotoSecretroom", [this] { GotoSecretroom(); });
}

// Without a wing to stand in, the panel keeps below the captions' strip and below the close
// buttons that a zone's frame and the map have near the top right corner, which a click on it
// would otherwise take for the secret room; it lies right of a close-up's frame and above the
// objective panel.
void FlowerCounter::WideScreenUpdate() {
  impl().SetY(engine().screen().is_wide() ? kInWingY : kBesidePlayY);
}

bool FlowerCounter::GetBonus(int num, int count) {
  if (num < 1 || num > kFlowerCount || state().bonus[num - 1]) return false;
  if (state().currentprogress == Track::kSecret) return false;

  level_.audio.PlayCommon("aud_bonus_stuff_take");
  Fly(Obj("spr_bonus_{}", num), count);
  if (show_bonus_) {
    WaitAnim();
  } else {
    ShowBonus();
  }

  in_flight_ += count;
  state().bonus[num - 1] = true;
  state().bonus_count += count;
  state().bonus_count_total += count;
  state().bonus_count_counter = state().bonus_count;
  AwardAchievements();
  InviteToSecretRoom();
  return true;
}

void FlowerCounter::Fly(const Object& flower, int worth) {
  const Vec2 start = flower.AbsolutePos() - impl().AbsolutePos();
  const Object trail = level_.scene.Create(Kind::kParticles, "fx_" + flower.name());
  trail.AttachTo(impl().name())
      .SetPos(start)
      .SetPicture("assets/interface/resources/fx/ho_get_obj")
      .SetPlaying(true)
      .Animate(Prop::kX, {{0, kEaseInOut, start.x}, {kFlightTime, kEaseInOut, kLanding.x}})
      .Animate(Prop::kY, {{0, kLinear, start.y}, {kFlightTime, kLinear, kLanding.y}});

  flower.SetInput(false).AttachTo(impl().name()).SetLayer(1).SetPos(start);
  flower.MoveTo(kLanding, kFlightTime, kEaseInOut, [this, flower, trail, worth] {
    flower.ScaleTo(0, kVanishTime, kLinear, [flower] { flower.Delete(); });
    trail.Animate(Prop::kAlpha, {{kVanishTime, kLinear, 1}, {2 * kVanishTime, kLinear, 0}},
                  [trail] { trail.Delete(); });
    in_flight_ -= worth;
    CountTotal();
  });
}

// A flower may be worth several, so the toast waits until the counter has rolled to the total
// that it names; the achievement itself is won at once.
void FlowerCounter::AwardAchievements() {
  for (const auto& [total, achievement] : kMilestones) {
    Achievement& record = state().achiev[achievement];
    if (state().bonus_count_total < total || record.count != 0) continue;
    if (++record.count == record.target) due_toasts_.push_back({total, achievement});
  }
  ShowDueToasts(false);
}

void FlowerCounter::ShowDueToasts(bool all) {
  std::erase_if(due_toasts_, [this, all](const DueToast& toast) {
    if (!all && toast.total > displayed_) return false;
    level_.achievements.QueueToast(toast.achievement);
    return true;
  });
}

// One invitation for each pick-up, the dearest portal first.
void FlowerCounter::InviteToSecretRoom() const {
  for (size_t portal = kPortalCosts.size(); portal-- > 0;) {
    if (state().bonus_count_total < kPortalCosts[portal]) continue;
    if (std::exchange(state().secretroom.prize_unlocked[portal], true)) continue;
    level_.dialogs.DialogWindowShow("common", "dlg_open_bonusroom");
    return;
  }
}

void FlowerCounter::SetBonus() {
  is_rolling_ = false;
  displayed_ = state().bonus_count_current = state().bonus_count - in_flight_;
  for (int column = 1; column <= kColumns; ++column) {
    const double y = -kDigitHeight * DigitOf(displayed_, column);
    Obj("{}_count_{}", kPanel, column).StopAnimations().SetY(y);
    Obj("{}_count_{}_1", kPanel, column).StopAnimations().SetY(y - kStripHeight);
  }
  ShowDueToasts(false);
}

// A roll that is running takes the new goal and pace from its next step on.
void FlowerCounter::CountTotal() {
  Obj(kPanel).StopAnimation(Prop::kX);
  Obj(kHideTimer).Stop();
  state().bonus_count_current = state().bonus_count - in_flight_;
  step_time_ = StepTime(std::abs(state().bonus_count_current - displayed_));
  if (!is_rolling_) Roll();
}

void FlowerCounter::Roll() {
  const int goal = state().bonus_count_current;
  is_rolling_ = displayed_ != goal;
  ShowDueToasts(!is_rolling_ && in_flight_ == 0);
  if (!is_rolling_) {
    if (!is_mouse_over_) WaitAnim();
    return;
  }
  const int direction = goal > displayed_ ? 1 : -1;
  for (int column = 1; column < kColumns; ++column) {
    const bool carries = DigitOf(displayed_, column) != DigitOf(displayed_ + direction, column);
    if (carries) StepColumn(column, direction, {});
  }
  StepColumn(kColumns, direction, [this] { Roll(); });
  displayed_ += direction;
}

// The second strip lies on the side that the roll comes from, so that 9 and 0 are neighbours.
void FlowerCounter::StepColumn(int column, int direction, Callback done) const {
  level_.audio.PlayCommon("aud_bonus_stuff_take_clock");
  const auto slide = [&](double y) {
    return Keys{{0, kLinear, y}, {step_time_, kLinear, y - direction * kDigitHeight}};
  };
  const double y = -kDigitHeight * DigitOf(displayed_, column);
  Obj("{}_count_{}", kPanel, column).Animate(Prop::kY, slide(y));
  Obj("{}_count_{}_1", kPanel, column)
      .Animate(Prop::kY, slide(y + direction * kStripHeight), std::move(done));
}

void FlowerCounter::ShowBonus() {
  if (std::exchange(show_bonus_, true)) return;
  state().bonus_count_counter = state().bonus_count;
  SetBonus();
  ShowAnim();
}

void FlowerCounter::HideBonus() {
  show_bonus_ = false;
  SlideTo(kHiddenX);
}

void FlowerCounter::ShowAnim() const {
  Obj(kHideTimer).Stop();
  SlideTo(kShownX);
}

void FlowerCounter::SlideTo(double x) const {
  const Object panel = Obj(kPanel);
  panel.Animate(Prop::kX, {{0, kEaseOut, panel.x()}, {kSlideTime, kEaseOut, x}});
}

void FlowerCounter::WaitAnim() {
  if (level_.achievements.go_acievements) return;
  Obj(kHideTimer).StartTimer(kWaitTime, [this] { HideBonus(); });
}

void FlowerCounter::BonusMouseEnter(bool from_tutor) {
  if (level_.is_inmenunow) return;
  if (!from_tutor) level_.cursors.Set(CURSOR_HAND);
  is_mouse_over_ = true;
  ShowAnim();
}

void FlowerCounter::BonusMouseLeave() {
  if (level_.is_inmenunow) return;
  level_.cursors.Set(CURSOR_DEFAULT);
  is_mouse_over_ = false;
  WaitAnim();
}

void FlowerCounter::GotoSecretroom() {
  if (level_.is_inmenunow || level_.rooms.change_inprogress()) return;
  level_.widgets.WidgetSetInput(InterfaceWidget::kBonus, false);
  if (auto* room = level_.Find<SecretRoomHooks>()) room->cur_progress = state().currentprogress;
  level_.extras.GotoSideRoom("rm_secretroom");
}

}  // namespace wh
