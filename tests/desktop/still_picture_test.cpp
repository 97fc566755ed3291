#include "desktop/still_picture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "desktop/pixels.h"

namespace wh {
namespace {

using namespace std::chrono_literals;

// A screen-wide drawing at 3840 x 2160, or more.
OwnedSurface ScreenWide() { return NewSurface(3840, 2200); }

bool Returns(std::future<void>& waiter, std::chrono::milliseconds within) {
  return waiter.wait_for(within) == std::future_status::ready;
}

// A thread that would render starts only where there is room among the pixels waiting to be
// taken in, and leaves off waiting once its picture no longer wants it.
TEST(WaitingPixelsTest, AThreadWaitsForRoomUntilPixelsAreTakenInOrNoLongerWanted) {
  WaitingPixels waiting;
  std::atomic<bool> wanted = true;
  const auto wait = [&] {
    return std::async(std::launch::async, [&] { waiting.WaitForRoom(wanted); });
  };
  std::future<void> with_room = wait();
  EXPECT_TRUE(Returns(with_room, 10s)) << "nothing waits";

  WaitingPixels::Held first(waiting, ScreenWide());
  EXPECT_TRUE(waiting.IsFull());
  std::future<void> taken_in = wait();
  EXPECT_FALSE(Returns(taken_in, 50ms));
  EXPECT_TRUE(first.Take());
  EXPECT_TRUE(Returns(taken_in, 10s));
  EXPECT_EQ(waiting.bytes(), 0);

  WaitingPixels::Held second(waiting, ScreenWide());
  std::future<void> let_go = wait();
  EXPECT_FALSE(Returns(let_go, 50ms));
  wanted = false;
  waiting.Wake();
  EXPECT_TRUE(Returns(let_go, 10s));
}

// Pixels count as waiting for as long as they are held, wherever they are moved, and no longer.
TEST(WaitingPixelsTest, PixelsCountUntilTakenOrGone) {
  WaitingPixels waiting;
  {
    WaitingPixels::Held held(waiting, NewSurface(100, 10));
    const int64_t bytes = waiting.bytes();
    EXPECT_GE(bytes, 100 * 10 * 4);
    WaitingPixels::Held moved(std::move(held));
    EXPECT_FALSE(held.Take());
    EXPECT_EQ(waiting.bytes(), bytes);
    EXPECT_FALSE(waiting.IsFull());
  }
  EXPECT_EQ(waiting.bytes(), 0) << "let go of untaken";
  WaitingPixels::Held none(waiting, nullptr);
  EXPECT_FALSE(none.Take());
  EXPECT_EQ(waiting.bytes(), 0);
}

}  // namespace
}  // namespace wh
