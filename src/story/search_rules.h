#pragma once

#include <array>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh {

// A small search inside a zone: `kThings` things lie about and are found by a click each, in any
// order. The saved layout is one flag a thing, in the things' order: 0 still lying about, 1 found.
template <int kThings>
class SearchRules {
 public:
  static constexpr int kItems = kThings;

  static std::optional<SearchRules> From(const Layout& layout) {
    const auto flags = layout.Numbers(kItems, 0, 1);
    if (!flags) return std::nullopt;
    SearchRules rules;
    for (int at = 0; at < kItems; ++at) rules.found_.at(at) = (*flags)[at] == 1;
    return rules;
  }
  static SearchRules Solved() {
    SearchRules rules;
    rules.found_.fill(true);
    return rules;
  }
  Layout ToLayout() const {
    std::vector<int> flags;
    for (const bool found : found_) flags.push_back(found ? 1 : 0);
    return flags;
  }

  // Things count from 1.
  bool IsFound(int thing) const { return found_.at(thing - 1); }
  // False, and nothing changes, for a number that is no thing or a thing already found.
  bool Find(int thing) {
    if (thing < 1 || thing > kItems || IsFound(thing)) return false;
    found_.at(thing - 1) = true;
    return true;
  }
  // The lowest-numbered thing still lying about, 0 when all are found.
  int FirstHidden() const {
    for (int thing = 1; thing <= kItems; ++thing) {
      if (!IsFound(thing)) return thing;
    }
    return 0;
  }
  bool IsSolved() const { return FirstHidden() == 0; }

 private:
  std::array<bool, kItems> found_{};
};

}  // namespace wh
