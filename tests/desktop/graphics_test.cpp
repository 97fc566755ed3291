#include <chrono>
#include <numbers>
#include <thread>

#include "desktop/artwork.h"
#include "desktop/canvas_test.h"
#include "engine/base/names.h"

namespace wh {
namespace {

class GraphicsTest : public CanvasTest {
 protected:
  std::unique_ptr<Texture> Drawing(std::string_view shapes) {
    return graphics_.LoadPicture({.svg = Name(R"(<svg width="20" height="20">{}</svg>)", shapes)});
  }

  const std::unique_ptr<Texture> white_ = Drawing(R"(<rect width="20" height="20" fill="#fff"/>)");
  const std::unique_ptr<Texture> red_and_blue_ = Drawing(
      R"(<rect width="10" height="20" fill="#f00"/><rect x="10" width="10" height="20" fill="#00f"/>)");
};

TEST_F(GraphicsTest, FitsTheViewBetweenBlackBars) {
  graphics_.BeginFrame({-10, 0, 50, 50});
  Draw(*white_, {-100, -100, 300, 300});
  Draw(*red_and_blue_, {-10, 0, 20, 20});
  const Screenshot shot = Finish();
  EXPECT_EQ(shot.Count(kView, kBlack), 100 * 100);
  EXPECT_EQ(shot.Count({50, 0, 20, 40}, kRed), 20 * 40);
  EXPECT_THAT(shot.At(149, 99), Looks(kWhite));
}

TEST_F(GraphicsTest, FlipsTurnsAndCutsPictures) {
  const Rect own = Rect::Centred({20, 20});
  Draw(*red_and_blue_, {0, 0, 20, 20}, {}, {0.5, 0, 0.5, 1});
  graphics_.DrawPicture(*red_and_blue_, kWhole, Transform::From({50, 50}, {-1, 1}, 0).Apply(own),
                        {});
  graphics_.DrawPicture(*red_and_blue_, kWhole,
                        Transform::From({100, 50}, {1, 1}, std::numbers::pi / 2).Apply(own), {});
  const Screenshot shot = Finish();
  EXPECT_EQ(shot.Count({0, 0, 20, 20}, kBlue), 20 * 20);
  EXPECT_THAT(shot.At(45, 50), Looks(kBlue));
  EXPECT_THAT(shot.At(55, 50), Looks(kRed));
  EXPECT_THAT(shot.At(100, 45), Looks(kBlue));
  EXPECT_THAT(shot.At(100, 55), Looks(kRed));
}

// A picture keeps its rounded edges, so that pictures that touch still do; one that the clip cuts
// keeps its rounded size instead as it drifts, rather than a pixel more or less from frame to
// frame.
TEST_F(GraphicsTest, APictureThatTheClipCutsKeepsItsSizeAsItDrifts) {
  for (const auto& [x, cut, width] : {std::tuple{10.3, false, 51}, std::tuple{10.7, false, 50},
                                      std::tuple{10.3, true, 50}, std::tuple{10.7, true, 50}}) {
    if (cut) graphics_.SetClip(Rect{0, 15, 200, 85});
    Draw(*white_, {x, 10, 50.4, 20});
    graphics_.SetClip(std::nullopt);
    EXPECT_EQ(Finish().Count({0, 20, 200, 1}, kWhite), width) << x << (cut ? ", cut" : "");
  }
}

TEST_F(GraphicsTest, TintsFadesAndAdds) {
  // A plain picture is filled in, and any other is copied.
  const auto notched = Drawing(R"(<rect width="20" height="18" fill="#fff"/>)");
  Draw(*white_, kView, {.color = {1, 0, 0}});
  for (const auto& [picture, y] : {std::pair{white_.get(), 0.0}, {notched.get(), 20.0}}) {
    Draw(*picture, {0, y, 20, 20}, {.color = {0, 0, 1}, .alpha = 0.5});
    Draw(*picture, {20, y, 20, 20}, {.color = {0, 1, 0}, .blend = Blend::kAdditive});
  }
  graphics_.DrawPicture(*white_, kWhole,
                        Transform::From({100, 50}, {1, 1}, 1).Apply(Rect::Centred({20, 20})),
                        {.color = {0, 0, 1}, .alpha = 0.5});
  const Screenshot shot = Finish();
  for (const int y : {10, 30}) {
    EXPECT_THAT(shot.At(10, y), Looks(Rgb{127, 0, 127}));
    EXPECT_THAT(shot.At(30, y), Looks(Rgb{255, 255, 0}));
  }
  EXPECT_THAT(shot.At(100, 50), Looks(Rgb{127, 0, 127}));
}

TEST_F(GraphicsTest, ATurnedPictureCoversItsOwnAreaAndNoMore) {
  const Rect own = Rect::Centred({40, 40});
  graphics_.DrawPicture(*white_, kWhole, Transform::From({60, 50}, {1, 1}, 0.5).Apply(own), {});
  graphics_.SetClip(Rect{140, 0, 60, 50});
  graphics_.DrawPicture(*white_, kWhole, Transform::From({150, 50}, {1, 1}, 2).Apply(own), {});
  const Screenshot shot = Finish();
  EXPECT_NEAR(shot.Count({0, 0, 120, 100}, kWhite), 40 * 40, 40);
  EXPECT_THAT(shot.At(60, 50), Looks(kWhite));
  EXPECT_THAT(shot.At(41, 31), Looks(kBlack));  // a corner of the square before it was turned
  EXPECT_THAT(shot.At(150, 40), Looks(kWhite));
  EXPECT_EQ(shot.Count({120, 50, 80, 50}, kWhite), 0);
  EXPECT_EQ(shot.Count({120, 0, 20, 50}, kWhite), 0);
}

TEST_F(GraphicsTest, AVeilMayBeFarLargerThanTheScreen) {
  Draw(*white_, {-50'000, -50'000, 100'000, 100'000}, {.alpha = 0.5});
  EXPECT_EQ(Finish().Count(kView, {127, 127, 127}), 200 * 100);
}

TEST_F(GraphicsTest, ClipsEvenToNothing) {
  graphics_.SetClip(Rect{10, 10, 30, 20});
  Draw(*white_, kView);
  graphics_.SetClip(Rect{500, 0, 10, 10});
  Draw(*red_and_blue_, kView);
  EXPECT_EQ(Finish().Count(kView, kWhite), 30 * 20);
}

TEST_F(GraphicsTest, PiecesThatTouchNeitherGapNorOverlap) {
  const auto speckled =
      Drawing(R"(<path d="M0 0h20v20h-20z" fill="#fff"/><path d="M0 0h2v2z" fill="#fefefe"/>)");
  for (int piece = 0; piece < 10; ++piece) {
    Draw(*speckled, {piece * 10.7, 0, 10.7, 10}, {.alpha = 0.5}, {piece * 0.1, 0, 0.1, 1});
  }
  EXPECT_EQ(Finish().Count(kView, {127, 127, 127}), 107 * 10);
}

// The first frame draws as the renderer does by itself; later ones draw what was kept of it.
TEST_F(GraphicsTest, APictureDrawnAgainLooksTheSameToThePixel) {
  const auto shaded =
      Drawing(R"(<defs><linearGradient id="g"><stop offset="0" stop-color="#f80"/>)"
              R"(<stop offset="1" stop-color="#08f" stop-opacity="0.3"/></linearGradient>)"
              R"(</defs><circle cx="10" cy="10" r="9" fill='url(#g)'/>)");
  const auto frame = [&] {
    Draw(*white_, kView, {.color = {0.3, 0.2, 0.1}});
    Draw(*shaded, {-40, -10, 120, 70});  // beyond the screen
    Draw(*shaded, {10, 10, 53, 37}, {.color = {1, 0.5, 0.25}, .alpha = 0.6});
    Draw(*shaded, {70, 5, 31, 90}, {.alpha = 0.8, .blend = Blend::kAdditive});
    Draw(*shaded, {110, 20, 45, 45}, {}, {0.2, 0.1, 0.5, 0.7});  // a piece
    graphics_.SetClip(Rect{150, 0, 30, 60});
    Draw(*shaded, {140, 10, 50, 80}, {.alpha = 0.5});        // cut by the clip
    Draw(*shaded, {155, 15, 17, 23}, {.color = {0, 1, 0}});  // inside it
    graphics_.SetClip(std::nullopt);
    Draw(*white_, {0, 80, 200, 20}, {.color = {0, 0, 1}, .alpha = 0.4});
    return Finish();
  };
  const Screenshot first = frame();
  EXPECT_THAT(first.At(36, 28), testing::Not(Looks(Rgb{77, 51, 26})));
  for (int again = 0; again < 3; ++again) EXPECT_EQ(frame().Differences(first), 0) << again;
}

TEST_F(GraphicsTest, ADrawingStaysSharpWhenMagnifiedAndComesBackAfterRelease) {
  Draw(*red_and_blue_, {0, 0, 20, 20});
  red_and_blue_->Release();
  Draw(*red_and_blue_, {0, 0, 80, 80});
  EXPECT_EQ(Finish().Count(kView, kRed), 40 * 80);
}

// The frame is drawn once it is whole, and what was drawn before a release must still show.
TEST_F(GraphicsTest, APictureReleasedWithinAFrameShowsWhereItWasDrawnBefore) {
  Draw(*red_and_blue_, {0, 0, 20, 20});
  red_and_blue_->Release();
  Draw(*white_, {30, 0, 20, 20});
  Draw(*red_and_blue_, {100, 0, 80, 80});
  const Screenshot shot = Finish();
  EXPECT_EQ(shot.Count({0, 0, 100, 100}, kRed), 10 * 20);
  EXPECT_EQ(shot.Count({100, 0, 100, 100}, kRed), 40 * 80);
}

TEST_F(GraphicsTest, AnImageFileHasNoDarkRim) {
  const OwnedSurface image(SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_ARGB8888));
  const SDL_Rect middle{2, 2, 3, 3};
  SDL_FillRect(image.get(), &middle, 0xffffffff);
  const std::string file = folder_.PathOf("dot.png");
  ASSERT_EQ(IMG_SavePNG(image.get(), file.c_str()), 0);

  const auto dot = graphics_.LoadPicture({.file = file});
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->size(), Vec2(8, 6));
  Draw(*white_, {0, 0, 100, 100});
  Draw(*dot, {0, 0, 80, 60});
  Draw(*dot, {100, 0, 80, 60});
  const Screenshot shot = Finish();
  EXPECT_EQ(shot.Count({0, 0, 100, 100}, kWhite), 100 * 100);
  EXPECT_THAT(shot.At(135, 35), Looks(kWhite));
}

TEST_F(GraphicsTest, ReadsADrawingsSizeFromItsViewBox) {
  const std::string file = folder_.Write("a.svg", R"(<svg width="100%" viewBox="-5,-5 30 40"/>)");
  EXPECT_EQ(graphics_.LoadPicture({.file = file})->size(), Vec2(30, 40));
}

TEST_F(GraphicsTest, BrokenPicturesAreNull) {
  const PictureSource kBroken[] = {
      {.file = folder_.PathOf("missing.png")},
      {.file = folder_.PathOf("missing.svg")},
      {.file = folder_.Write("cut.png", "\x89PNG\r\n\x1a\n and no more")},
      {.svg = R"(<svg width="20" height="20"><rect)"},
      {.svg = R"(<svg width="0" height="20"/>)"},
      {.svg = "<svg/>"},
  };
  for (const PictureSource& source : kBroken) {
    EXPECT_FALSE(graphics_.LoadPicture(source)) << source.file << source.svg;
  }
}

TEST_F(GraphicsTest, GammaMovesMiddleGreyAlongTheCurve) {
  for (const double gamma : {0.5, 1.0, 1.5}) {
    desktop_.platform().window.SetGamma(gamma);
    Draw(*white_, kView, {.color = {0.5, 0.5, 0.5}});
    EXPECT_NEAR(Finish().At(50, 50)[0], 255 * std::pow(0.5, 1 / gamma), 8) << gamma;
  }
}

TEST_F(GraphicsTest, TextFillsTheBoxThatWasMeasured) {
  for (const Face face : {Face::kBook, Face::kItalic, Face::kBold, Face::kMono}) {
    const Font font{.face = face, .size = 50};
    const Rect box{20, 10, graphics_.TextWidth("mnom", font), graphics_.LineHeight(font)};
    graphics_.DrawText("mnom", font, {.origin = {box.x, box.y}}, {.color = {0, 1, 0}});
    const Screenshot shot = Finish();
    EXPECT_EQ(shot.Count(box, kGreen), shot.Count(kView, kGreen));
    EXPECT_GT(shot.Count({box.x + box.w - 12, box.y, 12, box.h}, kGreen), 0);
  }
}

TEST_F(GraphicsTest, AnOutlineLiesAllRoundItsGlyph) {
  graphics_.DrawText("o", {.size = 60, .outline = 3}, {}, {.color = {1, 0, 0}});
  graphics_.DrawText("o", {.size = 60}, {}, {.color = {0, 1, 0}});
  const Screenshot shot = Finish();
  ASSERT_GT(shot.Count(kView, kGreen), 0);
  for (int y = 2; y < 98; ++y) {
    for (int x = 2; x < 60; ++x) {
      if (shot.At(x, y) != kGreen) continue;
      ASSERT_EQ(shot.Count({x - 2.0, y - 2.0, 5, 5}, kBlack), 0) << x << " " << y;
    }
  }
}

TEST_F(GraphicsTest, OtherScriptsComeFromTheFallbackFont) {
  // An ideograph is as wide as the font is large; the box for a missing glyph is not.
  EXPECT_NEAR(graphics_.TextWidth("a漢字", {.size = 40}) - graphics_.TextWidth("a", {.size = 40}),
              80, 1);
}

TEST_F(GraphicsTest, AnotherHeadlessDesktopMayComeAndGo) {
  const double width = Desktop({.headless = true}).platform().graphics.TextWidth("Wick", {});
  EXPECT_GT(width, 0);
  EXPECT_EQ(graphics_.TextWidth("Wick", {}), width);
  Draw(*white_, kView);
  EXPECT_THAT(Finish().At(5, 5), Looks(kWhite));
}

class DraftTest : public CanvasTest {
 protected:
  DraftTest() : CanvasTest(LargeDrawings::kDraft) {}

  // A blue square of `side` pixels with a red line one pixel wide, which a draft cannot show.
  std::unique_ptr<Texture> LoadLarge(int side) {
    return graphics_.LoadPicture(
        {.svg = Name(R"(<svg width="{0}" height="{0}"><rect width="{0}" height="{0}" )"
                     R"(fill="#00f"/><rect x="50" width="1" height="{0}" fill="#f00"/></svg>)",
                     side)});
  }

  const std::unique_ptr<Texture> large_ = LoadLarge(1000);

  Screenshot Frame(const Paint& paint = {}) {
    Draw(*large_, {0, 0, 1000, 1000}, paint);
    return Finish();
  }
};

TEST_F(DraftTest, ALargeDrawingShowsAtOnceAndTurnsSharp) {
  Frame();
  large_->Release();  // while it is being rendered
  const Screenshot draft = Frame();
  EXPECT_THAT(draft.At(100, 50), Looks(kBlue));
  EXPECT_EQ(draft.Count(kView, kRed), 0);

  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (Frame().Count(kView, kRed) != 100) ASSERT_LT(std::chrono::steady_clock::now(), limit);
}

TEST_F(DraftTest, SaysWhileADrawingIsRenderedOrWaitsToBeTakenIn) {
  Frame();
  EXPECT_TRUE(desktop_.IsRendering());
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (Frame().Count(kView, kRed) != 100) ASSERT_LT(std::chrono::steady_clock::now(), limit);
  EXPECT_FALSE(desktop_.IsRendering());
}

// As a film fades in, its first frames do without the picture rather than wait for a draft.
TEST_F(DraftTest, AFaintLargeDrawingShowsOnceItsDraftIsRenderedElsewhere) {
  constexpr Paint kFaint{.alpha = 0.1};
  constexpr Rgb kFaintBlue{0, 0, 26};
  EXPECT_THAT(Frame(kFaint).At(100, 50), Looks(kBlack));

  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (Frame(kFaint).At(100, 50) == kBlack) ASSERT_LT(std::chrono::steady_clock::now(), limit);
  EXPECT_THAT(Frame(kFaint).At(100, 50), Looks(kFaintBlue));
  EXPECT_THAT(Frame().At(100, 50), Looks(kBlue));
}

// Once its close-up has closed, say, a drawing lets go of its pixels, and renders again when it
// comes back, with its draft meanwhile.
TEST_F(DraftTest, ADrawingThatNoFrameDrawsForAWhileLetsGoOfItsPixels) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (Frame().Count(kView, kRed) != 100) ASSERT_LT(std::chrono::steady_clock::now(), limit);
  const auto unseen_for = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) Finish();
    return Frame().Count(kView, kRed);
  };
  EXPECT_EQ(unseen_for(200), 100) << "kept a while";
  EXPECT_EQ(unseen_for(400), 0) << "rendered again";
}

// Those unseen beyond a budget go sooner, the longest unseen first: on a large screen a film's
// screen-wide pictures would otherwise stay for seconds after it ended.
TEST_F(DraftTest, ManyUnseenDrawingsLetGoOfTheLongestUnseenFirst) {
  constexpr int kDrawings = 5;  // of 16 MB each
  std::vector<std::unique_ptr<Texture>> drawings;
  for (int i = 0; i < kDrawings; ++i) {
    drawings.push_back(LoadLarge(2000));
  }
  const auto red_of = [&](int i) {
    Draw(*drawings[i], {0, 0, 2000, 2000});
    return Finish().Count(kView, kRed);
  };
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (int i = 0; i < kDrawings; ++i) {
    while (red_of(i) != 100) ASSERT_LT(std::chrono::steady_clock::now(), limit);
  }
  for (int frame = 0; frame < 100; ++frame) Finish();
  EXPECT_EQ(red_of(kDrawings - 1), 100) << "the last seen is kept";
  EXPECT_EQ(red_of(0), 0) << "the first seen is rendered again";
}

// A film's pictures, each shown for a few seconds, do not come back: those unseen for a moment let
// go of their pixels where together they hold more than two screen-wide drawings at 3840 x 2160.
TEST_F(DraftTest, DrawingsUnseenForAMomentLetGoOfTheirPixelsWhereTheyHoldMuch) {
  constexpr int kDrawings = 3;  // of 25 MB each
  std::vector<std::unique_ptr<Texture>> drawings;
  for (int i = 0; i < kDrawings; ++i) {
    drawings.push_back(LoadLarge(2500));
  }
  // Those from the `first` on, each in a column of its own.
  const auto red_of = [&](int first) {
    for (int i = first; i < kDrawings; ++i) {
      graphics_.SetClip(Rect{i * 60.0, 0, 60, 100});
      Draw(*drawings[i], {i * 60.0, 0, 2500, 2500});
    }
    graphics_.SetClip(std::nullopt);
    return Finish().Count(kView, kRed);
  };
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (red_of(0) != 100 * kDrawings) ASSERT_LT(std::chrono::steady_clock::now(), limit);
  red_of(1);
  red_of(2);
  // A second or less.
  for (int frame = 0; frame < 30; ++frame) Finish();
  EXPECT_EQ(red_of(1), 200) << "the rest hold little enough";
  EXPECT_EQ(red_of(0), 200) << "the longest unseen is rendered again";
}

// A close-up that shut before its drawing was taken in leaves that drawing's pixels waiting, which
// holds back the next drawings only until a few frames have gone without it. It renders again
// when it comes back.
TEST_F(DraftTest, PixelsThatNoFrameTakesInHoldBackOthersOnlyForAWhile) {
  // More than may be rendered or wait at once.
  const std::unique_ptr<Texture> shut = LoadLarge(4096);
  const std::unique_ptr<Texture> next = LoadLarge(4096);
  const auto red_of = [&](Texture& texture) {
    Draw(texture, {0, 0, 4096, 4096});
    return Finish().Count(kView, kRed);
  };
  red_of(*shut);
  // Rendered by now, or this shows less.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  // Fewer than those after which an unseen drawing lets go of all it holds, 5 s at this pace.
  constexpr int kFrames = 250;
  const auto sharp_within = [&](Texture& texture) {
    for (int frame = 0; frame < kFrames; ++frame) {
      if (red_of(texture) == 100) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  };
  EXPECT_TRUE(sharp_within(*next));
  EXPECT_TRUE(sharp_within(*shut)) << "rendered again";
}

// Each drawing has a column of the screen to itself.
TEST_F(DraftTest, ManyNewDrawingsShowOverSeveralFrames) {
  constexpr int kDrawings = 200;
  std::string circles;
  for (int i = 0; i < 40; ++i)
    circles += Name(R"(<circle cx="{}" cy="{}" r="90" fill="#00f"/>)", i * 10, i * 5);
  std::vector<std::unique_ptr<Texture>> drawings;
  for (int i = 0; i < kDrawings; ++i) {
    drawings.push_back(graphics_.LoadPicture(
        {.svg = Name(R"(<svg width="400" height="400"><rect width="400" height="400" fill="#00f"/>)"
                     R"({}</svg>)",
                     circles)}));
  }
  const auto blue_columns = [&] {
    for (int i = 0; i < kDrawings; ++i) Draw(*drawings[i], {i * 1.0, 0, 1, 100});
    return Finish().Count({0, 0, kDrawings, 1}, kBlue);
  };
  EXPECT_LT(blue_columns(), kDrawings);
  int frames = 1;
  while (blue_columns() < kDrawings) ASSERT_LT(++frames, 1000);
}

// A frame that draws most of a screen this large shares its pixel work among threads; one that
// changes a little of it draws alone. Both give the same pixels.
class SharedFrameTest : public testing::Test {
 protected:
  static constexpr Rect kView{0, 0, 1024, 600};
  static constexpr Rect kWhole{0, 0, 1, 1};

  struct Scene {
    explicit Scene(const DesktopOptions& options) : desktop(options) {}
    std::unique_ptr<Texture> Picture(std::string_view shapes) {
      return graphics.LoadPicture(
          {.svg = Name(R"(<svg width="40" height="40"><defs><radialGradient id="g">)"
                       R"(<stop offset="0" stop-color="#fc4"/><stop offset="1" stop-color="#48f")"
                       R"( stop-opacity="0.2"/></radialGradient></defs>{}</svg>)",
                       shapes)});
    }

    Desktop desktop;
    Graphics& graphics = desktop.platform().graphics;
    // Opaque but not of one colour, so that it is copied rather than filled.
    const std::unique_ptr<Texture> backdrop =
        Picture(R"svg(<rect width="40" height="40" fill="#253"/><circle cx="8" cy="30" r="6" )svg"
                R"svg(fill="#a53"/>)svg");
    const std::unique_ptr<Texture> glow =
        Picture(R"svg(<circle cx="20" cy="20" r="19" fill="url(#g)"/>)svg");
    const std::unique_ptr<Texture> veil = Picture(R"(<rect width="40" height="40" fill="#000"/>)");
  };

  // A backdrop that moves draws the whole screen again.
  Screenshot Frame(Scene& scene, double marker_x, double backdrop_x = 0) {
    Graphics& graphics = scene.graphics;
    graphics.BeginFrame(kView);
    const auto draw = [&](Texture& texture, Rect to, const Paint& paint = {}) {
      graphics.DrawPicture(texture, kWhole, Transform().Apply(to), paint);
    };
    draw(*scene.backdrop, {backdrop_x - 10, -10, 1044, 620});
    draw(*scene.glow, {100, 50, 700, 450}, {.color = {1, 0.6, 0.3}, .alpha = 0.7});
    draw(*scene.glow, {300, 100, 40, 40});
    draw(*scene.glow, {250, 150, 600, 300}, {.alpha = 0.5, .blend = Blend::kAdditive});
    draw(*scene.glow, {500, 230, -300, 160});  // flipped and stretched
    graphics.DrawPicture(
        *scene.glow, kWhole,
        Transform::From({400, 250}, {3, 2}, std::numbers::pi / 5).Apply(Rect::Centred({40, 40})),
        {.alpha = 0.8});
    draw(*scene.veil, kView, {.alpha = 0.25});
    draw(*scene.glow, {marker_x, 200, 120, 120});
    draw(*scene.glow, {350, 220, 40, 40}, {.color = {0.2, 1, 0.5}});
    const std::string file = folder_.PathOf("frame.png");
    EXPECT_TRUE(graphics.SaveFrame(file));
    graphics.EndFrame();
    return Screenshot(file);
  }

  const DesktopOptions options_{.headless = true,
                                .window_size = WindowSize{1024, 600},
                                .large_drawings = LargeDrawings::kAwait};
  TempFolder folder_;
};

TEST_F(SharedFrameTest, AFrameDrawnWholeLooksAsOneDrawnWhereItChanged) {
  Scene scene(options_);
  for (int frame = 0; frame < 3; ++frame) Frame(scene, 260);
  const Screenshot changed = Frame(scene, 320);
  Scene fresh(options_);
  const Screenshot whole = Frame(fresh, 320);
  EXPECT_EQ(changed.Differences(whole), 0);
  EXPECT_GT(changed.Differences(Frame(fresh, 260)), 0);
}

// A picture that stays turned in its place is blended from its copy from the second frame on,
// here in frames that all share their work.
TEST_F(SharedFrameTest, ATurnedPictureLooksTheSameFromItsCopyInASharedFrame) {
  Scene scene(options_);
  Screenshot last = Frame(scene, 260, 0);
  for (int frame = 1; frame < 4; ++frame) last = Frame(scene, 260, frame);
  Scene fresh(options_);
  EXPECT_EQ(last.Differences(Frame(fresh, 260, 3)), 0);
}

// A screen large enough for a drawing that is costly to stretch in every frame.
class LargeScreenTest : public testing::TestWithParam<LargeDrawings> {
 protected:
  static constexpr Rect kView{0, 0, 800, 400};
  static constexpr Rect kWhole{0, 0, 1, 1};
  // Between the doublings of a drawing of 200 by 100.
  static constexpr Rect kShown{10, 20, 580, 290};

  LargeScreenTest() : desktop_(Options(GetParam())) {}

  static DesktopOptions Options(LargeDrawings large_drawings) {
    return {
        .headless = true, .window_size = WindowSize{800, 400}, .large_drawings = large_drawings};
  }

  static std::unique_ptr<Texture> Drawing(Graphics& graphics, Vec2 size) {
    return graphics.LoadPicture(
        {.svg = Name(
             R"(<svg width="{}" height="{}" viewBox="0 0 200 100"><rect width="200" height="100" )"
             R"(fill="#00f"/><circle cx="70" cy="50" r="33.3" fill="#f80"/>)"
             R"(<rect x="131.7" y="12.2" width="0.7" height="70" fill="#fff"/></svg>)",
             size.x, size.y)});
  }

  Screenshot Frame(Graphics& graphics, Texture& texture, Rect to) {
    graphics.BeginFrame(kView);
    graphics.DrawPicture(texture, kWhole, Transform().Apply(to), {});
    return EndFrame(graphics);
  }
  Screenshot EndFrame(Graphics& graphics) {
    const std::string file = folder_.PathOf("frame.png");
    EXPECT_TRUE(graphics.SaveFrame(file));
    graphics.EndFrame();
    return Screenshot(file);
  }
  Screenshot Frame(Texture& texture, Rect to) { return Frame(graphics_, texture, to); }

  // The same drawing, made at the size that it is shown at, on a screen that waits for it.
  Screenshot Fitted() {
    Desktop desktop(Options(LargeDrawings::kAwait));
    Graphics& graphics = desktop.platform().graphics;
    return Frame(graphics, *Drawing(graphics, {kShown.w, kShown.h}), kShown);
  }

  // Until the drawing looks as one rendered at the size it is shown at, or a minute is up.
  int FramesUntilFitted(Texture& texture, const Screenshot& fitted) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int frames = 1;
    while (Frame(texture, kShown).Differences(fitted) != 0) {
      if (std::chrono::steady_clock::now() > limit) return -1;
      ++frames;
    }
    return frames;
  }

  TempFolder folder_;
  Desktop desktop_;
  Graphics& graphics_ = desktop_.platform().graphics;
  const std::unique_ptr<Texture> drawing_ = Drawing(graphics_, {200, 100});
};

TEST_P(LargeScreenTest, ADrawingThatStaysAtASizeIsRenderedAtItAndStillShowsWhenItMovesOn) {
  const Screenshot fitted = Fitted();
  EXPECT_GT(Frame(*drawing_, kShown).Differences(fitted), 0) << "stretched at first";
  EXPECT_GT(FramesUntilFitted(*drawing_, fitted), 0);

  // Its steps were let go of once it fitted, and it shows while they are rendered again.
  const Rect larger{10, 20, 600, 300};
  const Screenshot moved = Frame(*drawing_, larger);
  EXPECT_THAT(moved.At(10 + 210, 20 + 150), Looks(Rgb{255, 136, 0}));
  EXPECT_THAT(moved.At(10 + 590, 20 + 290), Looks(kBlue));
  // Having moved on, it stays with its steps even where it comes back to that size.
  for (int frame = 0; frame < 60; ++frame) Frame(*drawing_, kShown);
  EXPECT_GT(Frame(*drawing_, kShown).Differences(fitted), 0);
}

// The fitted pixels that the frame's first draw took must still be there when the frame is drawn,
// though later draws at other sizes let go of them.
TEST_P(LargeScreenTest, AFittedDrawingLetGoOfWithinAFrameStillShowsWhereItWasDrawn) {
  ASSERT_GT(FramesUntilFitted(*drawing_, Fitted()), 0);
  const auto white = graphics_.LoadPicture(
      {.svg = R"(<svg width="20" height="20"><rect width="20" height="20" fill="#fff"/></svg>)"});
  graphics_.BeginFrame(kView);
  graphics_.DrawPicture(*drawing_, kWhole, Transform().Apply(kShown), {});
  graphics_.DrawPicture(*white, kWhole, Transform().Apply(Rect{500, 30, 20, 20}), {});
  graphics_.EndFrame();

  graphics_.BeginFrame(kView);
  graphics_.DrawPicture(*drawing_, kWhole, Transform().Apply(kShown), {});
  for (const Rect& smaller : {Rect{620, 20, 160, 80}, Rect{620, 200, 160, 80}})
    graphics_.DrawPicture(*drawing_, kWhole, Transform().Apply(smaller), {});
  EXPECT_THAT(EndFrame(graphics_).At(510, 40), Looks(kBlue)) << "where the white square was";
}

// At these sizes the rasteriser leaves the last column a little short of cover.
TEST(ArtworkTest, ADrawingRenderedToFillCoversItsPixelsToTheEdge) {
  const std::optional<Artwork> drawing = Artwork::Open(
      {.svg =
           R"(<svg width="200" height="100"><rect width="200" height="100" fill="#00f"/></svg>)"});
  ASSERT_TRUE(drawing);
  for (const SDL_Point pixels :
       {SDL_Point{474, 237}, SDL_Point{474, 230}, SDL_Point{844, 422}, SDL_Point{580, 290}}) {
    const OwnedSurface filled = drawing->RenderToFill(pixels);
    ASSERT_TRUE(filled);
    ASSERT_EQ(filled->w, pixels.x);
    ASSERT_EQ(filled->h, pixels.y);
    int seen_through = 0;
    for (int y = 0; y < filled->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(filled->pixels) +
                                                        y * filled->pitch);
      for (int x = 0; x < filled->w; ++x) seen_through += row[x] >> 24 != 255;
    }
    EXPECT_EQ(seen_through, 0) << pixels.x << " by " << pixels.y;
  }
}

INSTANTIATE_TEST_SUITE_P(AwaitedAndDrafted, LargeScreenTest,
                         testing::Values(LargeDrawings::kAwait, LargeDrawings::kDraft));

}  // namespace
}  // namespace wh
