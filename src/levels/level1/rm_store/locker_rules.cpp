/*
 * Keeps the state of the key puzzle, a joined flag for each broken key and at most one lifted
 * piece, and converts it to and from the saved layout. From rejects any layout that play could not
 * produce, so a loaded state keeps the same rules as a played one.
 */
#include "levels/level1/rm_store/locker_rules.h"

#include <algorithm>
#include <utility>

#include "story/puzzle.h"

namespace wh::level1 {

std::optional<LockerRules> LockerRules::From(const Layout& layout) {
  const Layout* const lifted = layout.Entry(0, 2);
  const Layout* const flags = layout.Entry(1, 2);
  const auto held = lifted ? lifted->Numbers(2, 0, kPieceCount) : std::nullopt;
  const auto on_board = flags ? flags->Numbers(kPieceCount, 0, 1) : std::nullopt;
  if (!held || !on_board) return std::nullopt;

  LockerRules rules;
  for (int piece = 0; piece < kPieceCount; ++piece) {
    const int key = kPieces[piece].key;
    // Flags are stored by key number less one; whole keys, 4 to 6, have none.
    if (key <= kBrokenKeys && (*on_board)[piece] == 0) rules.joined_[key - 1] = 1;
  }
  // Both halves of a key go together, and a whole key never goes.
  for (int piece = 0; piece < kPieceCount; ++piece) {
    // With piece 0 off the board and piece 1 on it, key 1 counts as joined, so piece 1 fails here
    // and the layout is refused.
    if ((*on_board)[piece] != (rules.IsOnBoard(piece) ? 1 : 0)) return std::nullopt;
  }
  if ((*held)[0] == 0 && (*held)[1] == 0) return rules;
  const auto found = std::ranges::find(kPieces, Piece{(*held)[0], static_cast<Side>((*held)[1])});
  const int piece = static_cast<int>(found - kPieces.begin());
  // The end test comes first, so an unknown pair such as {4, 1} never reaches IsOnBoard. A joined
  // half cannot be lifted either.
  if (found == kPieces.end() || !rules.IsOnBoard(piece)) return std::nullopt;
  rules.lifted_ = piece;
  return rules;
}

LockerRules LockerRules::Solved() {
  LockerRules rules;
  rules.joined_.assign(kBrokenKeys, 1);
  return rules;
}

// The lifted piece as {key, side}, {0, 0} for none, and a flag for each piece still on the board.
Layout LockerRules::ToLayout() const {
  std::vector<int> on_board;
  for (int piece = 0; piece < kPieceCount; ++piece) on_board.push_back(IsOnBoard(piece) ? 1 : 0);
  if (!lifted_) return {Layout{0, 0}, on_board};
  const Piece& held = kPieces[*lifted_];
  return {Layout{held.key, static_cast<int>(held.side)}, on_board};
}

bool LockerRules::IsSolved() const { return std::ranges::count(joined_, 0) == 0; }

void LockerRules::Choose(int piece) {
  // Clears the lifted piece up front, which leaves nothing lifted after a put-down or a join.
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
