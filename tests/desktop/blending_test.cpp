/*
 * Checks the hand-written blending, copying, stretching and turning of pixels against a reference,
 * pixel by pixel, with no difference allowed. For upright pictures and filled areas the reference
 * is SDL's software renderer, working on its own copy of the same screen. Stretched parts are held
 * against SDL's whole stretch, and turned pictures against the same drawing under a wider clip or
 * made without a stored copy. Surfaces are filled from seeded generators, so a failure repeats
 * with the same pixels.
 */
#include "desktop/blending.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <tuple>
#include <vector>

#include "desktop/noisy_surfaces.h"
#include "desktop/pixels.h"

namespace wh {
namespace {

constexpr int kWidth = 67;  // not a multiple of the pixels done at once
constexpr int kHeight = 19;
constexpr SDL_Rect kScreen{0, 0, kWidth, kHeight};

// The window's own pixels, which may have no alpha, and a screen in memory, which has.
std::vector<OwnedSurface> NoisyScreens(std::mt19937& random) {
  // Each format gets noise of its own. A conversion that fails leaves a null surface in the list,
  // which the copying tests assert against before they draw.
  std::vector<OwnedSurface> screens;
  for (const Uint32 format : {kPixelFormat, Uint32{SDL_PIXELFORMAT_RGB888}}) {
    screens.emplace_back(SDL_ConvertSurfaceFormat(Noise(random, kWidth, kHeight).get(), format, 0));
  }
  return screens;
}

// Draws on a copy of the screen through SDL's own software renderer.
class Renderer {
 public:
  // The renderer draws straight into screen_, so that member is declared first: it is made before
  // the renderer and destroyed after it. Working on a duplicate keeps the caller's screen as it
  // was, ready for the function under test.
  explicit Renderer(const SDL_Surface& screen, const SDL_Rect& clip)
      : screen_(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&screen))),
        renderer_(SDL_CreateSoftwareRenderer(screen_.get())) {
    SDL_RenderSetClipRect(renderer_.get(), &clip);
  }

  // The result refers to this object's own surface, so it lasts only as long as the Renderer, and
  // a second call would draw on top of the first. The linear scale mode matters when the two
  // rectangles differ in size, and the flush makes sure that queued drawing has reached the pixels
  // before they are read.
  const SDL_Surface& Copy(const SDL_Surface& picture, const SDL_Rect& from, const SDL_Rect& to,
                          SDL_Color tint, SDL_BlendMode mode,
                          SDL_RendererFlip flip = SDL_FLIP_NONE) {
    const OwnedTexture texture(
        SDL_CreateTextureFromSurface(renderer_.get(), const_cast<SDL_Surface*>(&picture)));
    SDL_SetTextureBlendMode(texture.get(), mode);
    SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.get(), tint.a);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_RenderCopyEx(renderer_.get(), texture.get(), &from, &to, 0, nullptr, flip);
    SDL_RenderFlush(renderer_.get());
    return *screen_;
  }

  const SDL_Surface& Fill(const SDL_Rect& area, SDL_Color color, SDL_BlendMode mode) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), mode);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_.get(), &area);
    SDL_RenderFlush(renderer_.get());
    return *screen_;
  }

 private:
  OwnedSurface screen_;
  OwnedRenderer renderer_;
};

using Case = std::tuple<SDL_BlendMode, SDL_Color>;

// Full value in every channel leaves the picture's colours and alpha as they are.
constexpr SDL_Color kUntinted{255, 255, 255, 255};

// The generator comes first because both surfaces draw from it as they are initialised, in the
// order of declaration. The picture is larger than the parts taken from it, so a wrong offset or
// row length brings in wrong pixels. The surfaces are const only as owners: tests do draw on the
// screen's pixels.
class BlendingTest : public testing::TestWithParam<Case> {
 protected:
  std::mt19937 random_{7};
  const OwnedSurface picture_ = Noise(random_, 23, 11);
  const OwnedSurface screen_ = Noise(random_, kWidth, kHeight);
};

