#include "desktop/frame_damage.h"

#include <gtest/gtest.h>

#include <numbers>
#include <random>

#include "desktop/desktop.h"
#include "desktop/headless_display.h"
#include "desktop/kept_areas.h"
#include "desktop/pixels.h"
#include "desktop/rects.h"
#include "desktop/screenshot.h"
#include "desktop/sdl_graphics.h"
#include "engine/base/names.h"
#include "support/temp_folder.h"

namespace wh {
namespace {

DrawnPiece PieceAt(uint64_t raster, SDL_Rect reach) {
  const auto [x, y, w, h] = reach;
  return {.raster = raster,
          .to = Quad{Vec2{x, y}, Vec2{x + w, y}, Vec2{x, y + h}, Vec2{x + w, y + h}},
          .clip = {0, 0, 1000, 1000},
          .reach = reach};
}

int64_t PixelsIn(const Damage& damage) {
  int64_t pixels = 0;
  for (const SDL_Rect& rect : damage.rectangles()) pixels += int64_t{rect.w} * rect.h;
  return pixels;
}

// The frame's bookkeeping tests rectangles inline; its answers must be SDL's, empty and
// negative sizes included, and a result may be written over one of the two.
TEST(RectsTest, AnswerAsSdlDoes) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> place(-4, 12);
  std::uniform_int_distribution<int> size(-2, 9);
  const auto any = [&] {
    return SDL_Rect{place(random), place(random), size(random), size(random)};
  };
  for (int i = 0; i < 2000; ++i) {
    const SDL_Rect a = any();
    const SDL_Rect b = any();
    EXPECT_EQ(RectsMeet(a, b), SDL_HasIntersection(&a, &b) == SDL_TRUE);
    SDL_Rect sdl{};
    SDL_Rect ours{};
    const bool sdl_meets = SDL_IntersectRect(&a, &b, &sdl);
    EXPECT_EQ(IntersectRects(a, b, ours), sdl_meets);
    if (sdl_meets) {
      EXPECT_TRUE(SDL_RectEquals(&ours, &sdl));
    }
    SDL_Rect over = a;
    EXPECT_EQ(IntersectRects(over, b, over), sdl_meets);
    if (sdl_meets) {
      EXPECT_TRUE(SDL_RectEquals(&over, &sdl));
    }
    SDL_UnionRect(&a, &b, &sdl);
    ours = UnionOf(a, b);
    EXPECT_TRUE(SDL_RectEquals(&ours, &sdl) || (SDL_RectEmpty(&ours) && SDL_RectEmpty(&sdl)));
  }
}

TEST(DamageTest, RectanglesNeverOverlapAndHoldAllThatWasAdded) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> at(0, 900);
  std::uniform_int_distribution<int> size(1, 120);
  for (int round = 0; round < 50; ++round) {
    Damage damage;
    std::vector<SDL_Rect> added(1 + round * 3);  // beyond the most that are kept
    for (SDL_Rect& rect : added) {
      rect = {at(random), at(random), size(random), size(random)};
      damage.Add(rect);
    }
    const std::vector<SDL_Rect>& held = damage.rectangles();
    EXPECT_LE(held.size(), Damage::kMostRectangles);
    for (size_t i = 0; i < held.size(); ++i) {
      for (size_t j = i + 1; j < held.size(); ++j) {
        EXPECT_FALSE(SDL_HasIntersection(&held[i], &held[j])) << round;
      }
    }
    constexpr int kSide = 1024;
    std::vector<bool> covered(kSide * kSide);
    for (const SDL_Rect& rect : held) {
      for (int y = rect.y; y < rect.y + rect.h; ++y) {
        for (int x = rect.x; x < rect.x + rect.w; ++x) covered[y * kSide + x] = true;
      }
    }
    for (const SDL_Rect& rect : added) {
      for (int y = rect.y; y < rect.y + rect.h; ++y) {
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
          ASSERT_TRUE(covered[y * kSide + x]) << round << ": " << x << ", " << y;
        }
      }
    }
  }
}

