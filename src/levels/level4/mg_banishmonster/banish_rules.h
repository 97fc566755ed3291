#pragma once

#include <array>
#include <optional>

#include "game/core/saved_state.h"

namespace wh::level4 {

// The battle against the monster, in three stages: a symbol traced in one stroke, a duel of cards
// laid against the monster's hidden ones, and a second symbol. Stages, places, slots and pairs
// count from 1.
class BanishRules {
 public:
  static constexpr int kStages = 3;
  static constexpr int kNeedCards = 3;
  // The saved list has room for five places, of which the duel fills the first three.
  static constexpr int kPlaces = 5;
  static constexpr int kHand = 7;
  static constexpr int kCardsStage = 2;
  // The values of the hand's cards by slot, and of the monster's by table position.
  static constexpr std::array<int, kHand> kPlayerCards{4, 5, 6, 7, 8, 9, 11};
  static constexpr std::array<int, kNeedCards> kMonsterCards{5, 10, 8};
  // A symbol may keep this share of its points dark and still count as traced.
  static constexpr double kDarkShare = 0.075;

  bool start = false;  // the stage's opening has begun
  int stage = 1;       // 4 once the second symbol is traced
  // The hand slot laid on each place, 0 for none.
  std::array<int, kPlaces> cards{};

  // None for a malformed layout.
  static std::optional<BanishRules> From(const Layout& layout);
  // What a skip leaves for the second symbol's win to finish.
  static BanishRules Skipped() { return {.stage = 3}; }
  static BanishRules Solved() { return {.stage = 4}; }
  Layout ToLayout() const;
  bool IsSolved() const { return stage > kStages; }

  // The points of a stage's symbol: none in the duel.
  static int Points(int stage);
  // With `lit` distinct points lit, the symbol counts as traced.
  static bool Traced(int stage, int lit);

  int Laid() const;
  bool IsLaid(int slot) const;
  // The first empty place while fewer than three cards are laid, else 0.
  int NextPlace() const;
  // The card on place `pair` beats the monster's facing it; a tie loses.
  bool WinsPair(int pair) const;
  static int Value(int slot) { return kPlayerCards.at(slot - 1); }
};

}  // namespace wh::level4
