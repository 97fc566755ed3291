/*
 * Slides the objective card in from the right edge and out again some seconds later. ShowAnim
 * starts a timer that calls HideAnim. Both share one flag, raised before the slide in and lowered
 * after the slide out, which turns away a second ShowAnim and tells ShownRect whether there is a
 * card to measure.
 */
#include "game/interface/inventory/objective_panel.h"

#include <utility>

#include "engine/services/phone_bridge.h"
#include "engine/services/screen.h"
#include "game/interface/text/tutorial_box.h"
#include "game/mechanics/audio.h"

namespace wh {
namespace {

constexpr char kPanel[] = "spr_int_global_task";
constexpr double kLayer = 4;  // over a close-up that is fading out
constexpr double kSlideTime = 0.6;
constexpr double kShownTime = 5;
constexpr double kStartX = 1200;
constexpr double kWideStartX = 1370;
constexpr Vec2 kShownPos{-344, 0};
constexpr int kShownAnalyticsEvent = 18;

}  // namespace

void ObjectivePanel::Add(double /*layer*/) {
  LoadImplementation();
  Mount(kLayer);
}

void ObjectivePanel::CheckScreen() const {
  impl().SetX(engine().screen().is_wide() ? kWideStartX : kStartX);
}

std::optional<Rect> ObjectivePanel::ShownRect() const {
  if (!is_shown_) return {};
  const Object card = Obj("spr_int_global_task_card");
  const Vec2 size = card.DrawnSize();
  // Uses the resting place, not the animated one: parked at x 1200, the panel rests at 1200 - 344
  // = 856, to which the card's own offset is added.
  const Vec2 centre = impl().pos() + kShownPos + card.pos();
  return Rect{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

void ObjectivePanel::ShowAnim(Callback done) {
  if (std::exchange(is_shown_, true)) return;
  if (auto* box = level_.Find<TutorialBox>()) box->StandClearOfObjective(kSlideTime);
  level_.audio.PlayCommon("aud_game_help_appears");
  Obj("txt_int_global_task_text").SetText(Name("str_global_task_{}", state().global_task_first));
  // The five seconds include the slide in, so the panel stands still for about 4.4 of them.
  Obj("tmr_global_task").StartTimer(kShownTime, [this] { HideAnim(); });
  Obj(kPanel).MoveTo(kShownPos, kSlideTime, kEaseOut, std::move(done));
  if (engine().IsPhone()) engine().phone().Analytics(kShownAnalyticsEvent);
}

void ObjectivePanel::HideAnim() {
  if (!is_shown_) return;
  level_.audio.PlayCommon("aud_game_help_dissappears");
  Obj(kPanel).MoveTo({}, kSlideTime, kEaseIn, [this] {
    // Lowered only here, so a ShowAnim during the slide out is ignored.
    is_shown_ = false;
    Obj("obj_int_inventory_btn_global_task").IfPresent().SetInput(true);
  });
}

}  // namespace wh