TEST(DamageTest, HoldsLittleMoreThanWhatWasAdded) {
  struct Case {
    const char* what;
    std::vector<SDL_Rect> added;
    int64_t pixels;
  };
  const std::vector<Case> cases = {
      {"a corner", {{0, 0, 100, 10}, {0, 0, 10, 100}}, 1900},
      {"a cross", {{0, 45, 100, 10}, {45, 0, 10, 100}}, 1900},
      {"one inside another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, 10000},
      {"nearly the same", {{0, 0, 100, 100}, {2, 1, 100, 100}}, 102 * 101},
  };
  for (const Case& each : cases) {
    Damage damage;
    for (const SDL_Rect& rect : each.added) damage.Add(rect);
    EXPECT_EQ(PixelsIn(damage), each.pixels) << each.what;
  }
}

// How many pixels are drawn again between two frames' pieces.
struct DamageCase {
  const char* what;
  std::vector<DrawnPiece> before;
  std::vector<DrawnPiece> now;
  int64_t pixels;
};

void ExpectDamage(const std::vector<DamageCase>& cases) {
  for (const DamageCase& each : cases) {
    EXPECT_EQ(PixelsIn(DamageBetween(each.before, each.now)), each.pixels) << each.what;
  }
}

TEST(DamageTest, OnlyWhatChangedIsDrawnAgain) {
  const DrawnPiece back = PieceAt(1, {0, 0, 800, 600});
  const DrawnPiece lamp = PieceAt(2, {100, 100, 10, 10});
  const DrawnPiece moved_lamp = PieceAt(2, {300, 100, 10, 10});
  const DrawnPiece cup = PieceAt(3, {105, 105, 10, 10});
  const DrawnPiece far_cup = PieceAt(3, {500, 500, 10, 10});
  DrawnPiece faded_lamp = lamp;
  faded_lamp.tint.a = 100;

  ExpectDamage({
      {"the same", {back, lamp, cup}, {back, lamp, cup}, 0},
      {"moved", {back, lamp}, {back, moved_lamp}, 200},
      {"faded", {back, lamp}, {back, faded_lamp}, 100},
      {"gone", {back, lamp, far_cup}, {back, lamp}, 100},
      {"new", {back}, {back, far_cup}, 100},
      {"apart, in another order", {back, lamp, far_cup}, {back, far_cup, lamp}, 100},
      {"overlapping, in another order", {back, lamp, cup}, {back, cup, lamp}, 100},
      {"the back changed", {back, lamp}, {PieceAt(4, {0, 0, 800, 600}), lamp}, 800 * 600},
      {"a first frame", {}, {lamp, far_cup}, 200},
  });
}

// A cross of 40 by 30 pixels, drawn pixel for pixel, whose corners are transparent.
DrawnPiece CrossAt(int x, int y, SDL_Rect reach) {
  static const auto bands = std::make_shared<const std::vector<SDL_Rect>>(
      std::vector<SDL_Rect>{{10, 0, 20, 10}, {0, 10, 40, 10}, {10, 20, 20, 10}});
  DrawnPiece cross = PieceAt(5, {x, y, 40, 30});
  cross.reach = reach;
  cross.painted = bands;
  cross.painted_at = {x, y};
  return cross;
}

DrawnPiece CrossAt(int x, int y) { return CrossAt(x, y, {x, y, 40, 30}); }

TEST(DamageTest, APieceDrawnPixelForPixelChangesOnlyWhereItsPixelsShow) {
  const DrawnPiece back = PieceAt(1, {0, 0, 800, 600});
  const DrawnPiece cross = CrossAt(100, 100);
  DrawnPiece faded = cross;
  faded.tint.a = 100;

  ExpectDamage({
      {"new", {back}, {back, cross}, 800},
      {"faded", {back, cross}, {back, faded}, 800},
      // Each row where it was or is, to its own columns: not 40 by 31.
      {"a pixel lower", {back, cross}, {back, CrossAt(100, 101)}, 840},
      {"a pixel to the right", {back, cross}, {back, CrossAt(101, 100)}, 830},
      {"cut by its clip",
       {back, CrossAt(100, 100, {100, 100, 40, 15})},
       {back, CrossAt(100, 101, {100, 101, 40, 14})},
       200 + 40 + 40 * 4},
      {"far from where it was", {back, cross}, {back, CrossAt(100, 300)}, 1600},
  });
}

TEST(DamageTest, APieceThatADifferentCutWouldChangeIsTakenInWhole) {
  DrawnPiece stretched = PieceAt(1, {0, 0, 100, 100});
  stretched.drawn_whole = true;
  const DrawnPiece spark = PieceAt(2, {90, 90, 30, 30});
  const Damage damage = DamageBetween(std::vector{stretched}, std::vector{stretched, spark});
  ASSERT_EQ(damage.rectangles().size(), 1);
  EXPECT_TRUE(damage.Holds({0, 0, 120, 120}));
}

TEST(DamageTest, APieceThatIsCostlyInEachAreaJoinsTheAreasItMeets) {
  DrawnPiece zoomed = PieceAt(1, {0, 0, 800, 600});
  zoomed.drawn_once = true;
  const DrawnPiece spark = PieceAt(2, {10, 10, 10, 10});
  const DrawnPiece far_spark = PieceAt(3, {100, 200, 10, 10});
  const Damage damage = DamageBetween(std::vector{zoomed}, std::vector{zoomed, spark, far_spark});
  ASSERT_EQ(damage.rectangles().size(), 1);
  EXPECT_EQ(PixelsIn(damage), 100 * 200);
}

DrawnPiece OpaqueAt(uint64_t raster, SDL_Rect reach) {
  DrawnPiece piece = PieceAt(raster, reach);
  piece.covers = true;
  return piece;
}

// Which areas a split gives, in any order, and whether they hold each pixel of the areas split
// once and none beside.
std::vector<SDL_Rect> Sorted(std::vector<SDL_Rect> rects) {
  std::ranges::sort(rects, [](const SDL_Rect& a, const SDL_Rect& b) {
    return std::tie(a.y, a.x, a.h, a.w) < std::tie(b.y, b.x, b.h, b.w);
  });
  return rects;
}

bool TileExactly(const std::vector<SDL_Rect>& split, const std::vector<SDL_Rect>& areas) {
  int64_t split_pixels = 0;
  int64_t area_pixels = 0;
  for (const SDL_Rect& area : areas) area_pixels += int64_t{area.w} * area.h;
  for (size_t i = 0; i < split.size(); ++i) {
    split_pixels += int64_t{split[i].w} * split[i].h;
    const bool inside = std::ranges::any_of(areas, [&](const SDL_Rect& area) {
      SDL_Rect common{};
      return IntersectRects(split[i], area, common) && SDL_RectEquals(&common, &split[i]);
    });
    if (!inside) return false;
    for (size_t j = i + 1; j < split.size(); ++j) {
      if (RectsMeet(split[i], split[j])) return false;
    }
  }
  return split_pixels == area_pixels;
}

// A piece of a picture that drifts over the room, as each of the memories' pieces does, leaves a
// strip of a pixel where it was beside where it is: the room need not be drawn again under it.
TEST(SplitAtCoversTest, LeavesUnderAnOpaquePieceOnlyTheStripsItDoesNotCover) {
  const SDL_Rect area{100, 100, 201, 101};  // where it was and where it is
  const DrawnPiece room = OpaqueAt(1, {0, 0, 1000, 1000});
  const DrawnPiece piece = OpaqueAt(2, {101, 100, 200, 100});
  const DrawnPiece glow = PieceAt(3, {90, 90, 60, 60});
  DrawnPiece whole = PieceAt(4, {250, 150, 80, 80});
  whole.drawn_whole = true;
  DrawnPiece once = whole;
  once.drawn_whole = false;
  once.drawn_once = true;
  const DrawnPiece small = OpaqueAt(5, {150, 150, 40, 40});
  const DrawnPiece over_all = OpaqueAt(6, {50, 50, 400, 400});
  const DrawnPiece lower_part = OpaqueAt(7, {100, 100, 100, 101});
  struct Case {
    const char* what;
    std::vector<DrawnPiece> pieces;
    std::vector<SDL_Rect> split;
  };
  const std::vector<Case> cases{
      {"a room alone covers all of the area", {room, glow}, {area}},
      {"above the room, the piece leaves a strip",
       {room, piece, glow},
       {{101, 100, 200, 100}, {100, 200, 201, 1}, {100, 100, 1, 100}}},
      {"one that covers all of it above the piece spares more", {room, piece, over_all}, {area}},
      {"a piece drawn whole must not be cut", {room, piece, whole}, {area}},
      {"nor one that is drawn once for all", {room, piece, once}, {area}},
      {"a small one spares too little", {room, small}, {area}},
      {"the larger of two is taken first, and the other then covers a strip it left",
       {room, lower_part, OpaqueAt(8, {120, 100, 181, 100})},
       {{120, 100, 181, 100}, {100, 200, 201, 1}, {100, 100, 20, 100}}},
  };
  for (const Case& c : cases) {
    const std::vector<SDL_Rect> split = SplitAtCovers(std::vector{area}, c.pieces);
    EXPECT_TRUE(TileExactly(split, {area})) << c.what;
    const std::vector<SDL_Rect> sorted = Sorted(split);
    const std::vector<SDL_Rect> expected = Sorted(c.split);
    EXPECT_TRUE(std::ranges::equal(
        sorted, expected,
        [](const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b); }))
        << c.what << ": " << split.size() << " areas";
  }
}

