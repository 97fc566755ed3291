/*
 * Tests how picture names turn into textures and how the extended SVG of the content files turns
 * into plain SVG. The fixture lays down a palette, an icon and a part that the cases refer to by
 * name. Size and failure tests ask for textures with Get, while the conversion tests wrap a
 * fragment in a drawing with Written and look for pieces of the resulting text.
 */
#include "engine/content/pictures.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace wh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PicturesTest : public EngineTest {
 protected:
  PicturesTest() {
    WriteAsset("assets/palette.xml", R"(<palette><color name="night" value="#102030"/></palette>)");
    WriteAsset("assets/icons/key.svg", R"(<svg><path d="M0 0h512v512z"/></svg>)");
    WriteAsset("assets/parts/town.xml", R"(<parts><part name="wall" fill="night">
        <rect width="4" height="4" fill="$fill" opacity="0.5"/></part></parts>)");
  }

  Pictures& pictures() { return engine().pictures(); }

  // Gives the plain SVG made from the body, or empty text if it is refused. The restart comes
  // first so that the engine does not answer with what it made of the previous a.svg.
  std::string Written(std::string_view body) {
    Restart();
    WriteAsset("assets/a.svg", Name(R"(<svg viewBox="0 0 40 20">{}</svg>)", body));
    return pictures().Source("assets/a").value_or(PictureSource{}).svg;
  }
};

TEST_F(PicturesTest, EveryFormHasItsNaturalSize) {
  WriteAsset("assets/box.svg", R"(<svg viewBox="-5 -5 40 20"/>)");
  WriteAsset("assets/pictures/items.xml", R"(<pictures>
      <repeat each="key"><picture path="assets/$item" icon="$item" size="80"/></repeat>
      <picture path="assets/alias" pic="assets/box"/>
      <picture path="assets/box" shape="disc"/>
      <picture path="assets/dot" size="6 8"><svg/></picture></pictures>)");
  // The box is 40 by 20 from its viewBox: the drawing file wins over the disc declared under the
  // same path. "key" comes from the repeat, with 80 in place of the 64 that a bare icon name
  // gives.
  const std::pair<std::string_view, Vec2> cases[] = {
      {"icon:key:night", {64, 64}},
      {"flat:key:#fff", {64, 64}},
      {"shape:ring:night:30x10", {30, 10}},
      {"assets/box", {40, 20}},
      {"assets/key", {80, 80}},
      {"assets/alias", {40, 20}},
      {"assets/dot", {6, 8}},
  };
  for (const auto& [name, size] : cases) {
    EXPECT_TRUE(pictures().Exists(name)) << name;
    ASSERT_TRUE(pictures().Get(name)) << name;
    EXPECT_EQ(pictures().Get(name)->size(), size) << name;
  }
  // Seven names cost seven loads although Get runs twice for each, so the second call must reuse
  // the first one's texture. The alias counts as a load of its own.
  EXPECT_EQ(fake_.graphics.pictures_loaded, std::ssize(cases));
}

