#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <type_traits>

namespace wh {

template <typename T>
concept Number = std::is_arithmetic_v<T>;

// A point or a size in field units; y grows downwards.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Number auto at_x, Number auto at_y) : x(at_x), y(at_y) {}

  double Length() const { return std::hypot(x, y); }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

// `x` and `y` are the top left corner.
struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  static constexpr Rect Centred(Vec2 size) { return {-size.x / 2, -size.y / 2, size.x, size.y}; }

  constexpr Vec2 size() const { return {w, h}; }
  constexpr Vec2 centre() const { return {x + w / 2, y + h / 2}; }
  constexpr bool IsEmpty() const { return w <= 0 || h <= 0; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
  }

  friend constexpr bool operator==(Rect, Rect) = default;
};

// Corners in the order top left, top right, bottom left, bottom right.
using Quad = std::array<Vec2, 4>;

// Channels run from 0 to 1.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;

  friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b}; }
  friend constexpr bool operator==(Color, Color) = default;
};

// An affine map from an object's own space into its parent's, or into the field.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;

  // `angle` is in radians, positive counter-clockwise on the screen.
  static Transform From(Vec2 pos, Vec2 scale, double angle);

  constexpr Vec2 Apply(Vec2 p) const { return origin + x_axis * p.x + y_axis * p.y; }
  Quad Apply(Rect rect) const;
  Quad Apply(const Quad& quad) const;
  // None when a scale is zero.
  std::optional<Transform> Inverse() const;

  // First `inner`, then `outer`.
  friend Transform operator*(const Transform& outer, const Transform& inner);
};

Rect BoundsOf(const Quad& quad);
// Empty (zero width or height) when the two do not meet.
Rect Intersection(Rect a, Rect b);

inline constexpr Vec2 kFieldSize{1024, 768};
inline constexpr Vec2 kFieldCentre{512, 384};
// A wide screen shows this much more on either side of the field.
inline constexpr double kWideMargin = 171;

}  // namespace wh