// However many pieces cover parts of however many areas, the split holds each pixel once.
TEST(SplitAtCoversTest, HoldsEachPixelOfTheAreasOnce) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> at(0, 400);
  std::uniform_int_distribution<int> size(1, 300);
  for (int round = 0; round < 40; ++round) {
    Damage damage;
    for (int i = 0; i < 1 + round; ++i)
      damage.Add({at(random), at(random), size(random), size(random)});
    std::vector<DrawnPiece> pieces;
    for (int i = 0; i < 2 + round; ++i) {
      pieces.push_back(OpaqueAt(i, {at(random), at(random), size(random), size(random)}));
      pieces.back().covers = i % 3 != 0;
    }
    const std::vector<SDL_Rect> split = SplitAtCovers(damage.rectangles(), pieces);
    EXPECT_TRUE(TileExactly(split, damage.rectangles())) << round;
    EXPECT_LE(split.size(), std::max(damage.rectangles().size(), 2 * Damage::kMostRectangles));
  }
}

Uint32 PixelAt(const SDL_Surface& surface, int x, int y) {
  return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / sizeof(Uint32) + x];
}

void FillSurface(SDL_Surface& surface, Uint32 value) {
  auto* pixels = static_cast<Uint32*>(surface.pixels);
  std::fill(pixels, pixels + surface.h * surface.pitch / sizeof(Uint32), value);
}