TEST_F(PicturesTest, SvgExtensionsBecomePlainSvg) {
  WriteAsset("assets/moon.svg", R"~(<svg width="8" height="6"><g id="m" fill="url(#m)"/></svg>)~");
  // Some expected numbers are worked out from the input. The circle spans 10 - 4 to 10 + 4, hence
  // y1 = 6 and y2 = 14; the part's opacity is 0.5 * 0.5 = 0.25; the third copy stands at 2 * 7 =
  // 14; and the 8 by 6 moon is centred by moving it (-4, -3). Ids of an embedded drawing get a
  // prefix, in references too, so that they cannot clash with those around it.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"(<path stroke="night"/>)", R"(stroke="#102030")"},
      {R"~(<circle cy="10" r="4" fill="linear(night,white)"/>)~", R"(y1="6" y2="14")"},
      {R"~(<path fill="across(night,white,3,9)"/>)~", R"(x1="3" x2="9")"},
      {R"~(<rect fill="linear(night,white/0.4)"/>)~", R"(stop-color="#ffffff" stop-opacity="0.4")"},
      {R"(<glow r="5" fill="night"/>)", "<radialGradient"},
      {R"(<icon name="key" fill="night"/>)", R"(fill="#102030" d="M0 0h512v512z")"},
      {R"(<part name="wall" fill="white"/>)", R"(fill="#ffffff")"},
      {R"(<part name="wall" opacity="0.5"/>)", R"(opacity="0.25)"},
      {R"(<part name="wall" scale="2" flip="1"/>)", "scale(-2 2)"},
      {R"(<repeat count="3" step="7 0"><path/></repeat>)", "translate(14 0)"},
      {R"(<picture path="assets/moon"/>)", R"~(id="p1_m" fill="url(#p1_m)")~"},
      {R"(<picture path="assets/moon"/>)", "translate(-4 -3)"},
  };
  for (const auto& [body, expected] : cases) EXPECT_THAT(Written(body), HasSubstr(expected));
  EXPECT_THAT(Written("<metadata><anything/></metadata>"), Not(HasSubstr("anything")));
}

TEST_F(PicturesTest, ADrawingIsStillEmbeddedWhenAnImageFileReplacesIt) {
  WriteAsset("assets/moon.svg", R"(<svg width="8" height="6"><g id="m"/></svg>)");
  WriteAsset("assets/moon.png", "an artist's moon");
  // The image file has no SVG to embed, so the source must still be taken from the drawing, as its
  // prefixed id shows.
  EXPECT_THAT(Written(R"(<picture path="assets/moon"/>)"), HasSubstr(R"(id="p1_m")"));
}

TEST_F(PicturesTest, AMalformedDrawingIsLoggedWithItsLineAndRecorded) {
  for (const char* body :
       {R"(<rect fill="puce"/>)", R"(<part name="none"/>)", R"(<icon name="none"/>)",
        R"~(<path fill="linear(night,white)"/>)~", R"(<picture path="assets/a"/>)"}) {
    log_.clear();
    EXPECT_EQ(Written(Name("\n{}", body)), "") << body;
    EXPECT_EQ(CountLogged("a.svg:2: "), 1) << body;
    EXPECT_THAT(UnknownNamesSeen(), ElementsAre("assets/a"));
  }
}

TEST_F(PicturesTest, MissingAndBrokenPicturesAreReportedOnce) {
  WriteAsset("assets/torn.png", "broken");
  WriteAsset("assets/pictures/loop.xml",
             R"(<pictures><picture path="assets/loop" pic="assets/loop"/></pictures>)");
  EXPECT_FALSE(pictures().Exists("icon:none:night"));
  // The second round follows a Clear, so the pictures are looked up afresh, yet the complaints
  // must not be repeated.
  for (int level = 0; level < 2; ++level) {
    for (const char* name : {"assets/torn", "assets/none", "assets/loop", ""}) {
      EXPECT_FALSE(pictures().Get(name)) << name;
    }
    pictures().Clear();
  }
  EXPECT_EQ(CountLogged("torn.png"), 1);
  EXPECT_EQ(CountLogged("assets/none"), 1);
  // The torn file exists and is therefore only logged, the empty name is passed over, and Exists
  // above records nothing for the icon it did not find.
  EXPECT_THAT(UnknownNamesSeen(), ElementsAre("assets/loop", "assets/none"));
}

// An artist's damaged file does not leave a hole: the built-in picture shows, and the log names
// the file to mend rather than the picture's name.
TEST_F(PicturesTest, ADamagedFileLaidOverTheContentGivesWayToThePictureBeneath) {
  const TempFolder overlay;
  const std::string damaged = overlay.Write("back.png", "a broken backdrop");
  // Put in front, the overlay is searched before the folder that holds back.svg.
  options_.asset_folders.insert(options_.asset_folders.begin(), overlay.path());
  WriteAsset("assets/back.svg", R"(<svg width="30" height="20"/>)");

  Texture* const back = pictures().Get("assets/back");
  ASSERT_TRUE(back);
  // Only the drawing beneath has this size, so it is what was shown.
  EXPECT_EQ(back->size(), (Vec2{30, 20}));
  EXPECT_EQ(CountLogged("broken picture: " + damaged), 1);
  EXPECT_THAT(UnknownNamesSeen(), testing::IsEmpty());
}

}  // namespace
}  // namespace wh
