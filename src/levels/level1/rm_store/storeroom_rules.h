#pragma once

#include <optional>
#include <vector>

#include "game/core/saved_state.h"

namespace wh::level1 {

// The store room's lock: a strip shows five pictures one after another, three times over, and each
// time a button with the newest picture must be pressed. Buttons and positions count from 1.
class StoreRoomRules {
 public:
  static constexpr int kButtons = 15;
  static constexpr int kPictures = 5;

  static std::optional<StoreRoomRules> From(const Layout& layout);
  static StoreRoomRules Solved();
  Layout ToLayout() const;
  bool IsSolved() const;

  bool IsLit(int button) const { return lit_[button - 1] != 0; }
  bool IsPictureShown(int position) const;
  // The picture that is asked for; one past the last when a pass is complete.
  int position() const { return position_; }
  bool IsPassComplete() const { return position_ > kPictures; }
  bool AwaitsPicture() const { return !picture_shown_; }
  // A button pressed out of turn, after which the board must be reset; 0 for none.
  int wrong_button() const { return wrong_button_; }

  void Press(int button);
  // Shows the picture that is asked for, which begins a new pass after a complete one.
  void ShowPicture();

 private:
  std::vector<int> lit_ = std::vector<int>(kButtons);
  int position_ = 1;
  bool picture_shown_ = false;
  int wrong_button_ = 0;
};

}  // namespace wh::level1