// A glow that pulses slowly leaves its area as it was for some frames at a time: what was kept
// under it is still copied when it draws the area again, while the same pieces lie below it.
TEST(KeptAreasTest, CopiesWhatWasKeptForAWhileAfterTheAreaWasLastDrawn) {
  constexpr SDL_Rect kArea{8, 8, 16, 16};
  const std::vector<DrawnPiece> below{PieceAt(1, {0, 0, 64, 64}), PieceAt(2, {4, 4, 24, 24})};
  const OwnedSurface screen = NewSurface(64, 64);
  for (const int unseen : {0, 5, 28, 29, 30, 31}) {
    KeptAreas kept;
    FillSurface(*screen, 0xff102030);
    // Kept only where the frame before drew the same area.
    kept.EndFrame(std::vector{kArea});
    ASSERT_TRUE(kept.Wanted(kArea));
    kept.Keep(*screen, kArea, below);
    kept.EndFrame(std::vector{kArea});
    for (int frame = 0; frame < unseen; ++frame) kept.EndFrame(std::vector{SDL_Rect{40, 40, 8, 8}});
    FillSurface(*screen, 0xff000000);
    const bool copied = kept.CopyOnto(*screen, kArea, below);
    EXPECT_EQ(copied, unseen < 30) << unseen << " frames unseen";
    EXPECT_EQ(PixelAt(*screen, 8, 8), copied ? 0xff102030 : 0xff000000) << unseen;
    EXPECT_EQ(PixelAt(*screen, 7, 8), 0xff000000) << unseen;
    // Not where other pieces lie below it.
    EXPECT_FALSE(kept.CopyOnto(*screen, kArea, std::vector{below.front()})) << unseen;
  }
}

// Those kept hold no more than the screen together, and make room by letting go of the ones
// drawn longest ago, but never of one that the frame drew.
TEST(KeptAreasTest, MakeRoomByLettingGoOfThoseDrawnLongestAgo) {
  const OwnedSurface screen = NewSurface(64, 64);
  FillSurface(*screen, 0xff405060);
  const std::vector<DrawnPiece> below{PieceAt(1, {0, 0, 64, 64}), PieceAt(2, {0, 0, 8, 8})};
  const SDL_Rect top{0, 0, 64, 24};
  const SDL_Rect middle{0, 24, 64, 24};
  const SDL_Rect bottom{0, 40, 64, 24};
  KeptAreas kept;
  kept.EndFrame(std::vector{top, middle});
  kept.Keep(*screen, top, below);
  kept.Keep(*screen, middle, below);
  kept.EndFrame(std::vector{top, middle});
  kept.EndFrame(std::vector{middle, bottom});
  // The three would hold more than the screen: the top, drawn longest ago, gives way.
  kept.Keep(*screen, bottom, below);
  kept.EndFrame(std::vector{middle, bottom});
  EXPECT_FALSE(kept.CopyOnto(*screen, top, below));
  EXPECT_TRUE(kept.CopyOnto(*screen, middle, below));
  EXPECT_TRUE(kept.CopyOnto(*screen, bottom, below));
  // In a frame that keeps the middle again, a whole screen finds no room: the middle stays.
  kept.Keep(*screen, middle, below);
  kept.Keep(*screen, {0, 0, 64, 64}, below);
  EXPECT_TRUE(kept.CopyOnto(*screen, middle, below));
  EXPECT_FALSE(kept.CopyOnto(*screen, {0, 0, 64, 64}, below));
}

