#include "game/interface/inventory/complex_close_up.h"

#include <utility>

#include "game/core/hooks.h"
#include "game/interface/focus_fade.h"
#include "game/interface/interface.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/input_lock.h"

namespace wh {
namespace {

constexpr double kFadeTime = 0.5;
constexpr double kHoverTime = 0.5;

}  // namespace

void ComplexCloseUp::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  root().SetEnabled(false);
  Obj(kCloseButton).SetPos(kButtonPos);
  Bind("Hide", [this] { Hide(); });
  Bind("CloseClick", [this] {
    Hide();
    level_.audio.PlayCommon("aud_menu_clk");
  });
  Bind("Hover", [this](const std::string& control, const std::string& cursor) {
    level_.cursors.Set(level_.cursors.Named(cursor));
    FadeFocus(Obj("spr_int_complex_inv_impl_{}_focus", control), !cursor.empty(), kHoverTime);
  });
}

void ComplexCloseUp::Show(const std::string& inv_obj) {
  if (state_ != State::kHidden) return;
  state_ = State::kShowing;
  // The item's name goes with the press that opens it, even when the pointer leaves it held down.
  level_.interface.PopupHide();
  // What was said about the view behind does not stand over the item.
  level_.interface.BBTHideRemark();
  current_ = inv_obj;
  root().SetEnabled(true).SetInput(false);
  home_ = Obj(current_).parent();
  Obj(current_).SetPos({}).AttachTo(impl().name());
  Fade(0, 1, [this] {
    state_ = State::kShown;
    root().SetInput(true);
  });
}

void ComplexCloseUp::Hide() {
  if (state_ != State::kShown || is_in_close_hook_) return;
  root().SetInput(false);
  level_.interface.PopupHide();
  // A remark made over the item goes with it; the closing hook's own come after this.
  level_.interface.BBTHideRemark();
  Fade(1, 0, [this] {
    state_ = State::kHidden;
    root().SetEnabled(false);
    // Back where the sparkle setting can find it.
    home_.empty() ? Obj(current_).Detach() : Obj(current_).AttachTo(home_);
  });
  is_in_close_hook_ = true;
  if (auto* inventory = level_.Find<InventoryHooks>()) inventory->CloseUpClosing(current_);
  is_in_close_hook_ = false;
  state_ = State::kHiding;
}

void ComplexCloseUp::Fade(double from, double to, Callback done) {
  level_.lock.Lock();
  root().SetAlpha(from).FadeTo(to, kFadeTime, kLinear, [this, done = std::move(done)] {
    level_.lock.Unlock();
    done();
  });
}

}  // namespace wh
