/*
 * Drives the zoom directly and reads its effect from the level root's field transform. A fixed
 * point must map to itself, the factor must stay in its range, and the view must remain filled.
 */
#include "engine/input/zoom.h"

#include "engine/scene/scene.h"
#include "engine/services/screen.h"
#include "support/engine_test.h"

namespace wh {
namespace {

using ZoomTest = EngineTest;

TEST_F(ZoomTest, MagnifiesAroundThePointWithinItsLimits) {
  Zoom& zoom = engine().zoom();
  zoom.SetAllowed(true);
  zoom.Magnify(2, {300, 200});
  zoom.Magnify(2, {300, 200});
  // Two doublings ask for 4, so 2.5 is the upper limit.
  EXPECT_EQ(zoom.factor(), 2.5);
  EXPECT_EQ(Obj(kLevelRoot).ToField().Apply(Vec2{300, 200}), Vec2(300, 200));

  zoom.SetAllowed(false);
  zoom.Magnify(2, {300, 200});
  EXPECT_EQ(Obj(kLevelRoot).ToField().Apply(Vec2{50, 50}), Vec2(50, 50));
}

TEST_F(ZoomTest, NeverShowsWhatLiesBeyondTheScene) {
  const Rect view = engine().screen().view();
  Zoom& zoom = engine().zoom();
  zoom.SetAllowed(true);
  zoom.Magnify(2, {view.x, view.y});
  zoom.Magnify(0.75, {1000, 700});
  EXPECT_EQ(Intersection(BoundsOf(Obj(kLevelRoot).ToField().Apply(view)), view), view);
  // Shrinking to a tenth ends exactly at the view.
  zoom.Magnify(0.1, {1000, 700});
  EXPECT_EQ(BoundsOf(Obj(kLevelRoot).ToField().Apply(view)), view);
}

}  // namespace
}  // namespace wh