// Frames that change a little each time look to the pixel as if each were drawn from nothing.
class RetainedFramesTest : public testing::Test {
 protected:
  static constexpr WindowSize kSize{160, 120};
  static constexpr Rect kView{0, 0, 160, 120};
  static constexpr Rect kWhole{0, 0, 1, 1};

  struct Sprite {
    int picture = 0;
    Vec2 at;
    Vec2 scale{1, 1};
    double turn = 0;
    Rect part = kWhole;
    Paint paint;
    bool clipped = false;
  };

  // The pictures of one desktop.
  struct Screen {
    explicit Screen(double gamma)
        : gamma(gamma), desktop({.headless = true, .window_size = kSize}) {
      desktop.platform().window.SetGamma(gamma);
      for (const char* shapes : kShapes) {
        pictures.push_back(desktop.platform().graphics.LoadPicture(
            {.svg = Name(R"(<svg width="24" height="16">{}</svg>)", shapes)}));
      }
    }

    Screenshot Draw(const std::vector<Sprite>& sprites, const std::string& file) {
      Graphics& graphics = desktop.platform().graphics;
      graphics.BeginFrame(kView);
      for (const Sprite& sprite : sprites) {
        graphics.SetClip(sprite.clipped ? std::optional(Rect{30, 20, 70, 50}) : std::nullopt);
        const Transform placed = Transform::From(sprite.at, sprite.scale, sprite.turn);
        graphics.DrawPicture(*pictures[sprite.picture], sprite.part,
                             placed.Apply(Rect::Centred({24, 16})), sprite.paint);
      }
      EXPECT_TRUE(graphics.SaveFrame(file));
      graphics.EndFrame();
      return Screenshot(file);
    }

    double gamma;
    Desktop desktop;
    std::vector<std::unique_ptr<Texture>> pictures;
  };

  // How many pixels `kept`, which drew the frames before, shows otherwise than a new screen would.
  int DifferencesFromNew(Screen& kept, const std::vector<Sprite>& sprites) {
    const Screenshot shown = kept.Draw(sprites, folder_.PathOf("kept.png"));
    Screen fresh(kept.gamma);
    return shown.Differences(fresh.Draw(sprites, folder_.PathOf("fresh.png")));
  }

  static constexpr std::array kShapes{
      R"(<rect width="24" height="16" fill="#3a6"/>)",  // plain and opaque
      R"(<rect width="24" height="16" fill="#fd2"/><circle cx="8" cy="8" r="6" fill="#a13"/>)",
      R"(<circle cx="12" cy="8" r="7" fill="#28f" fill-opacity="0.6"/>)",
      R"(<path d="M0 16L12 0L24 16z" fill="#fff"/>)",
  };

  Sprite RandomSprite() {
    Sprite sprite;
    sprite.picture = Pick(kShapes.size());
    sprite.at = {Pick(180) - 10, Pick(140) - 10};
    if (Pick(3) == 0) sprite.scale = {0.5 + Pick(8) * 0.37, 0.5 + Pick(8) * 0.29};
    if (Pick(6) == 0) sprite.scale.x = -sprite.scale.x;
    if (Pick(5) == 0) sprite.turn = Pick(12) * std::numbers::pi / 7;
    if (Pick(6) == 0) sprite.part = {0.25, 0, 0.5, 1};
    if (Pick(3) == 0) sprite.paint = {.color = {1, 0.5, 0.8}, .alpha = 0.3 + Pick(7) * 0.1};
    if (Pick(7) == 0) sprite.paint.blend = Blend::kAdditive;
    sprite.clipped = Pick(5) == 0;
    return sprite;
  }

  // One of a few small changes.
  void Change(std::vector<Sprite>& sprites) {
    Sprite& some = sprites[Pick(sprites.size())];
    switch (Pick(6)) {
      case 0: some.at = some.at + Vec2{Pick(5) - 2, Pick(3) - 1}; break;
      case 1: some.paint.alpha = Pick(10) * 0.1; break;
      case 2: some.turn += 0.1; break;
      case 3: std::swap(some, sprites[Pick(sprites.size())]); break;
      case 4: sprites.push_back(RandomSprite()); break;
      default:
        if (sprites.size() > 2) sprites.erase(sprites.begin() + Pick(sprites.size()));
    }
  }

