#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level4 {

// The box in the station's safe: a large triangle cut into sixteen small ones, with a number at
// each of its fifteen corners. Each row shows three numbers, and asks for the small triangle whose
// corners bear them; a right one goes, and the box opens when all sixteen are gone.
class SafeTrianglesRules {
 public:
  static constexpr int kTriangles = 16;
  static constexpr int kCorners = 15;
  using Three = std::array<int, 3>;

  struct Row {
    Three shown;   // as the row writes them
    Three labels;  // the same corner numbers, in order
    int triangle = 0;
  };

  // The corner numbers, in reading order: one on the top row, then two, three, four and five.
  static constexpr std::array<int, kCorners> kLabels = {7,  12, 3, 9,  1, 14, 5, 11,
                                                        15, 2,  8, 13, 4, 10, 6};
  // The small triangles in reading order, each by its three corners (counted from 0 in the same
  // order as the numbers): on each band of the large triangle they point up and down in turn.
  static constexpr std::array<Three, kTriangles> kShape = {{{0, 1, 2},
                                                            {1, 3, 4},
                                                            {1, 2, 4},
                                                            {2, 4, 5},
                                                            {3, 6, 7},
                                                            {3, 4, 7},
                                                            {4, 7, 8},
                                                            {4, 5, 8},
                                                            {5, 8, 9},
                                                            {6, 10, 11},
                                                            {6, 7, 11},
                                                            {7, 11, 12},
                                                            {7, 8, 12},
                                                            {8, 12, 13},
                                                            {8, 9, 13},
                                                            {9, 13, 14}}};
  static constexpr std::array<Row, kTriangles> kRows = {{
      {{9, 1, 11}, {1, 9, 11}, 6},
      {{5, 13, 11}, {5, 11, 13}, 11},
      {{3, 7, 12}, {3, 7, 12}, 1},
      {{10, 4, 15}, {4, 10, 15}, 14},
      {{15, 2, 14}, {2, 14, 15}, 9},
      {{3, 12, 1}, {1, 3, 12}, 3},
      {{2, 10, 6}, {2, 6, 10}, 16},
      {{1, 15, 14}, {1, 14, 15}, 8},
      {{4, 11, 13}, {4, 11, 13}, 12},
      {{1, 9, 12}, {1, 9, 12}, 2},
      {{2, 10, 15}, {2, 10, 15}, 15},
      {{5, 9, 11}, {5, 9, 11}, 5},
      {{5, 8, 13}, {5, 8, 13}, 10},
      {{3, 14, 1}, {1, 3, 14}, 4},
      {{4, 11, 15}, {4, 11, 15}, 13},
      {{15, 11, 1}, {1, 11, 15}, 7},
  }};

  // Sixteen flags by triangle: 1 while it is still to find, 0 once it is found. Any mix is played.
  static std::optional<SafeTrianglesRules> From(const Layout& layout) {
    const auto flags = layout.Numbers(kTriangles, 0, 1);
    if (!flags) return std::nullopt;
    SafeTrianglesRules rules;
    for (int at = 0; at < kTriangles; ++at) rules.left_.at(at) = (*flags)[at] == 1;
    return rules;
  }
  static SafeTrianglesRules Solved() {
    SafeTrianglesRules rules;
    rules.left_.fill(false);
    return rules;
  }
  Layout ToLayout() const {
    std::vector<int> flags;
    for (const bool left : left_) flags.push_back(left ? 1 : 0);
    return flags;
  }

  bool operator==(const SafeTrianglesRules&) const = default;

  // The corner numbers of a triangle, in order.
  static Three LabelsOf(int triangle) {
    Three labels{};
    for (int corner = 0; corner < 3; ++corner)
      labels.at(corner) = kLabels.at(kShape.at(triangle - 1).at(corner));
    std::ranges::sort(labels);
    return labels;
  }

  // Triangles count from 1.
  bool IsLeft(int triangle) const { return left_.at(triangle - 1); }
  // The first row whose triangle is still to find, counted from 1; 0 when none is.
  int CurrentRow() const {
    for (int row = 1; row <= kTriangles; ++row) {
      if (IsLeft(kRows.at(row - 1).triangle)) return row;
    }
    return 0;
  }
  bool IsSolved() const { return CurrentRow() == 0; }

  // A click on a triangle: the current row's one is found. Answers whether it was.
  bool Pick(int triangle) {
    const int row = CurrentRow();
    if (row == 0 || kRows.at(row - 1).triangle != triangle) return false;
    left_.at(triangle - 1) = false;
    return true;
  }

 private:
  std::array<bool, kTriangles> left_ = {true, true, true, true, true, true, true, true,
                                        true, true, true, true, true, true, true, true};
};

}  // namespace wh::level4