// A suite of its own, so that pictures run with their own list of tints, while the filled
// rectangle runs with the list given to the base suite.
class PictureBlendingTest : public BlendingTest {};

TEST_P(PictureBlendingTest, GivesWhatTheRendererGivesAPicture) {
  const auto [mode, tint] = GetParam();
  const SDL_Rect clip{4, 2, 50, 15};
  const SDL_Rect from{1, 2, 21, 9};
  for (const SDL_Rect& to : {SDL_Rect{6, 4, 21, 9}, SDL_Rect{-3, 10, 21, 9}}) {
    // The renderer copies the screen as the round before left it, so both sides start the second
    // target from equal pixels. That target is cut at the left and below: the clip starts at
    // column 4, so its first 7 columns are lost and drawing begins at column 1 + 7 = 8 of the
    // picture.
    Renderer renderer(*screen_, clip);
    const SDL_Surface& expected = renderer.Copy(*picture_, from, to, tint, mode);
    BlendPicture(*picture_, from, *screen_, to, clip, tint, mode);
    EXPECT_EQ(Differences(*screen_, expected), 0) << to.x;
  }
}

TEST_P(PictureBlendingTest, GivesWhatTheRendererGivesAStretchedPicture) {
  const auto [mode, tint] = GetParam();
  const SDL_Rect from{2, 1, 19, 9};
  // One buffer serves all rounds, so whatever a call leaves in it must not show in the next. The
  // second round needs only columns 14 to 53 of a stretch 90 wide, as the clip covers screen
  // columns 5 to 44 and the target starts at -9.
  std::vector<Uint32> scratch;
  // Inside the clip, and beyond the screen while the clip cuts it.
  for (const auto& [to, clip] : {std::pair{SDL_Rect{3, 2, 47, 13}, kScreen},
                                 {SDL_Rect{-9, 3, 90, 11}, SDL_Rect{5, 0, 40, 19}}}) {
    Renderer renderer(*screen_, clip);
    const SDL_Surface& expected = renderer.Copy(*picture_, from, to, tint, mode);
    ASSERT_TRUE(BlendStretched(*picture_, from, *screen_, to, clip, tint, mode, scratch));
    EXPECT_EQ(Differences(*screen_, expected), 0) << to.x;
  }
}

// Any part of a smooth stretch, made alone, is that part of SDL's whole stretch: shrunk and
// enlarged, with the ends that take the source's first or last pixels alone, and parts at each
// edge, down to a pixel.
TEST(StretchingTest, APartIsWhatTheWholeStretchHasThere) {
  std::mt19937 random(11);
  const OwnedSurface picture = Noise(random, 40, 30);
  struct Stretch {
    SDL_Rect from;
    int width;
    int height;
  };
  // Between them the sizes shrink, enlarge, keep one side's length, grow by a single pixel, and
  // stretch a source of only two by two pixels.
  for (const auto& [from, width, height] :
       {Stretch{{0, 0, 40, 30}, 97, 61}, Stretch{{3, 2, 31, 25}, 13, 9},
        Stretch{{5, 7, 2, 2}, 50, 40}, Stretch{{1, 1, 38, 3}, 38, 200},
        Stretch{{0, 0, 40, 30}, 41, 31}, Stretch{{10, 4, 17, 21}, 400, 11}}) {
    const OwnedSurface whole(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat));
    SDL_Rect part_of_picture = from;
    ASSERT_EQ(SDL_SoftStretchLinear(picture.get(), &part_of_picture, whole.get(), nullptr), 0);
    // For the stretch to 13 x 9 the middle part is 6 x 4 pixels at 4,2, and the right-hand one
    // starts at column 6. Its width is 13 - 6 = 7 and not 13 / 2 = 6, so that it reaches the last
    // column when the width is odd.
    for (const SDL_Rect& part :
         {SDL_Rect{0, 0, width, height}, SDL_Rect{0, 0, 1, 1},
          SDL_Rect{width - 1, height - 1, 1, 1},
          SDL_Rect{width / 3, height / 4, width / 2, height / 2},
          SDL_Rect{width / 2, 0, width - width / 2, height}, SDL_Rect{0, height / 2, width, 1}}) {
      // The part is written without gaps, each row following the last after part.w pixels. The
      // whole stretch is read by its pitch in bytes instead, which SDL may make longer than a row.
      // The leading size_t makes the products wider than int.
      std::vector<Uint32> pixels(size_t{1} * part.w * part.h);
      ASSERT_TRUE(StretchPart(*picture, from, width, height, part, pixels.data()));
      int differences = 0;
      for (int y = 0; y < part.h; ++y) {
        for (int x = 0; x < part.w; ++x) {
          const auto* row = reinterpret_cast<const Uint32*>(
              static_cast<const Uint8*>(whole->pixels) + (part.y + y) * whole->pitch);
          differences += row[part.x + x] != pixels[size_t{1} * y * part.w + x];
        }
      }
      EXPECT_EQ(differences, 0) << from.w << "x" << from.h << " to " << width << "x" << height
                                << ", part at " << part.x << "," << part.y;
    }
  }
}

