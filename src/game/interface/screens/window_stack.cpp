/*
 * Keeps modal windows in order and lets the back key close them from the top down. Show and Hide
 * change the stack at once and leave the movement to animations, whose end callbacks look at the
 * stack again before giving input. A window that has left the stack therefore stays attached to
 * the hub until it has shrunk away. With no window open, the back key goes on to the chapter's
 * other overlays.
 */
#include "game/interface/screens/window_stack.h"

#include <algorithm>

#include "game/core/hooks.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/dialogs/dialog.h"
#include "game/dialogs/dialogs.h"
#include "game/interface/inventory/complex_close_up.h"
#include "game/interface/messages.h"
#include "game/interface/screens/chapter_map.h"
#include "game/interface/screens/strategy_guide.h"
#include "game/interface/text/tutorial_box.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/hint_effects.h"

namespace wh {
namespace {

constexpr char kHub[] = "int_window_hub";
constexpr char kBackdrop[] = "spr_int_window_blackback";
constexpr double kShowAnimTime = 0.3;
constexpr double kBackdropAlpha = 0.75;
constexpr Color kBright{1, 1, 1};
constexpr Color kShaded{0.5, 0.5, 0.5};

Keys Between(auto from, auto to) { return {{0, kLinear, from}, {kShowAnimTime, kLinear, to}}; }

}  // namespace

void WindowStack::Add(double layer) {
  LoadImplementation();
  Mount(layer);
}

void WindowStack::Show(const std::string& window, Vec2 pos_beg, Vec2 pos_end) {
  if (std::ranges::count(stack_, window, &Entry::window) > 0) return;
  if (stack_.empty()) {
    FadeBackdrop(true);
  } else {
    Shade(stack_.back().window, true);
  }
  // Pushed before the animations start, because their end callback looks for the window on top. If
  // A is shown and B follows within 0.3 seconds, A's callback finds B there and leaves A without
  // input.
  stack_.push_back({window, pos_beg});

  // It may still be on its way out, shaded and under other windows.
  Obj(window)
      .Detach()
      .AttachTo(kHub)
      .SetInput(false)
      .StopAnimation(Prop::kColor)
      .SetColor(kBright)
      .Animate(Prop::kPos, Between(pos_beg, pos_end), [this, window] { GiveInputIfOnTop(window); })
      .Animate(Prop::kScale, Between(Vec2{0, 0}, Vec2{1, 1}))
      .Animate(Prop::kAlpha,
               {{0, kEaseOut, 0}, {kShowAnimTime / 2, kEaseOut, 0}, {kShowAnimTime, kEaseOut, 1}});
}

void WindowStack::Hide(const std::string& window) {
  const auto entry = std::ranges::find(stack_, window, &Entry::window);
  if (entry == stack_.end()) return;
  // Both values are taken before the erase, which invalidates the iterator.
  const Vec2 return_point = entry->return_point;
  const bool was_on_top = entry + 1 == stack_.end();
  stack_.erase(entry);
  if (stack_.empty()) {
    FadeBackdrop(false);
  } else if (was_on_top) {
    Shade(stack_.back().window, false);
  }

  const Object object = Obj(window);
  // The keys start from the present position, scale and alpha, so a window hidden while still
  // growing does not jump. It is transparent after 0.15 seconds, but is detached only when the
  // movement ends.
  object.SetInput(false)
      .Animate(Prop::kPos, Between(object.pos(), return_point), [object] { object.Detach(); })
      .Animate(Prop::kScale, Between(object.scale(), Vec2{0, 0}))
      .Animate(Prop::kAlpha, {{0, kEaseIn, object.alpha()}, {kShowAnimTime / 2, kEaseIn, 0}});
}

bool WindowStack::IsAnimating() const {
  // Goes through the hub's children rather than the stack, so that windows still shrinking count
  // too. Shading does not count, as only the position is asked about.
  return std::ranges::any_of(Obj(kHub).children(), [this](const std::string& window) {
    return Obj(window).IsAnimating(Prop::kPos);
  });
}

void WindowStack::FadeBackdrop(bool on) const {
  const Object backdrop = Obj(kBackdrop);
  // Enabled for a fade-out as well, so that the backdrop stays visible until the fade ends and
  // then goes off.
  backdrop.SetEnabled(true).FadeTo(on ? kBackdropAlpha : 0, kShowAnimTime, kLinear,
                                   [backdrop, on] { backdrop.SetEnabled(on); });
}

void WindowStack::Shade(const std::string& window, bool covered) const {
  const Object object = Obj(window);
  // Input goes off in both directions. An uncovered window gets it back when the colour change
  // ends, while a covered one fails the check for the top.
  object.SetInput(false).Animate(Prop::kColor, Between(object.color(), covered ? kShaded : kBright),
                                 [this, window] { GiveInputIfOnTop(window); });
}

void WindowStack::GiveInputIfOnTop(const std::string& window) const {
  if (!stack_.empty() && stack_.back().window == window) Obj(window).SetInput(true);
}

bool WindowStack::GetIntShown() {
  // The other overlays are tried only when the game has room names; otherwise an empty stack gives
  // false.
  if (stack_.empty()) return !level_.game.room_names.empty() && CloseChapterOverlay();
  CloseTopWindow();
  return true;
}

void WindowStack::CloseTopWindow() {
  // A copy, because Hide erases the entry that holds the name.
  const std::string window = stack_.back().window;
  // A window that belongs to a dialog is closed through that dialog; any other is hidden directly.
  if (Dialog* dialog = level_.dialogs.Find(GetObjectPostfix(window))) {
    dialog->Close();
  } else {
    Hide(window);
  }
  // While windows remain below, the level's pause is left as it is.
  if (stack_.empty()) level_.scene.SetLevelPaused(false);
}

bool WindowStack::CloseChapterOverlay() {
  // The order of these checks is the priority, and each press deals with the first match only.
  if (auto* close_up = level_.Find<ComplexCloseUp>(); close_up && close_up->IsOnScreen()) {
    close_up->Hide();
    return true;
  }
  if (auto* guide = level_.Find<StrategyGuide>(); guide && guide->isActive()) {
    guide->Hide();
    return true;
  }
  auto* map = level_.Find<ChapterMap>();
  if ((map && map->is_in_map()) || level_.achievements.go_acievements) {
    // A side room with hooks is left through its own Exit, even when the map is open; the map
    // closes only if the current room has none.
    if (auto* room = level_.Find<SideRoomHooks>(level_.rooms.GetCurrent())) {
      room->Exit();
    } else if (map) {
      map->Close();
    }
    return true;
  }
  if (!level_.hint_effects.show_hint.dialog.empty()) {
    Send(Command_DialogHint_Hide{});
    return true;
  }
  const auto* tutorial = level_.Find<TutorialBox>();
  // An active tutorial is not closed here, but the key still counts as handled.
  return tutorial && tutorial->GetTutorialActive();
}

}  // namespace wh
