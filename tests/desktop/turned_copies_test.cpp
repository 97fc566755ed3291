#include "desktop/turned_copies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "desktop/pixels.h"

namespace wh {
namespace {

constexpr SDL_Point kScreen{200, 100};
constexpr Rect kFrom{0, 0, 20, 10};

Quad TurnedBy(double angle) {
  const Vec2 corner{100.5, 20.25};
  const Vec2 across = Vec2{std::cos(angle), std::sin(angle)} * 20;
  const Vec2 down = Vec2{-std::sin(angle), std::cos(angle)} * 10;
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