TEST(StretchingTest, LeavesToSdlWhatItCannotStretchInParts) {
  const OwnedSurface picture(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, kPixelFormat));
  Uint32 pixel = 0;
  // Refused for a source one pixel wide, which has no second column to blend with.
  EXPECT_FALSE(StretchPart(*picture, {0, 0, 1, 4}, 8, 8, {0, 0, 1, 1}, &pixel));
  // Refused because the part runs past the stretch: columns 7 and 8 are asked for, and the last of
  // eight is 7.
  EXPECT_FALSE(StretchPart(*picture, {0, 0, 4, 4}, 8, 8, {7, 7, 2, 1}, &pixel));
}

// Joining two enumerators gives an integer, hence the cast back for the picture turned over both
// ways.
constexpr SDL_RendererFlip kFlips[] = {
    SDL_FLIP_HORIZONTAL, SDL_FLIP_VERTICAL,
    static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)};
// Inside the clip, cut by each of its edges, and beyond the screen's.
constexpr SDL_Rect kMirroredTargets[] = {{6, 4, 21, 9},  {1, 5, 21, 9},   {40, 3, 21, 9},
                                         {9, -1, 21, 9}, {12, 12, 21, 9}, {-3, 10, 21, 9}};

TEST_P(PictureBlendingTest, GivesWhatTheRendererGivesAFlippedPicture) {
  const auto [mode, tint] = GetParam();
  const SDL_Rect clip{4, 2, 50, 15};
  const SDL_Rect from{1, 2, 21, 9};
  std::vector<Uint32> scratch;
  for (const SDL_RendererFlip flip : kFlips) {
    // When a flipped picture is cut, the pixels lost come from its opposite side. The target at x
    // = 1 loses 3 columns to the clip, so flipped sideways its first visible column shows the
    // picture's column 21 - 3 = 18, where unflipped it would show 1 + 3 = 4.
    for (const SDL_Rect& to : kMirroredTargets) {
      Renderer renderer(*screen_, clip);
      const SDL_Surface& expected = renderer.Copy(*picture_, from, to, tint, mode, flip);
      // A fresh copy for each flip and target keeps a wrong pixel in one round from hiding or
      // causing a difference in another.
      const OwnedSurface screen(SDL_DuplicateSurface(screen_.get()));
      ASSERT_TRUE(BlendMirrored(*picture_, from, *screen, to, clip, tint, mode, flip, scratch));
      EXPECT_EQ(Differences(*screen, expected), 0)
          << "flip " << flip << " at " << to.x << "," << to.y;
    }
  }
}

