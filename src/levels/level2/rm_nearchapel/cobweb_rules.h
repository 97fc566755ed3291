#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level2 {

// The web across the way to the swamp: four places in a square, a wheel on each, every wheel with a
// strand that ends in openings on its rim. The spider walks from the web's centre through places 1
// to 4 and out, over every wheel whose openings meet the fixed ways on both sides. Saved as
// {wheels on places 1 to 4, turns of wheels 1 to 4}, as {{3, 1, 4, 2}, {3, 1, 7, 2}}.
class CobwebRules {
 public:
  static constexpr int kPlaces = 4;
  static constexpr int kPoints = 8;

  // What the spider could walk: the ways and the wheels' strands, in the order it meets them.
  struct Path {
    std::vector<int> ways;    // 1 to 4
    std::vector<int> wheels;  // the wheels that the path runs through
    bool complete = false;
  };

  static std::optional<CobwebRules> From(const Layout& layout) {
    const Layout* wheel_list = layout.Entry(0, 2);
    const Layout* turn_list = layout.Entry(1, 2);
    if (!wheel_list || !turn_list) return std::nullopt;
    const auto wheels = wheel_list->Numbers(kPlaces, 1, kPlaces);
    const auto turns = turn_list->Numbers(kPlaces, 0, kPoints - 1);
    if (!wheels || !turns) return std::nullopt;
    CobwebRules rules;
    std::ranges::copy(*wheels, rules.wheels_.begin());
    std::ranges::copy(*turns, rules.turns_.begin());
    // Every wheel stands on one place.
    std::array<int, kPlaces> sorted = rules.wheels_;
    std::ranges::sort(sorted);
    if (sorted != std::array<int, kPlaces>{1, 2, 3, 4}) return std::nullopt;
    return rules;
  }
  static CobwebRules Solved() {
    CobwebRules rules;
    rules.wheels_ = {1, 2, 3, 4};
    rules.turns_ = {0, 0, 0, 0};
    return rules;
  }
  Layout ToLayout() const {
    return {std::vector<int>(wheels_.begin(), wheels_.end()),
            std::vector<int>(turns_.begin(), turns_.end())};
  }
  bool operator==(const CobwebRules&) const = default;

  // Places and wheels count from 1.
  int wheel_on(int place) const { return wheels_.at(place - 1); }
  int place_of(int wheel) const {
    return static_cast<int>(std::ranges::find(wheels_, wheel) - wheels_.begin()) + 1;
  }
  int turn(int wheel) const { return turns_.at(wheel - 1); }

  // The openings of a wheel at its turn, as points of its place: 0 up, then clockwise.
  std::vector<int> Openings(int wheel) const {
    std::vector<int> points;
    for (const int base : kWheelPoints.at(wheel - 1)) {
      if (base >= 0) points.push_back(((base - turn(wheel)) % kPoints + kPoints) % kPoints);
    }
    return points;
  }

  // `held` is a wheel in the player's hand: its strand is not lit, but the path runs through it.
  Path LitPath(int held = 0) const {
    Path path;
    path.ways.push_back(1);
    for (int place = 1; place <= kPlaces; ++place) {
      const int wheel = wheel_on(place);
      const std::vector<int> openings = Openings(wheel);
      const auto opens_at = [&](int point) { return std::ranges::count(openings, point) > 0; };
      if (!opens_at(kEnters.at(place - 1))) break;
      if (wheel != held) path.wheels.push_back(wheel);
      if (!opens_at(kLeaves.at(place - 1))) break;
      if (place == kPlaces) {
        path.complete = true;
        break;
      }
      path.ways.push_back(place + 1);
    }
    return path;
  }
  bool IsSolved() const { return LitPath().complete; }

  // A click on a wheel's turn button moves each of its openings one point clockwise.
  void Turn(int wheel) {
    int& turn = turns_.at(wheel - 1);
    turn = (turn + kPoints - 1) % kPoints;
  }
  // Two wheels change places.
  void Exchange(int wheel, int other) {
    std::swap(wheels_.at(place_of(wheel) - 1), wheels_.at(place_of(other) - 1));
  }

 private:
  // The openings of wheels 1 to 4 at turn 0; -1 for none.
  static constexpr std::array<std::array<int, 3>, kPlaces> kWheelPoints = {
      {{2, 5, -1}, {3, 5, 7}, {0, 7, -1}, {1, 4, -1}}};
  // Where the way into place k meets it, and where the way on leaves it.
  static constexpr std::array<int, kPlaces> kEnters = {2, 7, 7, 4};
  static constexpr std::array<int, kPlaces> kLeaves = {5, 3, 0, 1};

  std::array<int, kPlaces> wheels_ = {3, 1, 4, 2};
  std::array<int, kPlaces> turns_ = {3, 1, 7, 2};
};

}  // namespace wh::level2
