/*
 * Keeps the state of the button lock: which buttons are lit, where the sequence stands, whether
 * its picture shows, and which button was wrong. Press and ShowPicture take turns to move it on,
 * and From and ToLayout carry it through a save.
 */
#include "levels/level1/rm_store/storeroom_rules.h"

#include <algorithm>
#include <array>

#include "story/puzzle.h"

namespace wh::level1 {
namespace {

// Indexed by button less one. Each of the five pictures occurs three times, so three passes use up
// all 15 buttons.
constexpr std::array kPictureOnButton{4, 5, 2, 1, 3, 3, 3, 1, 4, 2, 4, 2, 5, 1, 5};

}  // namespace

std::optional<StoreRoomRules> StoreRoomRules::From(const Layout& layout) {
  const Layout* const buttons = layout.Entry(0, 3);
  const Layout* const sequence = layout.Entry(1, 3);
  const Layout* const wrong = layout.Entry(2, 3);
  const auto lit = buttons ? buttons->Numbers(kButtons, 0, 1) : std::nullopt;
  const auto pair = sequence ? sequence->Numbers(2, 0, kPictures + 1) : std::nullopt;
  const auto wrong_button = wrong ? wrong->number() : std::nullopt;
  // Both numbers of the pair were read with the bound 0 to 6, so the tighter limits are checked
  // here: the position from 1 and the picture flag at most 1.
  if (!lit || !pair || (*pair)[0] < 1 || (*pair)[1] > 1 || !wrong_button || *wrong_button < 0 ||
      *wrong_button > kButtons) {
    return std::nullopt;
  }

  StoreRoomRules rules;
  rules.lit_ = *lit;
  rules.position_ = (*pair)[0];
  rules.picture_shown_ = (*pair)[1] != 0;
  rules.wrong_button_ = *wrong_button;
  return rules;
}

StoreRoomRules StoreRoomRules::Solved() {
  StoreRoomRules rules;
  rules.lit_.assign(kButtons, 1);
  rules.position_ = kPictures + 1;
  return rules;
}

// The lit buttons, the position in the sequence with whether its picture shows, and the button
// pressed out of turn.
Layout StoreRoomRules::ToLayout() const {
  return {lit_, Layout{position_, picture_shown_ ? 1 : 0}, wrong_button_};
}

bool StoreRoomRules::IsSolved() const { return std::ranges::count(lit_, 0) == 0; }

bool StoreRoomRules::IsPictureShown(int position) const {
  // At position 3, pictures 1 and 2 show, and picture 3 joins them once it has been revealed.
  return position < position_ || (position == position_ && picture_shown_);
}

void StoreRoomRules::Press(int button) {
  lit_[button - 1] = 1;
  // At position 1, button 4 carries picture 1 and moves on to 2, while button 1 carries picture 4
  // and is recorded as wrong, with the position left as it was.
  if (kPictureOnButton[button - 1] != position_) {
    wrong_button_ = button;
    return;
  }
  ++position_;
  picture_shown_ = false;
}

void StoreRoomRules::ShowPicture() {
  if (IsPassComplete()) position_ = 1;
  picture_shown_ = true;
}

}  // namespace wh::level1
