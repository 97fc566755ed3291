#pragma once

#include <string>

#include "game/interface/widget.h"

namespace wh {

// The window in which a complex item opens. The item's close-up "inv_complex_<item>" is centred on
// its own origin, and about 600 by 450.
class ComplexCloseUp : public Widget {
 public:
  static constexpr char kCloseButton[] = "btn_int_complex_inv_impl_close";
  static constexpr Vec2 kButtonPos{340, -195};

  explicit ComplexCloseUp(Level& level) : Widget(level, "int_complex_inv") {}

  void Add(double layer) override;

  // Both are ignored during a fade. Hide tells the chapter's InventoryHooks, while the close-up
  // still counts as open.
  void Show(const std::string& inv_obj);
  void Hide();

  // Fully shown: not during a fade.
  bool IsOnScreen() const { return state_ == State::kShown; }
  // The close-up shown last, also when it has gone.
  const std::string& GetCurrentName() const { return current_; }

 private:
  enum class State { kHidden, kShowing, kShown, kHiding };

  void Fade(double from, double to, Callback done);

  State state_ = State::kHidden;
  bool is_in_close_hook_ = false;
  std::string current_;
  std::string home_;  // its parent while it is closed, if any
};

}  // namespace wh