  int Pick(size_t choices) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(choices) - 1)(random_);
  }

  std::mt19937 random_{11};
  TempFolder folder_;
};

TEST_F(RetainedFramesTest, LookAsIfDrawnFromNothing) {
  for (const double gamma : {1.0, 1.4}) {
    Screen kept(gamma);
    std::vector<Sprite> sprites(12);
    std::ranges::generate(sprites, [&] { return RandomSprite(); });
    for (int frame = 0; frame < 120; ++frame) {
      // Some frames change nothing, and some change several things.
      for (int change = frame % 4; change > 0; --change) Change(sprites);
      ASSERT_EQ(DifferencesFromNew(kept, sprites), 0) << "frame " << frame << ", gamma " << gamma;
    }
  }
}

// A veil that fades over pictures that change below and above it lets the pictures below be kept
// apart from the screen, and copied from there.
TEST_F(RetainedFramesTest, LookAsIfDrawnFromNothingUnderAFadingVeil) {
  Screen kept(1.4);
  std::vector<Sprite> below(20);
  std::vector<Sprite> above(3);
  std::ranges::generate(below, [&] { return RandomSprite(); });
  below.front() = {.picture = 1, .at = {80, 60}, .scale = {7, 8}};
  std::ranges::generate(above, [&] { return RandomSprite(); });
  for (int frame = 0; frame < 80; ++frame) {
    const Sprite veil{
        .picture = 1, .at = {80, 60}, .scale = {7, 8}, .paint = {.alpha = 0.02 + frame * 0.012}};
    Change(frame % 3 == 0 ? below : above);
    below.front() = {.picture = 1, .at = {80, 60}, .scale = {7, 8}};
    std::vector<Sprite> sprites = below;
    sprites.push_back(veil);
    sprites.insert(sprites.end(), above.begin(), above.end());
    ASSERT_EQ(DifferencesFromNew(kept, sprites), 0) << "frame " << frame;
  }
}

// A veil that comes and goes, so that the underlay is taken up, left and taken up again, and
// filled over several frames where it holds little of what it should.
TEST_F(RetainedFramesTest, LookAsIfDrawnFromNothingWhileTheUnderlayComesAndGoes) {
  Screen kept(1);
  std::vector<Sprite> below(20);
  std::ranges::generate(below, [&] { return RandomSprite(); });
  for (int frame = 0; frame < 90; ++frame) {
    Change(below);
    below.front() = {.picture = 1, .at = {80, 60}, .scale = {7, 8}};
    std::vector<Sprite> sprites = below;
    if (frame % 30 < 20) {
      sprites.push_back({.picture = 1,
                         .at = {80, 60},
                         .scale = {7, 8},
                         .paint = {.alpha = 0.1 + (frame % 10) * 0.05}});
    }
    if (frame % 15 == 0) std::ranges::generate(below, [&] { return RandomSprite(); });
    ASSERT_EQ(DifferencesFromNew(kept, sprites), 0) << "frame " << frame;
  }
}

// A glow that pulses in place over still pictures, as a hint's does, lets the area under it be
// kept and copied, until what lies below it there changes too.
TEST_F(RetainedFramesTest, LookAsIfDrawnFromNothingUnderAGlowThatPulsesInPlace) {
  Screen kept(1.4);
  std::vector<Sprite> below(12);
  std::ranges::generate(below, [&] { return RandomSprite(); });
  // Under the glow, so that the area there always holds several pictures.
  below.push_back({.picture = 0, .at = {62, 48}});
  below.push_back({.picture = 2, .at = {58, 52}, .scale = {1.5, 1.5}});
  std::vector<Sprite> above(3);
  std::ranges::generate(above, [&] { return RandomSprite(); });
  for (int frame = 0; frame < 60; ++frame) {
    const Sprite glow{.picture = 2,
                      .at = {60, 50},
                      .scale = {2, 2},
                      .paint = {.alpha = 0.3 + 0.2 * std::sin(frame * 0.4),
                                .blend = frame % 2 ? Blend::kAdditive : Blend::kNormal}};
    if (frame % 9 == 4) Change(below);
    // Within the glow's area, which is then drawn again as before.
    if (frame % 7 == 3) below.back().paint.alpha = 0.4 + 0.2 * (frame % 3);
    if (frame % 5 == 2) Change(above);
    std::vector<Sprite> sprites = below;
    sprites.push_back(glow);
    sprites.insert(sprites.end(), above.begin(), above.end());
    ASSERT_EQ(DifferencesFromNew(kept, sprites), 0) << "frame " << frame;
  }
}

