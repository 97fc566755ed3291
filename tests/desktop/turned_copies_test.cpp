/*
 * Tests when a turned picture gets a ready-made copy and when that copy is dropped. Draw asks for
 * the picture at a given quad and returns its copy or null, while EndFrame marks where one frame
 * stops and the next begins. The raster stays the same within a test, so only the quads tell
 * requests apart.
 */
#include "desktop/turned_copies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "desktop/pixels.h"

namespace wh {
namespace {

constexpr SDL_Point kScreen{200, 100};
constexpr Rect kFrom{0, 0, 20, 10};

// The corner stays put while the angle turns both edges about it; the last point is the one
// opposite.
Quad TurnedBy(double angle, double width = 20, double height = 10) {
  const Vec2 corner{100.5, 20.25};
  const Vec2 across = Vec2{std::cos(angle), std::sin(angle)} * width;
  const Vec2 down = Vec2{-std::sin(angle), std::cos(angle)} * height;
  return {corner, corner + across, corner + down, corner + across + down};
}

class TurnedCopiesTest : public testing::Test {
 protected:
  const SDL_Surface* Draw(const Quad& to) {
    SDL_Point at{};
    return copies_.Get(raster_, *pixels_, kFrom, to, kScreen, at);
  }

  Raster raster_;
  OwnedSurface pixels_ = NewSurface(20, 10);
  TurnedCopies copies_;
};

TEST_F(TurnedCopiesTest, APictureThatStaysTurnedIsCopiedFromItsSecondFrameOn) {
  const Quad to = TurnedBy(std::numbers::pi / 2);
  EXPECT_EQ(Draw(to), nullptr);
  EXPECT_EQ(Draw(to), nullptr) << "twice in one frame is still one frame";
  copies_.EndFrame();
  const SDL_Surface* copy = Draw(to);
  ASSERT_NE(copy, nullptr);
  // Its corners lie between pixels, so it reaches into one more of each.
  EXPECT_EQ(copy->w, 11);
  // Turned a quarter, x runs from 90.5 to 100.5 and touches pixels 90 to 100, while y runs from
  // 20.25 to 40.25 and touches 20 to 40.
  EXPECT_EQ(copy->h, 21);
  copies_.EndFrame();
  EXPECT_EQ(Draw(to), copy);
}

TEST_F(TurnedCopiesTest, APictureThatTurnsInEveryFrameIsNeverCopied) {
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_EQ(Draw(TurnedBy(0.1 * frame)), nullptr) << frame;
    copies_.EndFrame();
  }
}

// Copies together hold at most half the screen: on 200 x 100, 40 kB, seven of these 5 kB copies.
TEST_F(TurnedCopiesTest, CopiesHoldNoMoreThanTheirRoom) {
  std::vector<Quad> arrows;
  for (int i = 0; i < 12; ++i) arrows.push_back(TurnedBy(0.7 + 0.01 * i, 24, 24));
  // This pass only makes the quads known; copies can come from the next frame on.
  for (const Quad& to : arrows) Draw(to);
  copies_.EndFrame();
  size_t bytes = 0;
  for (const Quad& to : arrows) {
    if (const SDL_Surface* copy = Draw(to)) bytes += sizeof(Uint32) * copy->w * copy->h;
  }
  EXPECT_GT(bytes, 0);
  EXPECT_LE(bytes, size_t{200 * 100 * 4 / 2});
}

TEST_F(TurnedCopiesTest, ACopyNotDrawnForAFewSecondsIsLetGoOf) {
  const Quad to = TurnedBy(0.4);
  Draw(to);
  copies_.EndFrame();
  ASSERT_NE(Draw(to), nullptr);
  for (int frame = 0; frame < 200; ++frame) copies_.EndFrame();
  EXPECT_EQ(Draw(to), nullptr) << "made again only in a second frame";
}

}  // namespace
}  // namespace wh
