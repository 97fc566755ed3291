#pragma once

#include <algorithm>
#include <string>

#include "engine/scene/scene.h"

namespace wh {

// The objects of one "dialogslider": the knob that is seen, and the handle that is dragged, which
// the pointer may pull off the track. Each gesture answers the knob's new share of the way, 0 to 1.
class Slider {
 public:
  // `id` is "dialog_<dialog>_<slider>".
  Slider(Scene& scene, const std::string& id)
      : handle_(scene[id + "_scroll_slider"]), knob_(scene["spr_" + id + "_scroll_slider"]) {}

  void Place(double share) const {
    MoveKnob(share * kWidth);
    Drop();
  }
  double Press(Vec2 pointer) const {
    MoveKnob(knob_.x() + pointer.x - knob_.AbsolutePos().x);
    return Drop();
  }
  double Drag() const {
    MoveKnob(handle_.x());
    return share();
  }
  double Drop() const {
    handle_.SetPos(knob_.pos());
    return share();
  }

 private:
  static constexpr double kWidth = 218;

  void MoveKnob(double x) const { knob_.SetX(std::clamp(x, 0.0, kWidth)); }
  double share() const { return knob_.x() / kWidth; }

  Object handle_;
  Object knob_;
};

}  // namespace wh
