#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level3 {

// The lock of the institute's door: ten lamps in two rows of five, wired in pairs behind the
// panel. Lamps 1 to 5 are the first group, 6 to 10 the second; a lamp of each group chosen
// together lights for good when they are wired to each other. The door opens when all five pairs
// are lit.
class DoorLampsRules {
 public:
  static constexpr int kLamps = 10;
  static constexpr int kPairs = 5;
  struct Pair {
    int first = 0;   // of group one
    int second = 0;  // of group two
  };
  static constexpr std::array<Pair, kPairs> kRightPairs = {
      {{1, 8}, {2, 9}, {3, 7}, {4, 10}, {5, 6}}};

  // One flag a pair, 1 when it is lit.
  static std::optional<DoorLampsRules> From(const Layout& layout) {
    const auto flags = layout.Numbers(kPairs, 0, 1);
    if (!flags) return std::nullopt;
    DoorLampsRules rules;
    for (int pair = 1; pair <= kPairs; ++pair) rules.lit_.at(pair - 1) = (*flags)[pair - 1] == 1;
    return rules;
  }
  static DoorLampsRules Solved() {
    DoorLampsRules rules;
    rules.lit_.fill(true);
    return rules;
  }
  Layout ToLayout() const {
    std::vector<int> flags;
    for (bool lit : lit_) flags.push_back(lit ? 1 : 0);
    return flags;
  }

  bool operator==(const DoorLampsRules&) const = default;

  // Group 1 or 2: the second is lamps 6 to 10.
  static int GroupOf(int lamp) { return lamp > 5 ? 2 : 1; }
  // The pair index of a group-one lamp and a group-two lamp, from 1, or 0 when they are not wired
  // together (or either is missing).
  static int CheckPair(int first, int second) {
    for (int pair = 1; pair <= kPairs; ++pair) {
      const Pair& right = kRightPairs.at(pair - 1);
      if (right.first == first && right.second == second) return pair;
    }
    return 0;
  }
  // The pair that the lamp belongs to.
  static int PairOf(int lamp) {
    for (int pair = 1; pair <= kPairs; ++pair) {
      const Pair& right = kRightPairs.at(pair - 1);
      if (right.first == lamp || right.second == lamp) return pair;
    }
    return 0;
  }

  bool IsLit(int pair) const { return lit_.at(pair - 1); }
  bool IsLampLit(int lamp) const { return IsLit(PairOf(lamp)); }
  void Light(int pair) { lit_.at(pair - 1) = true; }
  bool IsSolved() const { return std::ranges::all_of(lit_, std::identity()); }

 private:
  std::array<bool, kPairs> lit_{};
};

}  // namespace wh::level3
