#pragma once

#include <array>
#include <vector>

#include "engine/base/geometry.h"

namespace wh {

// What a track or a clip can move.
enum class Prop {
  kX,
  kY,
  kPos,  // x, y
  kScaleX,
  kScaleY,
  kScale,  // x, y
  kAngle,
  kAlpha,
  kColor,  // r, g, b
  kFrame,
  kCrop,  // x, y, w, h
};

// A segment is shaped by the ease of the key that ends it.
enum Ease { kLinear = 0, kEaseIn = 1, kEaseOut = 2, kEaseInOut = 3 };

// Maps a segment's elapsed share, 0 to 1, to the share of the way covered.
double Eased(Ease ease, double share);

// One key of a track: {0.5, kEaseOut, 1}, {0.5, kLinear, Vec2{512, 384}}. A number serves for
// every component, so it scales both ways.
struct Key {
  using Value = std::array<double, 4>;

  Key(double at, Ease shape, Number auto v) : time(at), ease(shape) { value.fill(v); }
  Key(double at, Ease shape, Vec2 v) : time(at), ease(shape), value{v.x, v.y} {}
  Key(double at, Ease shape, Color v) : time(at), ease(shape), value{v.r, v.g, v.b} {}
  Key(double at, Ease shape, Rect v) : time(at), ease(shape), value{v.x, v.y, v.w, v.h} {}

  double time;  // seconds in a track, frames in a clip
  Ease ease;
  Value value;
};

// In order of time.
using Keys = std::vector<Key>;

// The first value before the first key, the last after the last. `keys` must not be empty.
Key::Value ValueAt(const Keys& keys, double time);

}  // namespace wh
