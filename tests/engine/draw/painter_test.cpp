/*
 * Builds small scenes through the engine, draws a frame and checks the pictures and texts that the
 * fake graphics received. A test adds objects with Add or Tile and then calls Draw, which hands
 * back the fake's record of the frame, or DrawnXs, which reduces that record to the x places of
 * the pictures in drawing order. The expected rectangles are in units of the field, with the poses
 * of the holders already applied. Tests that depend on time call Wait before they draw.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/base/random.h"
#include "engine/content/strings.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace wh {
namespace {

using testing::ElementsAre;

constexpr char kTile[] = "assets/tile";

class PainterTest : public EngineTest {
 protected:
  // With a picture of 40 by 40, an unscaled tile at x covers x - 20 to x + 20; the rectangles
  // expected below are worked out from that.
  PainterTest() { WritePicture(kTile, {40, 40}); }

  Object Add(Kind kind, const std::string& name, const Properties& properties,
             std::string_view parent = kLevelRoot) {
    return engine().scene().Create(kind, name, properties).AttachTo(parent);
  }
  Object Tile(const std::string& name, double x, std::string_view parent = kLevelRoot) {
    return Add(Kind::kSprite, name, {.pos = {x, 0}, .picture = kTile}, parent);
  }
  const FakeGraphics& Draw() {
    engine().Draw();
    return fake_.graphics;
  }
  // Draws a new frame at each call, so the results of two calls compare two moments.
  std::vector<double> DrawnXs() {
    std::vector<double> xs;
    for (const auto& picture : Draw().pictures) xs.push_back(BoundsOf(picture.to).centre().x);
    return xs;
  }
};

TEST_F(PainterTest, DrawsParentsFirstThenByLayerAndOnlyWhatShows) {
  Tile("top", 100).SetLayer(1);
  Tile("parent", 200).SetActive(false);
  // A layer orders siblings, not a child against its parent: at -1 the child is still drawn after
  // "parent", at 200 + 10 = 210. The parent is inactive and shows all the same.
  Tile("child", 10, "parent").SetLayer(-1);
  Tile("hidden", 300).SetVisible(false);
  Tile("in_hidden", 10, "hidden");
  Tile("faded", 400).SetAlpha(0);
  Tile("far", 5000);
  // The holder at 5000 is off the screen and leaves no picture, but what it holds must still be
  // visited: 5000 - 4500 = 500 is in view.
  Tile("near", -4500, "far");
  // "top" was added first and comes last because of its layer.
  EXPECT_THAT(DrawnXs(), ElementsAre(200, 210, 500, 100));
}

TEST_F(PainterTest, PoseColourAlphaAndCropPassDown) {
  Add(Kind::kContainer, "window",
      {.pos = {100, 100}, .scale = {2, 2}, .alpha = 0.5, .color = {1, 0.5, 1}})
      .SetCrop(Rect{0, 0, 50, 50});
  Tile("inside", 10, "window").SetAlpha(0.5).SetColor({0.5, 1, 1});
  // Its centre falls at 100 + 2 * 100 = 300, so it begins at 260, beyond the crop's right edge at
  // 200, and is not sent to the graphics at all.
  Tile("cropped_away", 100, "window");
  Tile("after", 600);

  const auto& pictures = Draw().pictures;
  ASSERT_EQ(pictures.size(), 2u);
  // The centre is 100 + 2 * 10 = 120 across and 100 down, and the side is 2 * 40 = 80, hence the
  // corner at (80, 60). The crop does not shorten this rectangle; it travels separately as the
  // clip.
  EXPECT_EQ(BoundsOf(pictures[0].to), (Rect{80, 60, 80, 80}));
  // Alphas multiply, 0.5 * 0.5, and so do colours, channel by channel.
  EXPECT_EQ(pictures[0].paint.alpha, 0.25);
  EXPECT_EQ(pictures[0].paint.color, (Color{0.5, 0.5, 1}));
  // The crop is given in the window's own units, so its 50 by 50 doubles with the scale and starts
  // at the window's place.
  EXPECT_EQ(pictures[0].clip, (Rect{100, 100, 100, 100}));
  // The clip ends with the window's subtree and must not reach a sibling drawn later.
  EXPECT_FALSE(pictures[1].clip);
}

TEST_F(PainterTest, ANinePartFrameStretchesAllButItsCorners) {
  Add(Kind::kNinePart, "frame",
      {.pos = {200, 200}, .picture = kTile, .size = Vec2{200, 100}, .corner = {10, 10}});
  const auto& pictures = Draw().pictures;
  ASSERT_EQ(pictures.size(), 9u);
  // The frame is centred on (200, 200), so it starts at (100, 150). The pieces come row by row;
  // the fifth is the middle, 10 in from each side, which leaves 180 by 80.
  EXPECT_EQ(BoundsOf(pictures[4].to), (Rect{110, 160, 180, 80}));
  EXPECT_EQ(BoundsOf(pictures[8].to), (Rect{290, 240, 10, 10}));
  // Parts are fractions of the picture: a corner of 10 out of 40 is 0.25, and the last one starts
  // at 0.75.
  EXPECT_EQ(pictures[8].part, (Rect{0.75, 0.75, 0.25, 0.25}));
}

TEST_F(PainterTest, TextLiesOverItsOutlineAndShadow) {
  WriteAsset("assets/strings/en/a.xml",
             R"(<strings><s key="hi">[color=#ff0000]Hi[/color]</s></strings>)");
  engine().strings().Load("assets/strings");
  const Text text{.value = "hi", .font = {.outline = 2}, .shadow = {3, 3}};
  Add(Kind::kText, "title", {.pos = {200, 200}, .color = {0, 0, 1}, .text = text});
  const auto& texts = Draw().texts;
  // One text is sent three times, from back to front: the shadow, the outline and the letters.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].to.origin, texts[2].to.origin + Vec2(3, 3));
  EXPECT_EQ(texts[1].font.outline, 2);
  EXPECT_EQ(texts[2].font.outline, 0);
  // The colour in the markup wins over the blue of the object.
  EXPECT_EQ(texts[2].paint.color, (Color{1, 0, 0}));
}

TEST_F(PainterTest, TheCaretOfAnEmptyFieldBlinks) {
  Add(Kind::kTextEdit, "name", {.pos = {200, 200}});
  // The field has no letters, so the single text drawn at 0.25 seconds is the caret itself; at
  // 0.75 seconds it is in the dark half of its blink.
  Wait(0.25);
  EXPECT_EQ(Draw().texts.size(), 1u);
  Wait(0.5);
  EXPECT_EQ(Draw().texts.size(), 0u);
}

TEST_F(PainterTest, ParticlesRestWithTheLevelAndLeaveTheGamesChanceAlone) {
  WriteAsset("assets/sparks.xml", R"(<effect pic="assets/tile" rate="20"/>)");
  Add(Kind::kParticles, "sparks", {.pos = {200, 200}, .picture = "assets/sparks"}).SetPlaying(true);
  // A copy of the generator, taken before the first frame. If the particles drew their chances
  // from the game's own generator, the two would give different numbers at the end of the test.
  Random untouched = engine().random();
  const std::vector<double> first = DrawnXs();
  // The stream looks as if it had been running before its first frame: 20 specks are there at
  // once, not none.
  EXPECT_NEAR(first.size(), 20, 1);

  engine().scene().SetLevelPaused(true);
  Wait(0.2);
  EXPECT_EQ(DrawnXs(), first);
  engine().scene().SetLevelPaused(false);
  Wait(0.2);
  EXPECT_NE(DrawnXs(), first);
  EXPECT_EQ(engine().random().Real(0, 1), untouched.Real(0, 1));
}

// As idle loops do, whatever the screen's rate: drawn again between two of their frames, the
// specks stand where they stood.
TEST_F(PainterTest, ParticlesMoveThirtyTimesASecond) {
  WriteAsset("assets/sparks.xml", R"(<effect pic="assets/tile" rate="20"/>)");
  Add(Kind::kParticles, "sparks", {.pos = {200, 200}, .picture = "assets/sparks"}).SetPlaying(true);
  // Half a second is 15 frames of a thirtieth. The first wait of a sixtieth leads to 15.5, still
  // within the same frame, and the second reaches frame 16.
  Wait(0.5);
  const std::vector<double> at_a_frame = DrawnXs();
  Wait(1.0 / 60);
  EXPECT_EQ(DrawnXs(), at_a_frame);
  Wait(1.0 / 60);
  EXPECT_NE(DrawnXs(), at_a_frame);
}

TEST_F(PainterTest, AStoryboardFadesFromShotToShotUnderItsCaption) {
  WriteAsset("assets/strings/en/film.xml", R"(<strings><s key="dusk">Dusk</s></strings>)");
  WriteAsset("assets/film.xml", R"(<storyboard>
      <shot seconds="1" pic="assets/tile"/>
      <shot seconds="2" pic="assets/tile" caption="dusk"/>
    </storyboard>)");
  engine().strings().Load("assets/strings");
  Add(Kind::kVideo, "film", {.pos = kFieldCentre, .picture = "assets/film"}).Play();

  // The second shot began at 1 second, so it is 0.25 seconds into its fade and about half opaque,
  // drawn over the first.
  Wait(1.25);
  ASSERT_EQ(Draw().pictures.size(), 2u);
  EXPECT_NEAR(fake_.graphics.pictures[1].paint.alpha, 0.5, 0.1);
  // At 2.25 seconds the fade is over and the earlier shot is no longer drawn.
  Wait(1);
  ASSERT_EQ(Draw().pictures.size(), 1u);
  // The 40 by 40 tile is stretched to the whole 1366 by 768, centred on the field: 512 - 683 =
  // -171.
  EXPECT_EQ(BoundsOf(fake_.graphics.pictures[0].to), (Rect{-171, 0, 1366, 768}));
  ASSERT_FALSE(fake_.graphics.texts.empty());
  const auto& caption = fake_.graphics.texts.back();
  EXPECT_EQ(caption.text, "Dusk");
  // The caption is placed by its lower edge, so the sum stays at 700 whatever the size of its
  // font.
  EXPECT_EQ(caption.to.origin.y + caption.font.size, 700);
}

// A film comes in over the game, and its first caption waits until it has: drawn at once, it
// stood over the texts of the game still showing through the picture.
TEST_F(PainterTest, AStoryboardsFirstCaptionComesInAfterItsPicture) {
  WriteAsset("assets/strings/en/film.xml", R"(<strings><s key="dusk">Dusk</s></strings>)");
  WriteAsset("assets/film.xml", R"(<storyboard>
      <shot seconds="3" pic="assets/tile" caption="dusk"/>
    </storyboard>)");
  engine().strings().Load("assets/strings");
  Add(Kind::kVideo, "film", {.pos = kFieldCentre, .picture = "assets/film"}).Play();

  // Its letters, over their outline and shadow.
  const auto caption_alpha = [this] {
    // Draws anew at each call and takes the strongest alpha among the copies of the caption; 0
    // also stands for a caption that was not drawn.
    Draw();
    double alpha = 0;
    for (const auto& text : fake_.graphics.texts) {
      if (text.text == "Dusk") alpha = std::max(alpha, text.paint.alpha);
    }
    return alpha;
  };
  Wait(0.3);
  EXPECT_EQ(caption_alpha(), 0);
  // The waits add up to 0.3, 0.9 and 1.4 seconds after the start: before the caption's fade,
  // within it and after it.
  Wait(0.6);
  EXPECT_GT(caption_alpha(), 0);
  EXPECT_LT(caption_alpha(), 1);
  Wait(0.5);
  EXPECT_EQ(caption_alpha(), 1);
}

}  // namespace
}  // namespace wh
