#include "desktop/blending.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "desktop/pixels.h"

namespace wh {
namespace {

constexpr int kWidth = 67;  // not a multiple of the pixels done at once
constexpr int kHeight = 9;
constexpr SDL_Rect kArea{3, 2, 61, 6};

// Every alpha, opaque and invisible pixels among them, on a screen that is partly see-through.
OwnedSurface Noise(std::mt19937& random) {
  OwnedSurface surface = NewSurface(kWidth, kHeight);
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  for (int i = 0; i < kWidth * kHeight; ++i) {
    const Uint32 alpha = i % 5 == 0 ? 255 : i % 7 == 0 ? 0 : i % 256;
    pixels[i] = alpha << 24 | (random() & 0xffffff);
  }
  return surface;
}

OwnedSurface Copy(const SDL_Surface& surface) {
  return OwnedSurface(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&surface)));
}

int Differences(const SDL_Surface& a, const SDL_Surface& b) {
  const auto* pixels_a = static_cast<const Uint32*>(a.pixels);
  const auto* pixels_b = static_cast<const Uint32*>(b.pixels);
  int count = 0;
  for (int i = 0; i < kWidth * kHeight; ++i) count += pixels_a[i] != pixels_b[i];
  return count;
}

using Case = std::tuple<SDL_BlendMode, SDL_Color>;

class BlendingTest : public testing::TestWithParam<Case> {
 protected:
  std::mt19937 random_{7};
  const OwnedSurface source_ = Noise(random_);
  const OwnedSurface screen_ = Noise(random_);
};

TEST_P(BlendingTest, GivesWhatTheRendererGivesAPicture) {
  const auto [mode, tint] = GetParam();
  if (!BlendsLikeTheRenderer(mode, tint)) GTEST_SKIP() << "the renderer's own quick way";
  const OwnedSurface expected = Copy(*screen_);
  SDL_SetSurfaceBlendMode(source_.get(), mode);
  SDL_SetSurfaceColorMod(source_.get(), tint.r, tint.g, tint.b);
  SDL_SetSurfaceAlphaMod(source_.get(), tint.a);
  SDL_Rect from{1, 0, kArea.w, kArea.h};
  SDL_Rect to = kArea;
  ASSERT_EQ(SDL_BlitSurface(source_.get(), &from, expected.get(), &to), 0);

  const auto* first = static_cast<const Uint32*>(source_->pixels) + 1;
  BlendPixels(first, source_->pitch, *screen_, kArea, tint, mode);
  EXPECT_EQ(Differences(*screen_, *expected), 0);
}

TEST_P(BlendingTest, GivesWhatTheRendererGivesAFilledRectangle) {
  const auto [mode, color] = GetParam();
  const OwnedSurface expected = Copy(*screen_);
  const OwnedRenderer renderer(SDL_CreateSoftwareRenderer(expected.get()));
  ASSERT_TRUE(renderer);
  SDL_SetRenderDrawBlendMode(renderer.get(), mode);
  SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer.get(), &kArea);
  SDL_RenderFlush(renderer.get());

  BlendColor(color, *screen_, kArea, mode);
  EXPECT_EQ(Differences(*screen_, *expected), 0);
}

INSTANTIATE_TEST_SUITE_P(
    TintsAndModes, BlendingTest,
    testing::Combine(testing::Values(SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD),
                     testing::Values(SDL_Color{255, 255, 255, 255}, SDL_Color{255, 255, 255, 128},
                                     SDL_Color{200, 100, 50, 255}, SDL_Color{0, 255, 17, 1},
                                     SDL_Color{255, 0, 254, 0}, SDL_Color{91, 182, 255, 233})));

}  // namespace
}  // namespace wh
