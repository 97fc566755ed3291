#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "story/puzzle.h"

namespace wh::level2 {

// Eight sliders of five stops each tune the garage's radio. A beat checks one slider after
// another; a slider found on its stop turns green and stays there.
class GarageRadioRules {
 public:
  static constexpr int kSliders = 8;
  static constexpr int kStops = 5;
  // The colour of a check: green on the stop, then yellow, ginger and red further away.
  enum Colour { kGreen = 1, kYellow, kGinger, kRed };

  static std::optional<GarageRadioRules> From(const Layout& layout) {
    const Layout* stop_list = layout.Entry(0, 2);
    const Layout* mark_list = layout.Entry(1, 2);
    if (!stop_list || !mark_list) return std::nullopt;
    const auto stops = stop_list->Numbers(kSliders, 1, kStops);
    const auto marks = mark_list->Numbers(kSliders, 0, 1);
    if (!stops || !marks) return std::nullopt;
    GarageRadioRules rules;
    std::ranges::copy(*stops, rules.stops_.begin());
    std::ranges::copy(*marks, rules.marks_.begin());
    // A green slider stands on its stop.
    for (int slider = 1; slider <= kSliders; ++slider) {
      if (rules.IsGreen(slider) && rules.Colour(slider) != kGreen) return std::nullopt;
    }
    return rules;
  }
  static GarageRadioRules Solved() {
    GarageRadioRules rules;
    rules.stops_ = kTargets;
    rules.marks_.fill(1);
    return rules;
  }
  // The stops, then the green marks.
  Layout ToLayout() const {
    return {std::vector<int>(stops_.begin(), stops_.end()),
            std::vector<int>(marks_.begin(), marks_.end())};
  }

  bool operator==(const GarageRadioRules&) const = default;

  // Sliders and stops count from 1; stop 1 is the top.
  int stop(int slider) const { return stops_.at(slider - 1); }
  int target(int slider) const { return kTargets.at(slider - 1); }
  bool IsGreen(int slider) const { return marks_.at(slider - 1) == 1; }
  bool IsSolved() const { return std::ranges::count(marks_, 1) == kSliders; }
  int Colour(int slider) const {
    return std::min(std::abs(stop(slider) - target(slider)) + 1, static_cast<int>(kRed));
  }

  // A green slider does not move.
  void Set(int slider, int stop) {
    if (!IsGreen(slider)) stops_.at(slider - 1) = std::clamp(stop, 1, kStops);
  }
  // The beat on one slider: answers its colour, and marks it when it is on its stop.
  int Check(int slider) {
    const int colour = Colour(slider);
    if (colour == kGreen) marks_.at(slider - 1) = 1;
    return colour;
  }

 private:
  static constexpr std::array<int, kSliders> kTargets = {5, 3, 2, 3, 2, 1, 3, 4};

  std::array<int, kSliders> stops_ = {2, 1, 4, 5, 5, 3, 2, 1};
  std::array<int, kSliders> marks_ = {};
};

}  // namespace wh::level2
