#include "levels/level1/rm_store/locker_rules.h"

#include <algorithm>
#include <utility>

#include "story/puzzle.h"

namespace wh::level1 {
namespace {

constexpr int kNoPiece = -1;

}  // namespace

std::optional<LockerRules> LockerRules::From(const Layout& layout) {
  const auto joined = CheckedList(layout, "joined", kBrokenKeys, 0, 1);
  const auto lifted = CheckedList(layout, "lifted", 1, kNoPiece, kPieceCount - 1);
  if (!joined || !lifted) return std::nullopt;

  LockerRules rules;
  rules.joined_ = *joined;
  if (lifted->front() == kNoPiece) return rules;
  if (!rules.IsOnBoard(lifted->front())) return std::nullopt;
  rules.lifted_ = lifted->front();
  return rules;
}

LockerRules LockerRules::Solved() {
  LockerRules rules;
  rules.joined_.assign(kBrokenKeys, 1);
  return rules;
}

Layout LockerRules::ToLayout() const {
  return {{"joined", joined_}, {"lifted", {lifted_.value_or(kNoPiece)}}};
}

bool LockerRules::IsSolved() const { return std::ranges::count(joined_, 0) == 0; }

void LockerRules::Choose(int piece) {
  const std::optional<int> held = std::exchange(lifted_, std::nullopt);
  if (held == piece) return;
  const int key = kPieces[piece].key;
  if (held && kPieces[*held].key == key) {
    joined_[key - 1] = 1;
  } else {
    lifted_ = piece;
  }
}

}  // namespace wh::level1
