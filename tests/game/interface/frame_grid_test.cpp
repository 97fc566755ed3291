/*
 * Checks a frame's size against its content and limits, then the vertices, input area and corner
 * anchor of a frame cut in a live scene.
 */
#include "game/interface/frame_grid.h"

#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace wh {
namespace {

TEST(FrameSizeTest, FollowsTheContentWithinItsBounds) {
  const FrameStyle bounded{.border = {20, 20}, .least = {300, 100}, .greatest = {500, 500}};
  const FrameStyle fixed_width{.border = {20, 20}, .fixed = {500, 0}};
  EXPECT_EQ(GetParamsForGrid({}, {33, 44}), Vec2(33, 44));
  // Content plus border is 220 by 50, which the least size raises to 300 by 100.
  EXPECT_EQ(GetParamsForGrid(bounded, {200, 30}), Vec2(300, 100));
  EXPECT_EQ(GetParamsForGrid(bounded, {600, 150}), Vec2(500, 170));
  // The fixed width wins over 920, while a fixed height of 0 leaves 35 + 20 = 55.
  EXPECT_EQ(GetParamsForGrid(fixed_width, {900, 35}), Vec2(500, 55));
}

using FrameGridTest = EngineTest;

TEST_F(FrameGridTest, CutsAtWholeNumbersAndIsNeverSmallerThanItsPieces) {
  Scene& scene = engine().scene();
  const Object grid = scene.Create(Kind::kNinePart, "grd_box");
  const Object anchor = scene.Create(Kind::kContainer, "pnt_box_rgt_top");

  FrameGridSet(scene, "box", {301, 100}, {.corner = {90, 65}});

  const std::vector<Vec2> vertices = grid.Snapshot()->vertices;
  ASSERT_EQ(vertices.size(), 16u);
  EXPECT_EQ(vertices[0], Vec2(-150, -67));
  // Third column, second row: 150 - 90 = 60 and -67 + 65 = -2.
  EXPECT_EQ(vertices[6], Vec2(60, -2));
  EXPECT_EQ(vertices[15], Vec2(150, 67));
  EXPECT_EQ(grid.input_rect(), (Rect{-150.5, -67, 301, 134}));
  EXPECT_EQ(anchor.pos(), Vec2(150.5, -67));
  EXPECT_TRUE(UnknownNamesSeen().empty()) << "a scene need not have every anchor";
}

}  // namespace
}  // namespace wh
