#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "story/puzzle.h"

namespace wh::level2 {

// Ten pictures in the blue fire, five pairs. A press selects a picture, moves the selection to
// another pair, takes it back, or finds the pair with its partner. Each pair keeps a flag for each
// of its two pictures: {0, 0} untouched, one flag the selection, {1, 1} found.
class BonfirePairsRules {
 public:
  static constexpr int kPairs = 5;

  enum class Press { kSelect, kMoveSelection, kDeselect, kMatch, kNone };

  static std::optional<BonfirePairsRules> From(const Layout& layout) {
    BonfirePairsRules rules;
    int half_set = 0;
    for (int pair = 1; pair <= kPairs; ++pair) {
      const Layout* entry = layout.Entry(pair - 1, kPairs);
      const auto flags = entry ? entry->Numbers(2, 0, 1) : std::nullopt;
      if (!flags) return std::nullopt;
      rules.flags_.at(pair - 1) = {(*flags)[0], (*flags)[1]};
      if ((*flags)[0] != (*flags)[1]) ++half_set;
    }
    // At most one picture is selected.
    if (half_set > 1) return std::nullopt;
    return rules;
  }
  static BonfirePairsRules Solved() {
    BonfirePairsRules rules;
    for (auto& flags : rules.flags_) flags = {1, 1};
    return rules;
  }
  Layout ToLayout() const {
    std::vector<Layout> pairs;
    for (const auto& flags : flags_) pairs.push_back(Layout{flags[0], flags[1]});
    return pairs;
  }

  bool operator==(const BonfirePairsRules&) const = default;

  // Pairs count from 1, and their pictures are 1 and 2.
  bool IsFound(int pair) const { return flag(pair, 1) == 1 && flag(pair, 2) == 1; }
  bool IsUntouched(int pair) const { return flag(pair, 1) == 0 && flag(pair, 2) == 0; }
  bool IsSolved() const {
    return std::ranges::all_of(flags_, [](const auto& flags) { return flags[0] + flags[1] == 2; });
  }
  int PairsLeft() const {
    return static_cast<int>(
        std::ranges::count_if(flags_, [](const auto& flags) { return flags[0] + flags[1] < 2; }));
  }
  // The selected picture as {pair, picture}, or {0, 0}.
  std::array<int, 2> Selection() const {
    for (int pair = 1; pair <= kPairs; ++pair) {
      if (flag(pair, 1) != flag(pair, 2)) return {pair, flag(pair, 1) == 1 ? 1 : 2};
    }
    return {0, 0};
  }
  // The first pair that no press has touched, or 0.
  int FirstUntouched() const {
    for (int pair = 1; pair <= kPairs; ++pair) {
      if (IsUntouched(pair)) return pair;
    }
    return 0;
  }

  // What a press on a picture does. A found pair is out of play.
  Press Choose(int pair, int picture) {
    if (pair < 1 || pair > kPairs || picture < 1 || picture > 2 || IsFound(pair)) {
      return Press::kNone;
    }
    const auto [chosen, chosen_picture] = Selection();
    if (chosen == 0) {
      Set(pair, picture, 1);
      return Press::kSelect;
    }
    if (chosen != pair) {
      Set(chosen, chosen_picture, 0);
      Set(pair, picture, 1);
      return Press::kMoveSelection;
    }
    if (chosen_picture == picture) {
      Set(pair, picture, 0);
      return Press::kDeselect;
    }
    Set(pair, picture, 1);
    return Press::kMatch;
  }

 private:
  int flag(int pair, int picture) const { return flags_.at(pair - 1).at(picture - 1); }
  void Set(int pair, int picture, int value) { flags_.at(pair - 1).at(picture - 1) = value; }

  std::array<std::array<int, 2>, kPairs> flags_ = {};
};

}  // namespace wh::level2