TEST(CopyingTest, GivesWhatTheRendererGivesAnOpaquePicture) {
  std::mt19937 random(13);
  const OwnedSurface picture = Noise(random, 23, 11);
  const SDL_Rect from{1, 2, 21, 9};
  const SDL_Rect clip{4, 2, 50, 15};
  for (const OwnedSurface& screen : NoisyScreens(random)) {
    ASSERT_TRUE(screen);
    // Inside the clip, cut by it, and beyond the screen's edge.
    for (const SDL_Rect& to :
         {SDL_Rect{6, 4, 21, 9}, SDL_Rect{40, 1, 21, 9}, SDL_Rect{-3, 10, 21, 9}}) {
      Renderer renderer(*screen, clip);
      const SDL_Surface& expected =
          renderer.Copy(*picture, from, to, kUntinted, SDL_BLENDMODE_NONE);
      // Takes no tint or mode: it corresponds to the renderer's untinted copy that replaces what
      // is there, whatever alpha the noise holds. Of the target at x = 40 the clip leaves columns
      // 40 to 53, and it takes off the top row.
      CopyPicture(*picture, from, *screen, to, clip);
      EXPECT_EQ(Differences(*screen, expected), 0)
          << SDL_GetPixelFormatName(screen->format->format) << " at " << to.x;
    }
  }
}

TEST(CopyingTest, GivesWhatTheRendererGivesAStretchedOpaquePicture) {
  std::mt19937 random(19);
  const OwnedSurface picture = Noise(random, 23, 11);
  const SDL_Rect from{2, 1, 19, 9};
  std::vector<Uint32> scratch;
  for (const OwnedSurface& screen : NoisyScreens(random)) {
    ASSERT_TRUE(screen);
    // Inside the clip, and beyond the screen while the clip cuts it.
    for (const auto& [to, clip] : {std::pair{SDL_Rect{3, 2, 47, 13}, kScreen},
                                   {SDL_Rect{-9, 3, 90, 11}, SDL_Rect{5, 0, 40, 19}}}) {
      Renderer renderer(*screen, clip);
      const SDL_Surface& expected =
          renderer.Copy(*picture, from, to, kUntinted, SDL_BLENDMODE_NONE);
      // The mode that replaces pixels goes through the same function as the blending ones, and has
      // to work on a screen without alpha too.
      ASSERT_TRUE(BlendStretched(*picture, from, *screen, to, clip, kUntinted, SDL_BLENDMODE_NONE,
                                 scratch));
      EXPECT_EQ(Differences(*screen, expected), 0)
          << SDL_GetPixelFormatName(screen->format->format) << " at " << to.x;
    }
  }
}

// A false result means that the function does not take the case on. Untinted copies must be
// accepted in every flip, whereas a tint's alpha of 128 in the replacing mode must be turned down.
TEST(CopyingTest, GivesWhatTheRendererGivesAFlippedOpaquePicture) {
  std::mt19937 random(17);
  const OwnedSurface picture = Noise(random, 23, 11);
  const SDL_Rect from{1, 2, 21, 9};
  const SDL_Rect clip{4, 2, 50, 15};
  std::vector<Uint32> scratch;
  for (const OwnedSurface& screen : NoisyScreens(random)) {
    ASSERT_TRUE(screen);
    for (const SDL_RendererFlip flip : kFlips) {
      for (const SDL_Rect& to : kMirroredTargets) {
        Renderer renderer(*screen, clip);
        const SDL_Surface& expected =
            renderer.Copy(*picture, from, to, kUntinted, SDL_BLENDMODE_NONE, flip);
        ASSERT_TRUE(BlendMirrored(*picture, from, *screen, to, clip, kUntinted, SDL_BLENDMODE_NONE,
                                  flip, scratch));
        EXPECT_EQ(Differences(*screen, expected), 0)
            << SDL_GetPixelFormatName(screen->format->format) << " flip " << flip << " at " << to.x
            << "," << to.y;
      }
    }
  }
  // Tinted, the renderer copies it its own way.
  EXPECT_FALSE(BlendMirrored(*picture, from, *NewSurface(kWidth, kHeight), {0, 0, 21, 9}, clip,
                             {255, 255, 255, 128}, SDL_BLENDMODE_NONE, SDL_FLIP_HORIZONTAL,
                             scratch));
}

