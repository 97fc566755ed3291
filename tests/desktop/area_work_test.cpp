#include "desktop/area_work.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

#include "desktop/blending.h"
#include "desktop/noisy_surfaces.h"
#include "desktop/pixels.h"

namespace wh {
namespace {

constexpr int kWidth = 1021;  // rows of odd length, and more pixels than one thread is given
constexpr int kHeight = 611;

class AreaWorkTest : public testing::Test {
 protected:
  // Each call of the frame, given the area that it is drawn in, onto the screen or queued.
  using Call = std::function<void(size_t area, SDL_Surface& screen, AreaWork* work)>;

  // The screen as the calls leave it drawn at once, area by area as a frame draws them: each
  // call in every area that it meets before the next call.
  OwnedSurface DrawnAtOnce(const std::vector<SDL_Rect>& areas, const std::vector<Call>& calls) {
    OwnedSurface screen(SDL_DuplicateSurface(screen_.get()));
    for (const Call& call : calls) {
      for (size_t a = 0; a < areas.size(); ++a) call(a, *screen, nullptr);
    }
    return screen;
  }

  // The same through AreaWork, queued and done when the frame asks, or done at once.
  OwnedSurface Queued(const std::vector<SDL_Rect>& areas, const std::vector<Call>& calls,
                      const std::vector<size_t>& finish_after = {}, bool queued = true) {
    OwnedSurface screen(SDL_DuplicateSurface(screen_.get()));
    AreaWork work(*screen, areas, queued);
    for (size_t c = 0; c < calls.size(); ++c) {
      for (size_t a = 0; a < areas.size(); ++a) calls[c](a, *screen, &work);
      if (std::ranges::find(finish_after, c) != finish_after.end()) work.Finish();
    }
    work.Finish();
    return screen;
  }

  std::vector<Call> EveryKind(const std::vector<SDL_Rect>& areas) {
    const auto within = [areas](size_t a, const SDL_Rect& clip) {
      SDL_Rect inside{};
      SDL_IntersectRect(&areas[a], &clip, &inside);
      return inside;
    };
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    std::vector<Call> calls;
    calls.push_back([this, within, whole](size_t a, SDL_Surface& screen, AreaWork* work) {
      const SDL_Rect clip = within(a, whole);
      if (work) return work->CopyRows(a, *below_, clip);
      for (int y = clip.y; y < clip.y + clip.h; ++y) {
        std::copy_n(static_cast<const Uint32*>(below_->pixels) + y * kWidth + clip.x, clip.w,
                    static_cast<Uint32*>(screen.pixels) + y * kWidth + clip.x);
      }
    });
    // Opaque, over the edge of the screen and of the areas.
    calls.push_back([this, within, whole](size_t a, SDL_Surface& screen, AreaWork* work) {
      const SDL_Rect from{10, 20, 400, 300};
      const SDL_Rect to{-50, 200, 400, 300};
      const SDL_Rect clip = within(a, whole);
      if (work) return work->CopyPicture(a, *picture_, from, to, clip);
      CopyPicture(*picture_, from, screen, to, clip);
    });
    for (const auto& [tint, mode, to] :
         {std::tuple{SDL_Color{255, 255, 255, 255}, SDL_BLENDMODE_BLEND,
                     SDL_Rect{100, 50, 500, 400}},
          {SDL_Color{200, 120, 40, 150}, SDL_BLENDMODE_BLEND, SDL_Rect{300, 100, 500, 400}},
          {SDL_Color{90, 255, 160, 255}, SDL_BLENDMODE_ADD, SDL_Rect{700, 300, 500, 400}}}) {
      calls.push_back([=, this](size_t a, SDL_Surface& screen, AreaWork* work) {
        const SDL_Rect from{0, 0, 500, 400};
        const SDL_Rect clip = within(a, whole);
        if (work) return work->BlendPicture(a, *picture_, from, to, clip, tint, mode);
        BlendPicture(*picture_, from, screen, to, clip, tint, mode);
      });
    }
    calls.push_back([this, within](size_t a, SDL_Surface& screen, AreaWork* work) {
      const SDL_Point at{150, 250};
      const SDL_Rect clip = within(a, {0, 0, 600, kHeight});  // a clip of its own
      const SDL_Color tint{255, 200, 255, 220};
      if (work) return work->BlendTurnedCopy(a, *turned_, at, clip, tint, SDL_BLENDMODE_BLEND);
      BlendTurnedCopy(*turned_, at, screen, clip, tint, SDL_BLENDMODE_BLEND);
    });
    calls.push_back([within](size_t a, SDL_Surface& screen, AreaWork* work) {
      const SDL_Rect rect = within(a, {80, 90, 900, 120});
      if (SDL_RectEmpty(&rect)) return;
      const SDL_Color veil{20, 30, 90, 100};
      if (work) return work->BlendColor(a, veil, rect, SDL_BLENDMODE_BLEND);
      BlendColor(veil, screen, rect, SDL_BLENDMODE_BLEND);
    });
    return calls;
  }

