/*
 * Lays texts out and checks the resulting runs, their places, the bounds and the caret. Literal
 * texts go straight to LayOutText; texts with markup or arguments go through LoadSample first, as
 * the string of a key. The expected numbers rest on the measures of the test's font, in which a
 * character is half the font size wide and a line is as high as the font size.
 */
#include "engine/draw/text_layout.h"

#include <gmock/gmock.h>

#include "engine/content/strings.h"
#include "support/engine_test.h"

namespace wh {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

class TextLayoutTest : public EngineTest {
 protected:
  // Makes `text` the string of the key "sample".
  void LoadSample(std::string_view text) {
    // Starting over lets one test load several samples in turn under the same key and file.
    Restart();
    WriteAsset("assets/strings/en/a.xml",
               Name(R"(<strings><s key="sample">{}</s></strings>)", text));
    engine().strings().Load("assets/strings");
  }
};

Texts RunsOf(const TextLayout& layout) {
  Texts texts;
  for (const auto& run : layout.runs) texts.push_back(run.text);
  return texts;
}

// Characters are 10 wide here, so a wrap of 70 holds the seven of "the old". A wrap of 0 means no
// wrapping. Spaces at a break are dropped, a word too long for a line is cut after as many
// characters as fit, and each line takes at least one character even if the wrap is narrower than
// that.
TEST_F(TextLayoutTest, WrapsAtSpacesThenAtCharacters) {
  const struct {
    std::string text;
    double wrap;
    Texts lines;
  } cases[] = {
      {"the old lamp", 0, {"the old lamp"}},
      {"the old lamp", 70, {"the old", "lamp"}},
      {"the   old\nlamp", 60, {"the", "old", "lamp"}},
      {"a фонарщик b", 50, {"a", "фонар", "щик b"}},
      {"ab", 1, {"a", "b"}},
  };
  for (const auto& [text, wrap, lines] : cases) {
    const TextLayout layout =
        LayOutText(engine(), {.value = text, .source = Text::Source::kLiteral, .wrap = wrap});
    EXPECT_EQ(RunsOf(layout), lines);
    // Wrapping changes the runs but not the shown text, which keeps its spaces and line breaks.
    EXPECT_EQ(layout.shown, text);
  }
}

TEST_F(TextLayoutTest, AlignsEachLineAndCountsEmptyOnes) {
  Text text{.value = "abcd\n\nab", .source = Text::Source::kLiteral, .font = {.size = 20}};
  TextLayout layout = LayOutText(engine(), text);
  // Four characters of 10 and three lines of 20, the empty one included, make 40 by 60 centred on
  // the origin.
  EXPECT_EQ(layout.bounds, (Rect{-20, -30, 40, 60}));
  // The empty line has a height but no run, so run 1 is "ab": 20 wide, hence x = -10, and two
  // lines below the top, -30 + 40 = 10. The caret follows its last character.
  EXPECT_EQ(layout.runs.at(1).pos, Vec2(-10, 10));
  EXPECT_EQ(layout.caret, Vec2(10, 10));

  text.align = Align::kEnd;
  text.valign = Align::kStart;
  layout = LayOutText(engine(), text);
  // The block now ends at x = 0 and hangs down from y = 0, so "ab" starts at -20 and 40 down.
  EXPECT_EQ(layout.bounds, (Rect{-40, 0, 40, 60}));
  EXPECT_EQ(layout.runs.at(1).pos, Vec2(-20, 40));
}

TEST_F(TextLayoutTest, ColourCarriesOverALineBreak) {
  LoadSample("a [color=#ff0000]red key[/color]!");
  const TextLayout layout =
      LayOutText(engine(), {.value = "sample", .wrap = 50, .align = Align::kStart});
  // "a red" fills the 50 exactly and the space after it is dropped. The coloured stretch is split
  // by the break, and both halves must keep the colour.
  ASSERT_THAT(RunsOf(layout), ElementsAre("a ", "red", "key", "!"));
  EXPECT_EQ(layout.runs[1].pos.x, 20);
  EXPECT_EQ(layout.runs[2].color, (Color{1, 0, 0}));
  EXPECT_FALSE(layout.runs[3].color);
}

TEST_F(TextLayoutTest, MalformedMarkupShowsAsItIs) {
  for (const char* text : {"[color=#ff00]x", "[color=#gg0000]x", "x[/color]", "[color=#", "{0"}) {
    LoadSample(text);
    EXPECT_EQ(LayOutText(engine(), {.value = "sample"}).shown, text);
  }
}

TEST_F(TextLayoutTest, ArgumentsAreNeverMarkup) {
  LoadSample("[color=#00ff00]{0}[/color], {1}");
  const TextLayout layout =
      LayOutText(engine(), {.value = "sample", .args = {"[/color]{1}", "hi"}});
  // Markup is parsed before the arguments go in, so a closing tag or a placeholder inside an
  // argument stays plain text. The second argument joins the uncoloured text next to it in one
  // run.
  EXPECT_THAT(RunsOf(layout), ElementsAre("[/color]{1}", ", hi"));
}

TEST_F(TextLayoutTest, AMaskedTextShowsADotForEachCharacter) {
  const Text text{.value = "Zoë", .source = Text::Source::kLiteral, .masked = true};
  // Counted in characters and not in bytes: the last letter takes two bytes in UTF-8 but gets one
  // dot.
  EXPECT_THAT(RunsOf(LayOutText(engine(), text)), ElementsAre("•••"));
}

}  // namespace
}  // namespace wh