// Once a veil has faded in over a room, which leaves the room in the underlay, the area under a
// glow that pulses over both is kept as well, and what changes below it in the room shows still.
TEST_F(RetainedFramesTest, LookAsIfDrawnFromNothingUnderAGlowOverAVeil) {
  Screen kept(1);
  std::vector<Sprite> below(16);
  std::ranges::generate(below, [&] { return RandomSprite(); });
  below.front() = {.picture = 1, .at = {80, 60}, .scale = {7, 8}};
  // Under the glow, one in the underlay and one above it.
  below[1] = {.picture = 0, .at = {64, 50}};
  below.push_back({.picture = 2, .at = {58, 52}, .scale = {1.5, 1.5}});
  for (int frame = 0; frame < 60; ++frame) {
    const Sprite veil{.picture = 1,
                      .at = {80, 60},
                      .scale = {7, 8},
                      .paint = {.alpha = 0.02 + (frame < 20 ? frame : 20 + frame / 5) * 0.01}};
    const Sprite glow{
        .picture = 2,
        .at = {60, 50},
        .scale = {2, 2},
        .paint = {.alpha = 0.3 + 0.2 * std::sin(frame * 0.4), .blend = Blend::kAdditive}};
    if (frame % 7 == 3) below.back().paint.alpha = 0.4 + 0.2 * (frame % 3);
    if (frame % 6 == 1) below[1].paint.alpha = 0.5 + 0.1 * (frame % 4);
    std::vector<Sprite> sprites = below;
    sprites.push_back(veil);
    sprites.push_back({.picture = 3, .at = {62, 48}});
    if (frame >= 20) sprites.push_back(glow);
    ASSERT_EQ(DifferencesFromNew(kept, sprites), 0) << "frame " << frame;
  }
}

// Large opaque pieces that drift by fractions of a pixel, over pictures and under others, as the
// memories' pieces of one picture do, leave the pictures under them undrawn and the strips beside
// them as they would be drawn from nothing.
TEST_F(RetainedFramesTest, LookAsIfDrawnFromNothingAroundOpaquePiecesThatDrift) {
  Screen kept(1);
  std::vector<Sprite> below(10);
  std::ranges::generate(below, [&] { return RandomSprite(); });
  std::vector<Sprite> above(4);
  std::ranges::generate(above, [&] { return RandomSprite(); });
  for (int frame = 0; frame < 40; ++frame) {
    std::vector<Sprite> sprites = below;
    for (int piece = 0; piece < 3; ++piece) {
      const double drift = 0.3 * frame + piece;
      sprites.push_back({.picture = 1,
                         .at = {40 + 35 * piece + drift, 45 + 0.7 * drift},
                         .scale = {2.5 + piece * 0.5, 3},
                         .part = piece == 2 ? Rect{0.25, 0, 0.5, 1} : kWhole,
                         .clipped = piece == 1});
    }
    sprites.insert(sprites.end(), above.begin(), above.end());
    if (frame % 4 == 1) Change(below);
    if (frame % 5 == 2) Change(above);
    ASSERT_EQ(DifferencesFromNew(kept, sprites), 0) << "frame " << frame;
  }
}

