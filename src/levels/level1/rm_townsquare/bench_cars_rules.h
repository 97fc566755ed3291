#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level1 {

// Three toy cars on the four places of a closed track. Places count from 1, and a car bears the
// number of its home.
class BenchCarsRules {
 public:
  static constexpr int kPlaces = 4;
  static constexpr int kNoCar = 0;
  static constexpr std::array kCars{1, 3, 4};

  static BenchCarsRules Solved() {
    BenchCarsRules rules;
    rules.cars_ = {1, kNoCar, 3, 4};
    return rules;
  }

  static std::optional<BenchCarsRules> From(const Layout& layout) {
    const auto cars = layout.Numbers(kPlaces, kNoCar, kPlaces);
    if (!cars || OrderRoundTheTrack(*cars) != OrderRoundTheTrack(Solved().cars_)) return {};
    BenchCarsRules rules;
    rules.cars_ = *cars;
    return rules;
  }
  // The car at each place.
  Layout ToLayout() const { return cars_; }

  int CarAt(int place) const { return cars_[place - 1]; }
  int PlaceOf(int car) const { return std::ranges::find(cars_, car) - cars_.begin() + 1; }
  bool IsHome(int car) const { return PlaceOf(car) == car; }
  bool IsSolved() const { return cars_ == Solved().cars_; }

  // Only the neighbours of the empty place can drive, and a car that is home stays there.
  bool CanDrive(int place) const {
    return (place - PlaceOf(kNoCar)) % 2 != 0 && CarAt(place) != place;
  }
  void Drive(int place) { std::swap(cars_[place - 1], cars_[PlaceOf(kNoCar) - 1]); }

 private:
  // Cars cannot overtake, so a layout in another order could never be solved.
  static std::vector<int> OrderRoundTheTrack(std::vector<int> cars) {
    std::erase(cars, kNoCar);
    std::rotate(cars.begin(), std::ranges::min_element(cars), cars.end());
    return cars;
  }

  std::vector<int> cars_{3, 4, kNoCar, 1};
};

}  // namespace wh::level1
