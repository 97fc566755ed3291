#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/core/saved_state.h"

namespace wh::level1 {

// The bunch of keys: three are broken in two and must be joined, three are whole and pair with
// nothing. A piece is an index into `kPieces`.
class LockerRules {
 public:
  enum Side { kWhole, kRight, kLeft };
  struct Piece {
    int key;
    Side side;

    bool operator==(const Piece&) const = default;
  };
  static constexpr int kPieceCount = 9;
  static constexpr std::array<Piece, kPieceCount> kPieces{{
      {1, kRight},
      {1, kLeft},
      {2, kRight},
      {2, kLeft},
      {3, kRight},
      {3, kLeft},
      {4, kWhole},
      {5, kWhole},
      {6, kWhole},
  }};

  static std::optional<LockerRules> From(const Layout& layout);
  static LockerRules Solved();
  Layout ToLayout() const;
  bool IsSolved() const;

  bool IsOnBoard(int piece) const { return !IsJoined(kPieces[piece].key); }
  std::optional<int> lifted() const { return lifted_; }

  // Joins the piece to its lifted other half, puts it down when it is the lifted one, and else
  // lifts it.
  void Choose(int piece);

 private:
  static constexpr int kBrokenKeys = 3;

  bool IsJoined(int key) const { return key <= kBrokenKeys && joined_[key - 1] != 0; }

  std::vector<int> joined_ = std::vector<int>(kBrokenKeys);
  std::optional<int> lifted_;
};

}  // namespace wh::level1