// Where an area cuts a turned picture, each pixel takes the same source pixel as it would where
// the whole picture is drawn.
TEST_F(RetainedFramesTest, ATurnedPictureLooksTheSameWhereverAnAreaCutsIt) {
  // Fine stripes, so that the next source pixel over would show.
  std::string stripes;
  for (double x = 0; x < 24; x += 0.5) {
    stripes += Name(R"(<rect x="{}" width="0.25" height="16"/>)", x);
  }
  const auto add_stripes = [&](Screen& screen) {
    screen.pictures.push_back(screen.desktop.platform().graphics.LoadPicture(
        {.svg = Name(R"(<svg width="24" height="16"><g fill="#fff">{}</g></svg>)", stripes)}));
  };
  Screen kept(1);
  add_stripes(kept);
  std::vector<Sprite> sprites{
      {.picture = kShapes.size(), .at = {80, 60}, .scale = {7.3, 7.7}, .turn = 0.37},
      {.picture = 2, .at = {150, 10}, .scale = {2, 2}},
  };
  for (int frame = 0; frame < 40; ++frame) {
    sprites[1].at = sprites[1].at + Vec2{-0.5, 2.5};
    const Screenshot shown = kept.Draw(sprites, folder_.PathOf("kept.png"));
    Screen fresh(1);
    add_stripes(fresh);
    const Screenshot expected = fresh.Draw(sprites, folder_.PathOf("fresh.png"));
    ASSERT_EQ(shown.Differences(expected), 0) << "frame " << frame;
  }
}

// The screen, and the areas of each frame that it was shown in.
class RecordingDisplay : public HeadlessDisplay {
 public:
  using HeadlessDisplay::HeadlessDisplay;
  int64_t shown_pixels = 0;

 protected:
  void ShowFrame(std::span<const SDL_Rect> areas) override {
    shown_pixels = 0;
    for (const SDL_Rect& area : areas) shown_pixels += int64_t{area.w} * area.h;
  }
};

constexpr WindowSize kRoomSize{320, 240};
constexpr Rect kRoom{0, 0, 320, 240};
constexpr Rect kFigure{0, 0, 120, 160};

// A room, a figure that is transparent at its corners and between its arms, with a soft glow on
// its head, and a veil.
constexpr std::array kRoomPictures{
    R"svg(<svg width="320" height="240"><rect width="320" height="240" fill="#246"/>
      <circle cx="100" cy="140" r="80" fill="#a73"/></svg>)svg",
    R"svg(<svg width="120" height="160" viewBox="0 0 48 64">
      <defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="64">
      <stop offset="0" stop-color="#c4e"/><stop offset="1" stop-color="#213"/></linearGradient></defs>
      <path d="M14 62Q8 30 16 12Q24 2 32 12Q40 30 34 62Z" fill="url(#g)" stroke="#000"/>
      <path d="M14 28Q2 36 3 50M34 28Q46 36 45 50" stroke="#a4c" stroke-width="4" fill="none"/>
      <circle cx="24" cy="14" r="9" fill="#cf6" fill-opacity="0.4"/></svg>)svg",
    R"svg(<svg width="30" height="20"><rect width="30" height="20" fill="#fff"/></svg>)svg",
};

// The room, drawn on a screen that keeps its pixels.
struct Room {
  Room() : display(kRoomSize), graphics(display, LargeDrawings::kAwait) {
    for (const char* svg : kRoomPictures) pictures.push_back(graphics.LoadPicture({.svg = svg}));
  }

  Screenshot Draw(double figure_y, double scale, const std::string& file) {
    constexpr Rect kWhole{0, 0, 1, 1};
    graphics.BeginFrame(kRoom);
    graphics.DrawPicture(*pictures[0], kWhole, Transform().Apply(kRoom), {});
    graphics.DrawPicture(
        *pictures[1], kWhole,
        Transform().Apply(Rect{100, figure_y, kFigure.w * scale, kFigure.h * scale}), {});
    graphics.DrawPicture(*pictures[2], kWhole, Transform().Apply(Rect{150, 90, 30, 20}),
                         {.alpha = 0.5});
    EXPECT_TRUE(graphics.SaveFrame(file));
    graphics.EndFrame();
    return Screenshot(file);
  }

  RecordingDisplay display;
  SdlGraphics graphics;
  std::vector<std::unique_ptr<Texture>> pictures;
};

// A figure that bobs a pixel at a time, as the grounds' monster does, at its own size and
// stretched, when it is drawn from the copy kept at that size.
TEST(MovedFigureTest, IsDrawnAgainOnlyWhereItsPixelsShowAndLooksAsIfDrawnFromNothing) {
  const TempFolder folder;
  const auto height_at = [](int frame) { return 30 + std::abs(frame % 12 - 6); };
  for (const double scale : {1.0, 1.25}) {
    Room kept;
    kept.Draw(height_at(0), scale, folder.PathOf("first.png"));
    for (int frame = 1; frame < 24; ++frame) {
      const Screenshot shown = kept.Draw(height_at(frame), scale, folder.PathOf("kept.png"));
      Room fresh;
      const Screenshot expected = fresh.Draw(height_at(frame), scale, folder.PathOf("fresh.png"));
      ASSERT_EQ(shown.Differences(expected), 0) << "frame " << frame << ", scale " << scale;
      // Its box, where it was and where it is, would be a row taller than the figure. A copy is
      // kept from the second frame at a size on.
      const double box = kFigure.w * scale * (kFigure.h * scale + 1);
      if (frame > 2) {
        EXPECT_LT(kept.display.shown_pixels, box * 3 / 4)
            << "frame " << frame << ", scale " << scale;
      }
      EXPECT_GT(kept.display.shown_pixels, 0) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace wh
