#include "levels/level1/rm_store/storeroom_rules.h"

#include <algorithm>
#include <array>

#include "story/puzzle.h"

namespace wh::level1 {
namespace {

constexpr std::array kPictureOnButton{4, 5, 2, 1, 3, 3, 3, 1, 4, 2, 4, 2, 5, 1, 5};

}  // namespace

std::optional<StoreRoomRules> StoreRoomRules::From(const Layout& layout) {
  const auto lit = CheckedList(layout, "lit", kButtons, 0, 1);
  const auto position = CheckedList(layout, "position", 1, 1, kPictures + 1);
  const auto shown = CheckedList(layout, "shown", 1, 0, 1);
  const auto wrong = CheckedList(layout, "wrong", 1, 0, kButtons);
  if (!lit || !position || !shown || !wrong) return std::nullopt;

  StoreRoomRules rules;
  rules.lit_ = *lit;
  rules.position_ = position->front();
  rules.picture_shown_ = shown->front() != 0;
  rules.wrong_button_ = wrong->front();
  return rules;
}

StoreRoomRules StoreRoomRules::Solved() {
  StoreRoomRules rules;
  rules.lit_.assign(kButtons, 1);
  rules.position_ = kPictures + 1;
  return rules;
}

Layout StoreRoomRules::ToLayout() const {
  return {{"lit", lit_},
          {"position", {position_}},
          {"shown", {picture_shown_}},
          {"wrong", {wrong_button_}}};
}

bool StoreRoomRules::IsSolved() const { return std::ranges::count(lit_, 0) == 0; }

bool StoreRoomRules::IsPictureShown(int position) const {
  return position < position_ || (position == position_ && picture_shown_);
}

void StoreRoomRules::Press(int button) {
  lit_[button - 1] = 1;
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
