#include "desktop/still_picture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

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

}  // namespace
}  // namespace wh
