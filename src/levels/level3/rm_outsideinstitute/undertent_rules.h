#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level3 {

// The small search in the boxes under the tent: seven things, found in any order, each flying
// onto its silhouette on the panel below.
class UndertentRules {
 public:
  static constexpr int kObjects = 7;

  // Where each thing lies, where its silhouette is, and how it lands there: turned and scaled.
  struct Flight {
    Vec2 from;
    Vec2 to;
    double angle = 0;
    double scale = 1;
  };
  static constexpr std::array<Flight, kObjects> kFlights = {{
      {{185, -21}, {-266, 209}, -0.5, 0.72},
      {{-176, -148}, {-181, 214}, 0, 1},
      {{-36, 106}, {-81, 210}, 0, 1.25},
      {{-160, 102}, {12, 211}, -1.8, 1.3},
      {{51, -24}, {108, 213}, 0, 1.1},
      {{-224, -55}, {192, 211}, -1.05, 0.75},
      {{40, 120}, {272, 212}, -0.1, 1.6},
  }};

  // Seven flags, 1 for a thing found. Any mix of them is played.
  static std::optional<UndertentRules> From(const Layout& layout) {
    const auto flags = layout.Numbers(kObjects, 0, 1);
    if (!flags) return std::nullopt;
    UndertentRules rules;
    for (int object = 1; object <= kObjects; ++object)
      rules.found_.at(object - 1) = (*flags)[object - 1] == 1;
    return rules;
  }
  static UndertentRules Solved() {
    UndertentRules rules;
    rules.found_.fill(true);
    return rules;
  }
  Layout ToLayout() const {
    std::vector<Layout> flags;
    for (const bool found : found_) flags.push_back(found ? 1 : 0);
    return flags;
  }

  bool operator==(const UndertentRules&) const = default;

  static const Flight& FlightOf(int object) { return kFlights.at(object - 1); }
  // Objects count from 1.
  bool IsFound(int object) const { return found_.at(object - 1); }
  bool IsSolved() const { return std::ranges::all_of(found_, std::identity()); }
  // Finds a thing still lying there; anything else is ignored.
  bool Find(int object) {
    if (object < 1 || object > kObjects || IsFound(object)) return false;
    found_.at(object - 1) = true;
    return true;
  }
  // What the hint shows: the lowest thing not found, and the first once all are.
  int FirstToFind() const {
    for (int object = 1; object <= kObjects; ++object) {
      if (!IsFound(object)) return object;
    }
    return 1;
  }

  // 0.003 s a unit of the way, and a second at most.
  static double GetTimeBetweenTwoPoints(Vec2 from, Vec2 to) {
    return std::min(std::hypot(to.x - from.x, to.y - from.y) * 0.003, 1.0);
  }
  static double FlightTime(int object) {
    return GetTimeBetweenTwoPoints(FlightOf(object).from, FlightOf(object).to);
  }

 private:
  std::array<bool, kObjects> found_{};
};

}  // namespace wh::level3
