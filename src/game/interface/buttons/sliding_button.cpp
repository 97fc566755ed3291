#include "game/interface/buttons/sliding_button.h"

#include <utility>

#include "engine/services/screen.h"

namespace wh {
namespace {

// Inside the 4:3 field on every screen, so that a wide screen does not push them to its edge.
constexpr double kShownX = 956;
// Off the right edge of the screen.
constexpr double kHiddenX = 1140;
constexpr double kMoveAnimTime = 0.6;

}  // namespace

void SlidingButton::Add(double layer) {
  LoadImplementation({.direction = 1, .position = kShownX});
  Mount(layer);
  Bind("LdMouseDown", [this] { MouseDown(); });
}

// At once: a click meant for a button that is still on its way would land beside the close-up and
// close it.
void SlidingButton::Show() {
  impl().StopAnimation(Prop::kX);
  impl().SetX(kShownX);
  root().SetActive(true).SetVisible(true).SetInput(true);
}

void SlidingButton::Hide() {
  root().SetInput(false);
  const double hidden = kHiddenX + engine().screen().margin();
  impl().Animate(Prop::kX, {{0, kLinear, impl().x()}, {kMoveAnimTime, kEaseInOut, hidden}},
                 [this] { root().SetEnabled(false); });
}

}  // namespace wh
