#include "desktop/still_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <vector>

#include "desktop/pixels.h"

namespace wh {
namespace {

using namespace std::chrono_literals;

// A screen-wide drawing at 3840 x 2160, or a little more.
constexpr int kWidth = 3840;
constexpr int kHeight = 2200;
constexpr int64_t kScreenWide = int64_t{4} * kWidth * kHeight;

bool Returns(std::future<bool>& reserving, std::chrono::milliseconds within) {
  return reserving.wait_for(within) == std::future_status::ready;
}

// A thread starts on a drawing only while less than two screen-wide drawings are rendered or wait
// to be taken in, and leaves off waiting once its picture no longer wants it.
TEST(WaitingPixelsTest, AThreadWaitsForRoomUntilPixelsAreTakenInOrNoLongerWanted) {
  WaitingPixels waiting;
  std::atomic<bool> wanted = true;
  const auto reserve = [&] {
    return std::async(std::launch::async, [&] { return waiting.Reserve(kScreenWide, wanted); });
  };
  for (int drawing = 0; drawing < 2; ++drawing) {
    std::future<bool> with_room = reserve();
    ASSERT_TRUE(Returns(with_room, 10s));
    EXPECT_TRUE(with_room.get());
  }
  EXPECT_TRUE(waiting.IsFull());
  WaitingPixels::Held rendered(waiting, NewSurface(kWidth, kHeight), kScreenWide);
  WaitingPixels::Held failed(waiting, nullptr, kScreenWide);
  EXPECT_FALSE(failed.Take());
  EXPECT_EQ(waiting.bytes(), kScreenWide) << "what was rendered, in place of what was reserved";

  WaitingPixels::Held waits(waiting, NewSurface(kWidth, kHeight), 0);
  std::future<bool> taken_in = reserve();
  EXPECT_FALSE(Returns(taken_in, 50ms));
  EXPECT_TRUE(rendered.Take());
  ASSERT_TRUE(Returns(taken_in, 10s));
  EXPECT_TRUE(taken_in.get());

  std::future<bool> let_go = reserve();
  EXPECT_FALSE(Returns(let_go, 50ms));
  wanted = false;
  waiting.Wake();
  ASSERT_TRUE(Returns(let_go, 10s));
  EXPECT_FALSE(let_go.get());
  EXPECT_EQ(waiting.bytes(), 2 * kScreenWide) << "nothing reserved for what is no longer wanted";
}

// Rendered pixels count for as long as they are held, wherever they are moved, and no longer.
TEST(WaitingPixelsTest, RenderedPixelsCountUntilTakenOrGone) {
  WaitingPixels waiting;
  {
    WaitingPixels::Held held(waiting, NewSurface(100, 10), 0);
    const int64_t bytes = waiting.bytes();
    EXPECT_GE(bytes, 100 * 10 * 4);
    WaitingPixels::Held moved(std::move(held));
    EXPECT_FALSE(held.Take());
    EXPECT_EQ(waiting.bytes(), bytes);
    EXPECT_FALSE(waiting.IsFull());
  }
  EXPECT_EQ(waiting.bytes(), 0) << "let go of untaken";
}

// Drawn on a screen of its own, in frames that each draw it at the sizes given.
class FittingTest : public testing::Test {
 protected:
  std::unique_ptr<StillPicture> Drawing() {
    return std::make_unique<StillPicture>(
        *Artwork::Open({.svg =
                            R"(<svg width="200" height="100"><rect width="200" height="100" )"
                            R"(fill="#00f"/><circle cx="70" cy="50" r="33" fill="#f80"/></svg>)"}),
        LargeDrawings::kAwait, rendering_time_, retired_, unseen_);
  }

  // The sizes of the rasters that the frame's draws were given.
  std::vector<SDL_Point> Frame(StillPicture& drawing, const std::vector<SDL_Point>& sizes) {
    rendering_time_.BeginFrame();
    retired_.BeginFrame();
    std::vector<SDL_Point> got;
    for (const SDL_Point shown : sizes) {
      const Raster& raster = drawing.RasterFor(*renderer_, 1, shown.x / 200.0, 1, shown);
      got.push_back({static_cast<int>(raster.size.x), static_cast<int>(raster.size.y)});
    }
    retired_.EndFrame();
    unseen_.EndFrame();
    return got;
  }

  static bool Fitted(const std::vector<SDL_Point>& got, const std::vector<SDL_Point>& sizes) {
    return std::ranges::equal(got, sizes,
                              [](SDL_Point a, SDL_Point b) { return a.x == b.x && a.y == b.y; });
  }

  const OwnedSurface screen_ = NewSurface(1600, 900);
  const OwnedRenderer renderer_{SDL_CreateSoftwareRenderer(screen_.get())};
  RenderingTime rendering_time_;
  RetiredRasters retired_;
  UnseenPictures unseen_{LargeDrawings::kAwait};
};

// As a pair of curtains that share a picture and lie a pixel apart in width.
TEST_F(FittingTest, ADrawingShownSteadilyAtTwoSizesInEachFrameIsFittedToBoth) {
  const std::unique_ptr<StillPicture> drawing = Drawing();
  const std::vector<SDL_Point> sizes{{741, 422}, {740, 422}};
  int frames = 0;
  while (!Fitted(Frame(*drawing, sizes), sizes) && frames < 100) ++frames;
  EXPECT_LT(frames, 100);
  EXPECT_EQ(drawing->HeldBytes(), int64_t{4} * 422 * (741 + 740)) << "its steps let go of";
  for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(Fitted(Frame(*drawing, sizes), sizes));

  // Once it has left them, it is not fitted again.
  const std::vector<SDL_Point> moved{{900, 500}, {740, 422}};
  for (int frame = 0; frame < 100; ++frame) EXPECT_FALSE(Fitted(Frame(*drawing, moved), moved));
}

TEST_F(FittingTest, ADrawingThatKeepsChangingSizeIsNotFitted) {
  const std::unique_ptr<StillPicture> drawing = Drawing();
  // One of the two places grows, which leaves the other alone too.
  for (int frame = 0; frame < 100; ++frame) {
    const std::vector<SDL_Point> sizes{{600 + frame, 300 + frame / 2}, {740, 422}};
    const std::vector<SDL_Point> got = Frame(*drawing, sizes);
    EXPECT_FALSE(got[0].x == sizes[0].x && got[0].y == sizes[0].y) << frame;
  }
}

}  // namespace
}  // namespace wh
