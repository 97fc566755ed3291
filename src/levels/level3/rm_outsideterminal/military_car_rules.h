#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "story/puzzle.h"

namespace wh::level3 {

// The lock on the military car's door: pieces cut from a grid of square cells, some of them
// halved along a diagonal, fill the outline of a "1" (7 pieces), then of a "7" (10 pieces). A
// piece snaps onto one of its places; a place that would overlap a placed piece is not free.
class MilitaryCarRules {
 public:
  static constexpr int kStages = 2;
  static constexpr double kCell = 46;
  // A drop snaps to a place strictly closer than this on both axes.
  static constexpr double kReach = 20;
  // Drag and drop points stay within this distance of the zone's middle on both axes.
  static constexpr double kBound = 235;

  // What a piece covers of one cell: all of it, or the half that holds the named corner.
  enum Part { kFull, kUpperLeft, kUpperRight, kLowerRight, kLowerLeft };
  struct CellPart {
    int column = 0;
    int row = 0;
    Part part = kFull;
  };
  struct Piece {
    // Place 1 is home, the rest lie on the board; a place is the middle of the piece's box.
    std::vector<Vec2> places;
    std::vector<int> correct;
    // Added to the pointer while the piece is carried.
    Vec2 offset;
    // The box in cells, and the cells it covers, counted from its upper left cell.
    int columns = 1;
    int rows = 1;
    std::vector<CellPart> parts;
  };
  // Cell i holds the places of piece i that a piece on a place leaves no room for.
  using Row = std::vector<std::vector<int>>;

  static int Pieces(int stage) { return stage == 1 ? 7 : 10; }
  // Stages, pieces and places count from 1.
  static const Piece& PieceOf(int stage, int piece);
  static int Places(int stage, int piece) {
    return static_cast<int>(PieceOf(stage, piece).places.size());
  }
  static Vec2 PlaceOf(int stage, int piece, int place) {
    return PieceOf(stage, piece).places.at(place - 1);
  }
  static bool IsCorrect(int stage, int piece, int place);
  // Home rows block nothing, and no piece blocks itself.
  static const Row& Blocked(int stage, int piece, int place);
  // The cells that a piece on a place covers, on its stage's grid.
  static std::vector<CellPart> CellsAt(int stage, int piece, int place);

  // Two lists, of 7 and 10 places, each within its piece's places, with no two placed pieces
  // overlapping.
  static std::optional<MilitaryCarRules> From(const Layout& layout);
  static MilitaryCarRules Solved();
  Layout ToLayout() const;
  bool operator==(const MilitaryCarRules&) const = default;

  int place(int stage, int piece) const { return places_.at(stage - 1).at(piece - 1); }
  void Put(int stage, int piece, int place) { places_.at(stage - 1).at(piece - 1) = place; }
  // Every piece of the stage goes home; the other stage stays as it is.
  void SendHome(int stage);

  bool IsStageSolved(int stage) const;
  // The stage in play: the second once the first is solved.
  int stage() const { return IsStageSolved(1) ? 2 : 1; }
  bool IsSolved() const { return IsStageSolved(1) && IsStageSolved(2); }

  // No placed piece of the stage blocks the place. The piece's own old place counts until it is
  // dropped, but a piece never blocks itself.
  bool IsFree(int stage, int piece, int place) const;
  // The first free place of the piece, from home on, within reach of the point; -1 when none.
  int DropPlace(int stage, int piece, Vec2 point) const;

  static Vec2 Clamp(Vec2 point);
  // 500 units a second, and never longer than 0.6 s.
  static double FlightTime(Vec2 from, Vec2 to);

 private:
  std::array<std::vector<int>, kStages> places_ = {std::vector<int>(7, 1), std::vector<int>(10, 1)};
};

}  // namespace wh::level3