  std::mt19937 random_{7};
  OwnedSurface screen_ = Noise(random_, kWidth, kHeight);
  OwnedSurface below_ = Noise(random_, kWidth, kHeight);
  OwnedSurface picture_ = Noise(random_, 500, 400);
  OwnedSurface turned_ = Noise(random_, 230, 170);
};

// Blending twice, or in another order, changes pixels, so a row drawn twice, left out or drawn
// out of its order shows.
TEST_F(AreaWorkTest, QueuedWorkGivesThePixelsOfWorkDoneAtOnce) {
  const std::vector<std::vector<SDL_Rect>> frames = {
      // Much work, shared among threads, in areas of every shape.
      {{0, 0, kWidth, 300}, {0, 300, 400, 311}, {400, 300, 621, 200}, {400, 500, 621, 111}},
      // The whole screen as one area.
      {{0, 0, kWidth, kHeight}},
      // Little work, done on this thread.
      {{5, 5, 40, 30}, {600, 400, 60, 50}},
  };
  for (size_t f = 0; f < frames.size(); ++f) {
    const std::vector<Call> calls = EveryKind(frames[f]);
    const OwnedSurface expected = DrawnAtOnce(frames[f], calls);
    ASSERT_GT(Differences(*expected, *screen_), 0);
    EXPECT_EQ(Differences(*Queued(frames[f], calls), *expected), 0) << f;
    // As when a frame must settle before it draws in another way.
    EXPECT_EQ(Differences(*Queued(frames[f], calls, {0, 3}), *expected), 0) << f;
    EXPECT_EQ(Differences(*Queued(frames[f], calls, {}, false), *expected), 0) << f << ", at once";
  }
}

TEST_F(AreaWorkTest, HelpersTakeUpFrameAfterFrameAlike) {
  const std::vector<SDL_Rect> areas = {{0, 0, 600, kHeight}, {600, 0, 421, kHeight}};
  const std::vector<Call> calls = EveryKind(areas);
  const OwnedSurface expected = DrawnAtOnce(areas, calls);
  for (int frame = 0; frame < 40; ++frame) {
    ASSERT_EQ(Differences(*Queued(areas, calls, {1, 2, 4}), *expected), 0) << frame;
  }
}

TEST_F(AreaWorkTest, WorkOutsideItsAreaIsLeftOut) {
  const std::vector<SDL_Rect> areas = {{0, 0, 100, 100}};
  OwnedSurface screen(SDL_DuplicateSurface(screen_.get()));
  {
    AreaWork work(*screen, areas, true);
    work.BlendColor(0, {255, 0, 0, 255}, {50, 50, 500, 500}, SDL_BLENDMODE_BLEND);
  }  // done as it goes
  const auto* pixels = static_cast<const Uint32*>(screen->pixels);
  EXPECT_EQ(pixels[60 * kWidth + 60] & 0xffffff, 0xff0000u);
  EXPECT_EQ(pixels[60 * kWidth + 160],
            static_cast<const Uint32*>(screen_->pixels)[60 * kWidth + 160]);
}

}  // namespace
}  // namespace wh