TEST_P(BlendingTest, GivesWhatTheRendererGivesAFilledRectangle) {
  const auto [mode, color] = GetParam();
  // Leaves a border of the screen on every side, so a fill that strays outside its area shows as a
  // difference. A row of 61 pixels is seven eights, a four and one more.
  const SDL_Rect area{3, 2, 61, 16};
  Renderer renderer(*screen_, kScreen);
  const SDL_Surface& expected = renderer.Fill(area, color, mode);
  BlendColor(color, *screen_, area, mode);
  EXPECT_EQ(Differences(*screen_, expected), 0);
}

// A colour is blended in rows of eight, four and single pixels, with sums worked out once.
TEST(ColorBlendingTest, GivesWhatTheRendererGivesForEveryAlpha) {
  std::mt19937 random(11);
  const OwnedSurface screen = Noise(random, kWidth, kHeight);
  for (const SDL_BlendMode mode : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
    // The alpha also sets the width of the area, 56 to 63 pixels, so each remainder comes up with
    // 32 alphas. Alpha 7 gives 63: seven eights, a four and three single pixels.
    for (int alpha = 0; alpha < 256; ++alpha) {
      const SDL_Color color{static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                            static_cast<Uint8>(random()), static_cast<Uint8>(alpha)};
      // Every count of pixels left over after the eights, and after the fours.
      const SDL_Rect area{1, 1, 56 + alpha % 8, 17};
      Renderer renderer(*screen, kScreen);
      const SDL_Surface& expected = renderer.Fill(area, color, mode);
      const OwnedSurface shown(SDL_DuplicateSurface(screen.get()));
      BlendColor(color, *shown, area, mode);
      EXPECT_EQ(Differences(*shown, expected), 0) << "mode " << mode << ", alpha " << alpha;
    }
  }
}

// A redrawn part of the screen must match what drawing the whole picture gave it.
TEST(TurnedBlendingTest, GivesEachPixelTheSameWhereverTheClipCutsThePicture) {
  constexpr int kSide = 300;
  std::mt19937 random(5);
  const OwnedSurface picture = Noise(random, 23, 11);
  const Vec2 centre{150.3, 149.6};
  const Vec2 across = Vec2{std::cos(0.37), std::sin(0.37)} * 260;
  const Vec2 down = Vec2{-std::sin(0.37), std::cos(0.37)} * 130;
  const Vec2 corner = centre - across * 0.5 - down * 0.5;
  // Corners go top left, top right, bottom left, bottom right, as seen before turning. The turned
  // picture spans about 5.6 to 295 across and 42 to 257 down, so it fits whole on the 300 pixel
  // side and only the clip ever cuts it.
  const Quad to{corner, corner + across, corner + down, corner + across + down};
  const Rect from{0, 0, 23, 11};
  constexpr SDL_Color kTint{255, 255, 255, 200};
  std::vector<Uint32> scratch;
  const OwnedSurface whole = NewSurface(kSide, kSide);
  BlendTurned(*picture, from, *whole, to, {0, 0, kSide, kSide}, kTint, SDL_BLENDMODE_BLEND,
              scratch);
  // Steps of 13 from 7 start the clip at every remainder of eight, so a group of pixels done
  // together begins at a different place in the picture each time. A source position summed up
  // from the clip's edge would round differently from cut to cut and fail here.
  for (int cut = 7; cut < kSide; cut += 13) {
    const OwnedSurface part = NewSurface(kSide, kSide);
    BlendTurned(*picture, from, *part, to, {cut, 0, kSide - cut, kSide}, kTint, SDL_BLENDMODE_BLEND,
                scratch);
    int differences = 0;
    for (int y = 0; y < kSide; ++y) {
      const auto* expected = reinterpret_cast<const Uint32*>(
          static_cast<const Uint8*>(whole->pixels) + y * whole->pitch);
      const auto* shown = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(part->pixels) +
                                                          y * part->pitch);
      // Left of the cut the part is not drawn, so only the columns inside the clip are compared.
      for (int x = cut; x < kSide; ++x) differences += shown[x] != expected[x];
    }
    EXPECT_EQ(differences, 0) << "cut at " << cut;
  }
}

