#include "game/interface/buttons/sliding_button.h"

#include <utility>

#include "engine/services/screen.h"

namespace wh {
namespace {

constexpr double kShownX = 956;
constexpr double kHiddenX = 1140;
constexpr double kMoveAnimTime = 0.6;

}  // namespace

void SlidingButton::Add(double layer) {
  LoadImplementation({.direction = 1, .position = kShownX});
  Mount(layer);
  Bind("LdMouseDown", [this] { MouseDown(); });
}

void SlidingButton::Show() {
  root().SetActive(true).SetVisible(true);
  Slide(kHiddenX, kShownX, [this] { root().SetInput(true); });
}

void SlidingButton::Hide() {
  root().SetInput(false);
  Slide(kShownX, kHiddenX, [this] { root().SetEnabled(false); });
}

void SlidingButton::Slide(double from, double to, Callback done) const {
  const double margin = engine().screen().margin();
  impl().Animate(Prop::kX, {{0, kLinear, from + margin}, {kMoveAnimTime, kEaseInOut, to + margin}},
                 std::move(done));
}

}  // namespace wh
