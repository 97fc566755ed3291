/*
 * Scales and shifts the level's root as a whole, with the factor kept between 1 and kMostZoom.
 * Magnify and Reset both end in Apply, so factor_ and the root's scale change together.
 */
#include "engine/input/zoom.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/services/screen.h"

namespace wh {
namespace {

constexpr double kMostZoom = 2.5;

}  // namespace

Zoom::Zoom(Engine& engine) : engine_(engine) {}

void Zoom::SetAllowed(bool allowed) {
  allowed_ = allowed;
  if (!allowed) Reset();
}

bool Zoom::allowed() const { return allowed_; }

void Zoom::Reset() {
  if (factor_ != 1) Apply(1, {});
}

void Zoom::Magnify(double factor, Vec2 around) {
  if (!allowed_ || !std::isfinite(factor) || factor <= 0) return;
  const double zoom = std::clamp(factor_ * factor, 1.0, kMostZoom);
  const Vec2 wanted = around - (around - engine_.scene()[kLevelRoot].pos()) * (zoom / factor_);
  const Rect view = engine_.screen().view();
  // Keeps the magnified root covering the view: at zoom 2, with a view from 0 to 1000, x may run
  // from -1000 to 0. At zoom 1 both bounds are 0.
  Apply(zoom, {std::clamp(wanted.x, (1 - zoom) * (view.x + view.w), (1 - zoom) * view.x),
               std::clamp(wanted.y, (1 - zoom) * (view.y + view.h), (1 - zoom) * view.y)});
}

double Zoom::factor() const { return factor_; }

void Zoom::Apply(double factor, Vec2 offset) {
  factor_ = factor;
  engine_.scene()[kLevelRoot].SetScale(factor).SetPos(offset);
}

}  // namespace wh
