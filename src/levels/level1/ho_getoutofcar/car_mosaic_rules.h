#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "game/core/saved_state.h"

namespace wh::level1 {

// The mosaic of the car's door lock. Piece n belongs on place n, the right way up. Both count from
// 1, with 0 for none, and positions are measured from the middle of the field.
class CarMosaicRules {
 public:
  static constexpr int kPieces = 12;
  static constexpr int kTurns = 8;

  // What a drop has done, beside moving the dropped piece.
  struct Landing {
    bool takes_place = false;
    int displaced = 0;
  };

  CarMosaicRules();
  // From the record's `state2`, {the piece on each place, the turns of each piece}, and its
  // `state_pos`, the position {x, y} of each piece. None when either is malformed.
  static std::optional<CarMosaicRules> From(const Layout& state2, const Layout& state_pos);
  Layout State2() const;
  Layout StatePos() const;

  static Vec2 PlacePos(int place);
  Vec2 pos(int piece) const { return positions_[piece - 1]; }
  int turns(int piece) const { return turns_[piece - 1]; }
  int PieceOn(int place) const { return places_[place - 1]; }
  bool IsFixed(int piece) const { return PieceOn(piece) == piece && turns(piece) == 0; }
  // 0 when the mosaic is complete.
  int FirstWrongPlace() const;

  void Turn(int piece) { turns_[piece - 1] = (turns(piece) + 1) % kTurns; }
  // A movable piece that is in the way changes places with the dropped one; a fixed one refuses it.
  Landing Drop(int piece, Vec2 at);

 private:
  std::vector<int> places_;
  std::vector<int> turns_;
  std::array<Vec2, kPieces> positions_;
};

}  // namespace wh::level1
