#include "desktop/scaled_copies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "desktop/pixels.h"
#include "desktop/raster.h"

namespace wh {
namespace {

// The large layers of a scene on a large screen are all kept, so that none is stretched again in
// each frame only to make room for the next.
TEST(ScaledCopiesTest, KeepsEachLayerOfALargeScreenStretchedOnce) {
  const OwnedSurface screen = NewSurface(1920, 1080);
  const OwnedRenderer renderer(SDL_CreateSoftwareRenderer(screen.get()));
  ASSERT_TRUE(renderer);
  ScaledCopies copies(*renderer);
  std::vector<Raster> layers;
  for (int i = 0; i < 4; ++i) layers.push_back(Raster::From(*renderer, NewSurface(900, 500)));
  const SDL_Rect whole{0, 0, 900, 500};
  std::vector<std::vector<SDL_Texture*>> frames;
  for (int frame = 0; frame < 4; ++frame) {
    std::vector<SDL_Texture*>& got = frames.emplace_back();
    for (const Raster& layer : layers) got.push_back(copies.Get(layer, whole, 1000, 600));
    copies.EndFrame();
  }
  EXPECT_TRUE(std::ranges::all_of(frames[0], [](SDL_Texture* copy) { return !copy; }))
      << "a size asked for once is not kept";
  EXPECT_TRUE(std::ranges::none_of(frames[1], [](SDL_Texture* copy) { return !copy; }));
  EXPECT_EQ(frames[2], frames[1]);
  EXPECT_EQ(frames[3], frames[1]);
}

// A copy is let go of once it has not been drawn for 30 frames, however many others are drawn
// meanwhile and whenever it was last drawn.
TEST(ScaledCopiesTest, LetsGoOfACopyUnseenForThirtyFrames) {
  const OwnedSurface screen = NewSurface(640, 480);
  const OwnedRenderer renderer(SDL_CreateSoftwareRenderer(screen.get()));
  ASSERT_TRUE(renderer);
  const SDL_Rect whole{0, 0, 50, 40};
  struct Case {
    int last_seen;  // the frame in which the copy was last drawn, after frames 0 and 1
    int asked_at;
    bool kept;
  };
  for (const Case c : {Case{1, 31, true}, Case{1, 32, false}, Case{17, 47, true},
                       Case{17, 48, false}, Case{40, 70, true}, Case{40, 71, false}}) {
    SCOPED_TRACE(testing::Message()
                 << "last seen in frame " << c.last_seen << ", asked for in " << c.asked_at);
    ScaledCopies copies(*renderer);
    const Raster kept = Raster::From(*renderer, NewSurface(50, 40));
    const Raster busy = Raster::From(*renderer, NewSurface(50, 40));
    for (int frame = 0; frame < c.asked_at; ++frame) {
      copies.Get(busy, whole, 60, 50);
      if (frame <= 1 || frame == c.last_seen) copies.Get(kept, whole, 60, 50);
      copies.EndFrame();
    }
    EXPECT_EQ(copies.Get(kept, whole, 60, 50) != nullptr, c.kept);
  }
}

// Where the room holds only some of the layers that each frame draws, those kept stay kept, in
// whatever order the frames draw them, rather than each being stretched again in turn.
TEST(ScaledCopiesTest, KeepsTheSameLayersWhereTheRoomCannotHoldAll) {
  const OwnedSurface screen = NewSurface(1366, 768);
  const OwnedRenderer renderer(SDL_CreateSoftwareRenderer(screen.get()));
  ASSERT_TRUE(renderer);
  ScaledCopies copies(*renderer);
  std::vector<Raster> layers;
  for (int i = 0; i < 6; ++i) layers.push_back(Raster::From(*renderer, NewSurface(900, 500)));
  const SDL_Rect whole{0, 0, 900, 500};
  std::vector<std::vector<SDL_Texture*>> frames;
  for (int frame = 0; frame < 6; ++frame) {
    std::vector<SDL_Texture*>& got = frames.emplace_back(layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
      const size_t layer = frame % 2 ? i : layers.size() - 1 - i;
      got[layer] = copies.Get(layers[layer], whole, 1000, 600);
    }
    copies.EndFrame();
  }
  EXPECT_EQ(std::ranges::count(frames[1], nullptr), 3) << "three fit in two small screens";
  for (int frame = 2; frame < 6; ++frame) EXPECT_EQ(frames[frame], frames[1]) << frame;
}

// A picture that drifts is drawn a pixel wider or narrower from time to time. Where the room holds
// only one of its sizes, the one kept stays kept, and is not stretched again whenever the other
// size has been drawn for a few frames.
TEST(ScaledCopiesTest, KeepsOneSizeOfAPictureWhoseSizeFlickers) {
  const OwnedSurface screen = NewSurface(1366, 768);
  const OwnedRenderer renderer(SDL_CreateSoftwareRenderer(screen.get()));
  ASSERT_TRUE(renderer);
  ScaledCopies copies(*renderer);
  OwnedSurface red = NewSurface(900, 500);
  SDL_FillRect(red.get(), nullptr, 0xFFFF0000);
  const Raster picture = Raster::From(*renderer, red);
  const SDL_Rect whole{0, 0, 900, 500};
  // Each size takes more than half of the room.
  constexpr int kWide = 1300;
  constexpr int kNarrow = 1299;
  const auto stretched_red = [](SDL_Texture* copy) {
    LockedPixels pixels(*copy);
    return static_cast<const Uint32*>(pixels.pixels()->pixels)[0] == 0xFFFF0000;
  };
  SDL_Texture* kept = nullptr;
  for (int frame = 0; frame < 24; ++frame) {
    // Runs of three frames at either size.
    const bool wide = frame / 3 % 2 == 0;
    SDL_Texture* copy = copies.Get(picture, whole, wide ? kWide : kNarrow, 900);
    if (frame == 1) {
      kept = copy;
      ASSERT_TRUE(kept);
      // Any copy stretched from now on would be blue.
      LockedPixels source(*picture.texture);
      SDL_FillRect(source.surface(), nullptr, 0xFF0000FF);
    }
    if (frame >= 1) {
      EXPECT_EQ(copy != nullptr, wide) << frame;
      if (copy) {
        EXPECT_TRUE(stretched_red(copy)) << frame;
      }
    }
    copies.EndFrame();
  }
}

// A picture that can be stretched in parts instead gets the copy for the frame only once it stays
// at a size, and takes it from no other: one that changes size in every frame, or two that would
// take it from each other in turn, would be stretched whole again and again. One that cannot be
// stretched in parts gets it at once.
TEST(ScaledCopiesTest, MakesTheCopyForTheFrameOnlyForAPictureThatStaysAtItsSize) {
  const OwnedSurface screen = NewSurface(640, 480);
  const OwnedRenderer renderer(SDL_CreateSoftwareRenderer(screen.get()));
  ASSERT_TRUE(renderer);
  const Raster first = Raster::From(*renderer, NewSurface(300, 200));
  const Raster second = Raster::From(*renderer, NewSurface(300, 200));
  const SDL_Rect whole{0, 0, 300, 200};
  {
    SCOPED_TRACE("one that stays at its size");
    ScaledCopies copies(*renderer);
    std::vector<SDL_Texture*> got;
    for (int frame = 0; frame < 4; ++frame) {
      got.push_back(copies.ForThisFrame(first, whole, 400, 300, SDL_FLIP_NONE, true));
      copies.EndFrame();
    }
    EXPECT_EQ(got[0], nullptr);
    EXPECT_NE(got[1], nullptr);
    EXPECT_EQ(got[2], got[1]);
    EXPECT_EQ(got[3], got[1]);
  }
  {
    SCOPED_TRACE("one that grows in every frame");
    ScaledCopies copies(*renderer);
    for (int frame = 0; frame < 4; ++frame) {
      EXPECT_EQ(copies.ForThisFrame(first, whole, 400 + frame, 300, SDL_FLIP_NONE, true), nullptr);
      copies.EndFrame();
    }
  }
  {
    SCOPED_TRACE("two in each frame");
    ScaledCopies copies(*renderer);
    for (int frame = 0; frame < 4; ++frame) {
      SDL_Texture* kept = copies.ForThisFrame(first, whole, 400, 300, SDL_FLIP_NONE, true);
      EXPECT_EQ(kept != nullptr, frame > 0) << frame;
      EXPECT_EQ(copies.ForThisFrame(second, whole, 400, 300, SDL_FLIP_NONE, true), nullptr)
          << frame;
      copies.EndFrame();
    }
  }
  {
    SCOPED_TRACE("one that is flipped");
    ScaledCopies copies(*renderer);
    EXPECT_NE(copies.ForThisFrame(first, whole, 400, 300, SDL_FLIP_HORIZONTAL), nullptr);
  }
}

}  // namespace
}  // namespace wh
