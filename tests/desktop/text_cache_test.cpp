/*
 * Tests that a cache of rendered text runs lets go of them by both age and total size. Four
 * captions are rendered, then left undrawn for different lengths of time while frames pass. Each
 * raster's id is compared with the one noted earlier: an equal id means the run was kept, a new
 * one that it was rendered again.
 */
#include "desktop/text_cache.h"

#include <gtest/gtest.h>

#include "desktop/pixels.h"

namespace wh {
namespace {

// On a large screen a line of captions is megabytes: those unseen for a while go sooner where
// together they hold much, the longest unseen first.
TEST(TextCacheTest, LongUnseenRunsGoSoonerWhereTheyHoldMuch) {
  const OwnedSurface screen = NewSurface(64, 64);
  const OwnedRenderer renderer(SDL_CreateSoftwareRenderer(screen.get()));
  ASSERT_TRUE(renderer);
  Typesetter typesetter;
  TextCache cache(*renderer, typesetter);
  constexpr Font kFont{.size = 40};
  constexpr double kLargeScreen = 6;
  const auto run = [&](const char* text) -> const Raster& {
    return cache.Get(text, kFont, kLargeScreen).raster;
  };
  constexpr const char* kOldest = "Tonight, a mother and a child";
  constexpr const char* kOlder = "Then a black fog crept down in";
  constexpr const char* kLately = "The square is silent, and then";
  constexpr const char* kSeen = "Something creaks by the cafe.";
  for (const char* text : {kOldest, kOlder, kLately, kSeen}) {
    const int64_t bytes = int64_t{4} * run(text).size.x * run(text).size.y;
    ASSERT_GT(bytes, 4 << 20) << text << ": half of what the unseen may hold, or more";
    ASSERT_LT(bytes, 8 << 20) << text;
  }
  // Last asked for before the first EndFrame, so it goes unseen one frame longer than kOlder.
  const uint64_t oldest = run(kOldest).id;
  cache.EndFrame();
  const uint64_t older = run(kOlder).id;
  const uint64_t lately = run(kLately).id;
  const uint64_t seen = run(kSeen).id;
  for (int frame = 0; frame < 50; ++frame) {
    run(kSeen);
    // Last drawn in frame 39, it misses ten frames, where kOlder misses all fifty.
    if (frame < 40) run(kLately);
    cache.EndFrame();
  }

  EXPECT_EQ(run(kSeen).id, seen) << "drawn in every frame";
  EXPECT_EQ(run(kLately).id, lately) << "unseen only briefly";
  EXPECT_NE(run(kOldest).id, oldest) << "the longest unseen is rendered again";
  EXPECT_EQ(run(kOlder).id, older) << "the rest held little enough";
}

}  // namespace
}  // namespace wh
