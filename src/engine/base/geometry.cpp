/*
 * Builds, inverts and chains affine maps and measures the shapes they produce. A map holds its two
 * axes and an origin; a rectangle goes through it as four corners, since a turned one is no longer
 * upright, and BoundsOf gives the upright box around them.
 */
#include "engine/base/geometry.h"

#include <algorithm>

namespace wh {

Transform Transform::From(Vec2 pos, Vec2 scale, double angle) {
  if (angle == 0) return {{scale.x, 0}, {0, scale.y}, pos};
  const double cos = std::cos(angle);
  const double sin = std::sin(angle);
  // With y growing downwards the minus belongs to the x axis: a quarter turn takes (1, 0) to (0,
  // -1), which is up on the screen.
  return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, pos};
}

Quad Transform::Apply(Rect rect) const {
  return {Apply(Vec2{rect.x, rect.y}), Apply(Vec2{rect.x + rect.w, rect.y}),
          Apply(Vec2{rect.x, rect.y + rect.h}), Apply(Vec2{rect.x + rect.w, rect.y + rect.h})};
}

Quad Transform::Apply(const Quad& quad) const {
  return {Apply(quad[0]), Apply(quad[1]), Apply(quad[2]), Apply(quad[3])};
}

std::optional<Transform> Transform::Inverse() const {
  constexpr double kFlat = 1e-12;
  const double area = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  if (std::abs(area) < kFlat) return std::nullopt;
  Transform inverse{{y_axis.y / area, -x_axis.y / area}, {-y_axis.x / area, x_axis.x / area}, {}};
  // The origin is still zero here, so Apply uses the axes alone. For scale 2 and origin (10, 0) it
  // gives (5, 0), negated to (-5, 0).
  inverse.origin = inverse.Apply(origin) * -1;
  return inverse;
}

Transform operator*(const Transform& outer, const Transform& inner) {
  const auto turn = [&](Vec2 axis) { return outer.x_axis * axis.x + outer.y_axis * axis.y; };
  return {turn(inner.x_axis), turn(inner.y_axis), outer.Apply(inner.origin)};
}

Rect BoundsOf(const Quad& quad) {
  const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  return {left, top, right - left, bottom - top};
}

Rect Intersection(Rect a, Rect b) {
  const double left = std::max(a.x, b.x);
  const double top = std::max(a.y, b.y);
  return {left, top, std::max(0.0, std::min(a.x + a.w, b.x + b.w) - left),
          std::max(0.0, std::min(a.y + a.h, b.y + b.h) - top)};
}

}  // namespace wh
