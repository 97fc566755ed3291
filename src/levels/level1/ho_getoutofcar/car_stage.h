#pragma once

#include <algorithm>
#include <string>

#include "game/mechanics/ho_scene.h"
#include "story/steps.h"

namespace wh::level1 {

// What the stages of the car scene share.
class CarStage {
 public:
  CarStage(HoScene& scene, Cmn& cmn) : scene_(scene), cmn_(cmn) {}

 protected:
  // The top layer, for what is selected or moving.
  static constexpr char kFly[] = "obj_getoutofcar_fly";

  // What the hint points at, and what flies to the panel.
  static std::string TaskObject(std::string_view thing) {
    return Name("obj_getoutofcar_{}", thing);
  }
  static double FlightTime(Vec2 from, Vec2 to) {
    constexpr double kSecondsPerUnit = 0.002;
    constexpr double kLongestFlight = 0.5;
    return std::min((to - from).Length() * kSecondsPerUnit, kLongestFlight);
  }

  HoScene& scene_;
  Cmn& cmn_;
};

}  // namespace wh::level1