// A copy turned once and blended in later frames, in any clip, gives what turning the picture
// there would: quarter turned, as the arrows of the ways out are, turned a little, and turned
// beyond the screen's edge.
TEST_P(PictureBlendingTest, GivesATurnedCopyTheSamePixelsAsTheTurnedPicture) {
  const auto [mode, tint] = GetParam();
  const Rect from{1, 2, 21, 9};
  // The 21 and 9 are the size of the source part, so a scale of 1 turns it without stretching.
  // With a quarter turn and 1.4, across becomes 29.4 straight down and down becomes 12.6 to the
  // left, which takes the first picture below the 19 rows of the screen.
  const auto turned = [](Vec2 corner, double angle, double scale) {
    const Vec2 across = Vec2{std::cos(angle), std::sin(angle)} * 21 * scale;
    const Vec2 down = Vec2{-std::sin(angle), std::cos(angle)} * 9 * scale;
    return Quad{corner, corner + across, corner + down, corner + across + down};
  };
  std::vector<Uint32> scratch;
  for (const Quad& to : {turned({30.4, 1.2}, std::numbers::pi / 2, 1.4),
                         turned({20.7, 3.1}, 0.37, 1), turned({-6.2, 8.5}, -0.8, 1.1)}) {
    SDL_Point at{};
    // The copy is made without tint, mode or clip, which come in only when it is blended; that is
    // why one copy can serve every round below. It also sets the point where the copy belongs on
    // the screen, and the two must be used together.
    const OwnedSurface copy = TurnedCopy(*picture_, from, {kWidth, kHeight}, to, at, scratch);
    ASSERT_TRUE(copy);
    // The strip of three columns from 31 lies within the second picture but to the right of the
    // other two, so it also tries a clip in which nothing is to be drawn.
    for (const SDL_Rect& clip : {kScreen, SDL_Rect{4, 2, 50, 15}, SDL_Rect{31, 0, 3, kHeight}}) {
      for (const OwnedSurface& screen : NoisyScreens(random_)) {
        const OwnedSurface expected(SDL_DuplicateSurface(screen.get()));
        BlendTurned(*picture_, from, *expected, to, clip, tint, mode, scratch);
        BlendTurnedCopy(*copy, at, *screen, clip, tint, mode);
        EXPECT_EQ(Differences(*screen, *expected), 0)
            << "at " << to[0].x << ", " << to[0].y << " in " << clip.x << ", " << clip.w;
      }
    }
  }
}

