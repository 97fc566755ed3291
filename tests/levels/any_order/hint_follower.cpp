#include "levels/any_order/hint_follower.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "game/core/object_names.h"
#include "game/interface/buttons/hint_button.h"
#include "game/interface/buttons/skip_button.h"
#include "game/interface/inventory/complex_close_up.h"
#include "game/mechanics/hint_effects.h"

namespace wh {
namespace {

constexpr double kGlance = 0.25;
constexpr double kWindowTime = 0.4;
constexpr double kCometFlight = 1.05;
// Four minutes: longer than any video, talk or charge.
constexpr int kMostGlances = 960;

constexpr char kEffects[] = "int_effects_impl";
constexpr char kToasts[] = "int_achiev";
// Longer than a toast stays and slides out, held by the pointer or not.
constexpr double kToastTime = 6;
constexpr std::string_view kHintPrefix = "obj_hint_place_";

// What leads back to the scene, the topmost first.
constexpr const char* kWaysOn[] = {
    "dialog_common_button_center",
    "dialog_common_button_right",
    "dialog_togglescreen_button_center",
    "dialog_help_button_center",
    "dialog_custom_button_center",
    "dialog_gamemode_button_center",
    "dialog_gamemode_button_right",
    "dialog_options_button_right",
    "dialog_gdpr_button_accept",
    // Once the story is won, play goes on with the bonus chapter.
    "dialog_playchoice_ext_button_play",
    "dialog_playchoice_std_button_play",
    // The end-of-story promotion.
    "but_dialog_promoqav_button_open",
    "menu_but_play",
    "obj_int_dialog_video_skip",
    "obj_int_tutorial_buttons_left",
    "wnd_int_strategy_guide_image",
    "btn_int_strategy_guide_button_close",
    "obj_int_map_impl_close",
    "int_dialog",
    "obj_int_dialog_hint_close",
    "obj_int_dialog_ho_button",
    "obj_int_dialog_secretroom_button",
    "spr_character_dialog_skip",
    "obj_int_credits_skip",
    "obj_achievements_exit",
    "obj_collectable_exit",
    "obj_secretroom_exit",
};

constexpr const char* kCircledButtons[] = {kZoneCloseButton, ComplexCloseUp::kCloseButton};

}  // namespace

void HintFollower::ComeToRest(const std::function<bool()>& is_over) {
  // One part of an action often starts the next a moment later, so one calm glance is not enough.
  for (int glances = 0, calm = 0; calm < 2 && !is_over(); ++glances) {
    if (glances > kMostGlances) throw PlayFault("the game does not come to rest");
    const bool is_calm = !ClearTheWay() && game_.IsInChapter() && !game_.status().busy &&
                         game_.state().currentprogress != Track::kSecret && !IsHintShowing() &&
                         (game_.CanReach("int_button_hint") || game_.CanReach("int_button_skip"));
    calm = is_calm ? calm + 1 : 0;
    if (calm < 2) game_.Pass(kGlance);
  }
}

bool HintFollower::ClearTheWay() {
  if (game_.CanReach("dialog_addprofile_button_center")) {
    // A phone has its keyboard on the screen.
    if (!game_.ClickIfInReach("wnd_dialog_addprofile_a")) game_.Command("type Ann");
    return game_.ClickIfInReach("dialog_addprofile_button_center");
  }
  if (game_.state().currentprogress == Track::kSecret) {
    const std::string exit = Name("grm_{}_secretroom", GetObjectName(game_.status().room));
    if (game_.ClickIfInReach("dialog_common_button_left") || game_.ClickIfInReach(exit))
      return true;
  }
  return std::ranges::any_of(kWaysOn, [this](auto name) { return game_.ClickIfInReach(name); });
}

bool HintFollower::IsHintShowing() {
  const auto is_circled = [this](auto button) {
    return game_.Obj(Name("{}{}", kHintPrefix, button)).Exists();
  };
  return Landing(false) || Landing(true) || !GlowingItem().empty() ||
         std::ranges::any_of(kCircledButtons, is_circled);
}

void HintFollower::ChooseMode(GameMode mode) {
  for (const std::string& control :
       {Name("obj_int_button_menu"), Name("dialog_options_button_gamemode"),
        Name("dialog_gamemode_{}", ToString(mode)), Name("dialog_gamemode_button_left"),
        Name("dialog_options_button_right")}) {
    if (!game_.ClickIfInReach(control)) return;
    game_.Pass(kWindowTime);
  }
}

void HintFollower::TakeStep() {
  // The custom mode may have no hints either, and its shortest charge would triple a run's time.
  const GameMode mode = game_.state().gamemode;
  if (mode == GameMode::kHardcore || mode == GameMode::kCustom)
    return ChooseMode(GameMode::kAdvanced);
  game_.CanReach("int_button_skip") ? SkipPuzzle() : FollowHint();
}

void HintFollower::SkipPuzzle() {
  while (game_.level().Find<SkipButton>()->charging()) game_.Pass(kGlance);
  game_.ClickIfInReach("int_button_skip");
  game_.Pass(kWindowTime);
  game_.ClickIfInReach("dialog_common_button_left");
}

void HintFollower::FollowHint() {
  while (game_.level().Find<HintButton>()->charging()) game_.Pass(kGlance);
  game_.ClickIfInReach("int_button_hint");
  game_.Pass(kCometFlight);

  if (game_.ClickIfInReach("obj_int_dialog_hint_teleport")) return;
  for (const char* button : kCircledButtons) {
    if (game_.Obj(Name("{}{}", kHintPrefix, button)) && game_.ClickIfInReach(button)) return;
  }
  FollowComets();
}

void HintFollower::FollowComets() {
  const std::optional<Vec2> first = Landing(false);
  const std::optional<Vec2> second = Landing(true);
  if (!first) return;
  WaitForToastsAt(*first);
  if (second) WaitForToastsAt(*second);
  // A phone tests some drops above the finger, as a player soon learns: a drop that the same hint
  // shows again goes a little lower each time.
  const auto drag = [this](Vec2 from, Vec2 to) {
    constexpr double kLowerBy[] = {0, 50, 75, 100};
    const bool again = last_drag_ && last_drag_->first == from && last_drag_->second == to;
    tries_ = again ? (tries_ + 1) % std::size(kLowerBy) : 0;
    last_drag_ = {from, to};
    const double y = to.y + kLowerBy[tries_];
    game_.Command(Name("drag {} {} to {} {}", from.x, from.y, to.x, y));
  };

  if (const std::string item = GlowingItem(); !item.empty()) {
    // Only an item that opens as a close-up cannot be dragged.
    game_.Command(game_.Obj(item).draggable() ? Name("drag {} to {} {}", item, first->x, first->y)
                                              : Name("click {}", item));
  } else if (second && IsDraggableAt(*first)) {
    drag(*first, *second);
  } else if (second && IsDraggableAt(*second)) {
    drag(*second, *first);
  } else {
    game_.ClickAt(*first);
    if (second) game_.ClickAt(*second);
  }
}

std::optional<Vec2> HintFollower::Landing(bool second) {
  for (const std::string& effect : game_.Obj(kEffects).children()) {
    if (!effect.starts_with(kHintPrefix) || effect.ends_with("_double_hint") != second) continue;
    return game_.Obj("fx_hint_place_" + effect.substr(kHintPrefix.size())).AbsolutePos();
  }
  return std::nullopt;
}

std::string HintFollower::GlowingItem() {
  for (const std::string& item : game_.status().inventory) {
    if (game_.Obj("obj_hint_" + item)) return item;
  }
  return {};
}

void HintFollower::WaitForToastsAt(Vec2 point) {
  if (!game_.Obj(game_.engine().pointer().ObjectAt(point)).IsInside(kToasts)) return;
  // The pointer on a toast holds it in view.
  game_.Command("move 512 384");
  game_.Pass(kToastTime);
}

bool HintFollower::IsDraggableAt(Vec2 point) {
  return game_.Obj(game_.engine().pointer().ObjectAt(point)).draggable();
}

}  // namespace wh