// Columns one, three, four and eight pixels wide, which the processor blends eight at a time with
// the rest of each row left over, all give the renderer's sums, for every alpha of the picture and
// of the tint.
TEST(WideBlendingTest, GivesWhatTheRendererGivesInColumnsOfAnyWidth) {
  constexpr int kEight = 8;
  constexpr int kRows = 96;
  std::mt19937 random(3);
  const OwnedSurface picture = NewSurface(kEight, kRows);
  auto* pixels = static_cast<Uint32*>(picture->pixels);
  for (int i = 0; i < kEight * kRows; ++i) {
    // Rows wholly invisible and wholly opaque too, which are passed over, and faint rows, which
    // are passed over under a tint's alpha that takes theirs to nothing, and only then.
    const int row = i / kEight;
    constexpr int kFaintRows = 20;
    const Uint32 alpha = row == 0               ? 0
                         : row == 1             ? 255
                         : row < 2 + kFaintRows ? row - 1
                                                : (i * 37 + row) % 256;
    // Alpha sits in the top byte, above 24 random bits of colour. Rows 2 to 21 hold alphas 1 to
    // 20, one to a row, so a tint's alpha of 3 takes a whole row to nothing (20 * 3 is far below
    // 255). Later rows mix theirs: row 22 begins 134, 171, 208, 245, 26.
    pixels[i] = alpha << 24 | (random() & 0xffffff);
  }
  const OwnedSurface screen = Noise(random, kEight, kRows);
  const SDL_Rect all{0, 0, kEight, kRows};
  // Draws the picture as strips side by side, so that each pixel is blended exactly once. With a
  // width of 3 the strips start at 0, 3 and 6, and the last would reach column 8; the clip cuts it
  // to two columns.
  const auto blend_in_columns = [&](int width, SDL_Color tint, SDL_BlendMode mode) {
    OwnedSurface shown(SDL_DuplicateSurface(screen.get()));
    for (int x = 0; x < kEight; x += width) {
      const SDL_Rect columns{x, 0, width, kRows};
      BlendPicture(*picture, columns, *shown, columns, all, tint, mode);
    }
    return shown;
  };
  for (const SDL_BlendMode mode : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
    for (int alpha = 0; alpha < 256; ++alpha) {
      // One round goes without any tint, so that the plain picture is tried as well as the tinted
      // ones.
      const bool plain = alpha == 255 && mode == SDL_BLENDMODE_BLEND;
      const SDL_Color tint =
          plain ? kUntinted
                : SDL_Color{static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                            static_cast<Uint8>(random()), static_cast<Uint8>(alpha)};
      Renderer renderer(*screen, all);
      // Points into the renderer's own surface, so the renderer has to live through the
      // comparisons below. One expected picture serves all four widths, since the way the columns
      // are split must not change a pixel.
      const auto* expected =
          static_cast<const Uint32*>(renderer.Copy(*picture, all, all, tint, mode).pixels);
      for (const int width : {1, 3, 4, kEight}) {
        const OwnedSurface shown = blend_in_columns(width, tint, mode);
        int differences = 0;
        // A flat index is enough here because eight pixels of four bytes leave no padding at the
        // end of a row.
        for (int i = 0; i < kEight * kRows; ++i) {
          differences += static_cast<const Uint32*>(shown->pixels)[i] != expected[i];
        }
        EXPECT_EQ(differences, 0) << "mode " << mode << ", alpha " << alpha << ", width " << width;
      }
    }
  }
}

// The alphas include both ends, 0 and 255, and 1 next to nothing. The tint with alpha 0 must leave
// the screen as it was, despite its strong colours.
INSTANTIATE_TEST_SUITE_P(TintsAndModes, PictureBlendingTest,
                         testing::Values(Case{SDL_BLENDMODE_BLEND, kUntinted},
                                         Case{SDL_BLENDMODE_BLEND, {255, 255, 255, 128}},
                                         Case{SDL_BLENDMODE_BLEND, {200, 100, 50, 255}},
                                         Case{SDL_BLENDMODE_BLEND, {0, 255, 17, 1}},
                                         Case{SDL_BLENDMODE_BLEND, {255, 0, 254, 0}},
                                         Case{SDL_BLENDMODE_BLEND, {91, 182, 255, 233}},
                                         Case{SDL_BLENDMODE_ADD, {91, 182, 255, 233}},
                                         Case{SDL_BLENDMODE_ADD, {255, 255, 255, 128}},
                                         Case{SDL_BLENDMODE_ADD, kUntinted}));
// Combine yields tuples of mode and colour, which is just what Case is, and gives ten cases from
// two modes and five colours.
INSTANTIATE_TEST_SUITE_P(
    ColoursAndModes, BlendingTest,
    testing::Combine(testing::Values(SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD),
                     testing::Values(SDL_Color{255, 255, 255, 128}, SDL_Color{200, 100, 50, 255},
                                     SDL_Color{0, 255, 17, 1}, SDL_Color{91, 182, 255, 233},
                                     kUntinted)));

}  // namespace
}  // namespace wh
