/*
 * Runs the loaders of game content against small files written for the occasion: asset lookup,
 * strings, effects, storyboards and the guide. The asset tests build Assets directly over
 * temporary folders, while the others write files and go through the engine, whose log and record
 * of unknown names show what was reported. Missing or faulty content comes back as an empty
 * result, a fallback or a ContentError, depending on the loader.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/content/assets.h"
#include "engine/content/effects.h"
#include "engine/content/guide.h"
#include "engine/content/pictures.h"
#include "engine/content/storyboard.h"
#include "engine/content/strings.h"
#include "support/engine_test.h"

namespace wh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using ContentFilesTest = EngineTest;

TEST(AssetsTest, TheTopmostFolderWinsWhateverTheExtension) {
  const TempFolder top;
  const TempFolder bottom;
  const std::string drawn = top.Write("room/back.svg", "");
  bottom.Write("room/back.png", "");
  bottom.Write("room/back.svg", "");
  bottom.Write("roomy/back.png", "");
  // The first folder lies on top. A trailing slash and a folder that does not exist must both be
  // harmless.
  const Assets assets({top.path() + "/", top.PathOf("missing"), bottom.path()});

  // The bottom folder has the .png, which is asked for first, but folder order outranks extension
  // order, so the top folder's .svg is found.
  EXPECT_EQ(assets.Find("assets/room/back", {".png", ".svg"}), drawn);
  // The listing merges the folders and gives back.svg once though both have it. "roomy" shares
  // only the first letters of the name and stays out.
  EXPECT_THAT(assets.List("assets/room"),
              ElementsAre("assets/room/back.png", "assets/room/back.svg"));
}

TEST(AssetsTest, NoPathLeadsOutOfTheFolders) {
  const TempFolder outside;
  const std::string secret = outside.Write("secret.txt", "");
  outside.Write("inside/plain.txt", "");
  std::filesystem::create_symlink(secret, outside.PathOf("inside/link.txt"));
  std::filesystem::create_directory_symlink(outside.path(), outside.PathOf("inside/up"));
  const Assets assets({outside.PathOf("inside")});

  // Shows that the folder itself can be read, without which the refusals below would prove
  // nothing.
  EXPECT_TRUE(assets.Find("assets/plain.txt", {""}));
  // Four ways out are tried: a parent step, a link to a file, a link to a folder and an absolute
  // path. Links must be resolved before the check, since their own paths look as if they lie
  // inside.
  for (const char* path :
       {"assets/../secret.txt", "assets/link.txt", "assets/up/secret.txt", secret.c_str()}) {
    EXPECT_FALSE(assets.Find(path, {""})) << path;
  }
}

TEST_F(ContentFilesTest, StringsFallBackToEnglishAndTakeArguments) {
  WriteAsset("assets/config.xml", R"(<config><set key="language" value="en"/></config>)");
  options_.config["language"] = "de";
  WriteAsset("assets/words/en/a.xml",
             R"(<strings><s key="door">Door</s><s key="score">{1}/{0}{2} {x}</s>
      <s key="long">
        One\n
        two
        three
      </s></strings>)");
  WriteAsset("assets/words/de/a.xml", R"(<strings><s key="door">Tür</s></strings>)");
  Strings& strings = engine().strings();
  strings.Load("assets/words");

  EXPECT_EQ(strings.Get("door"), "Tür");
  // The raw string holds a backslash and an n, which become a line break. Real line breaks and
  // their indentation shrink to one space.
  EXPECT_EQ(strings.Get("long"), "One\ntwo three");
  // {1} gives the text "{0}", which is not filled in again, {0} gives "9", {2} has no argument and
  // vanishes, and {x} is no number and stays.
  EXPECT_EQ(strings.Get("score", {"9", "{0}"}), "{0}/9 {x}");
  // An empty key gives empty text and is not recorded as unknown, whereas an unknown key is shown
  // as itself and recorded.
  EXPECT_EQ(strings.Get(""), "");
  EXPECT_EQ(strings.Get("none"), "none");
  EXPECT_THAT(UnknownNamesSeen(), ElementsAre("none"));
  EXPECT_EQ(CountLogged("language"), 0);
}

TEST_F(ContentFilesTest, ALanguageWithNoStringsShowsEnglishAndSaysSoOnce) {
  WriteAsset("assets/config.xml", R"(<config><set key="language" value="en"/></config>)");
  options_.config["language"] = "xx";
  WriteAsset("assets/words/en/a.xml", R"(<strings><s key="door">Door</s></strings>)");
  engine().strings().Load("assets/words");

  EXPECT_EQ(engine().strings().Get("door"), "Door");
  EXPECT_EQ(CountLogged("language=xx: assets/words has no strings"), 1);
}

TEST_F(ContentFilesTest, AKeyMayAppearOnceInALanguage) {
  WriteAsset("assets/words/en/a.xml", R"(<strings><s key="door"/></strings>)");
  WriteAsset("assets/words/en/b.xml", "<strings>\n<s key=\"door\"/></strings>");
  // The clash is found across two files of one language, and the later file is the one named. The
  // same key in two languages is no clash, as "door" in the fallback test shows.
  EXPECT_THAT([&] { engine().strings().Load("assets/words"); },
              ThrowsMessage<ContentError>(HasSubstr("b.xml:2: duplicate key 'door'")));
}

// Shown, it would be question marks with no word of where they come from.
TEST_F(ContentFilesTest, AStringThatIsNotUtf8IsNamedByItsFileAndLine) {
  WriteAsset("assets/words/en/a.xml",
             "<strings><s key=\"fine\">Tür</s>\n"
             "<s key=\"cut\">T\xc3</s>\n"
             "<s key=\"late\">One\ntwo \xff three</s></strings>");
  engine().strings().Load("assets/words");

  EXPECT_EQ(CountLogged("is not UTF-8"), 2);
  EXPECT_EQ(CountLogged("words/en/a.xml:2: the string 'cut' is not UTF-8"), 1);
  EXPECT_EQ(CountLogged("words/en/a.xml:4: the string 'late' is not UTF-8"), 1);
  EXPECT_EQ(engine().strings().Get("fine"), "Tür");
}

TEST_F(ContentFilesTest, AnEffectIsItsOwnFileElseTheFirstMatchingRule) {
  WriteAsset("assets/effects.xml", R"(<effects><effect match="*spark*" rate="1"/>
                                      <effect match="assets/fx/*" rate="2"/></effects>)");
  WriteAsset("assets/fx/spark_own.xml", R"(<effect rate="3"/>)");
  Effects& effects = engine().effects();

  // Both rules match this name, and the earlier one in the file decides.
  EXPECT_EQ(effects.Get("assets/fx/spark")->rate, 1);
  // The star also matches across a slash, so the rule reaches into deeper folders.
  EXPECT_EQ(effects.Get("assets/fx/deep/smoke")->rate, 2);
  EXPECT_EQ(effects.Get("assets/fx/spark_own")->rate, 3);
  EXPECT_FALSE(effects.Get("assets/rain"));
  EXPECT_THAT(UnknownNamesSeen(), ElementsAre("assets/rain"));
}

TEST_F(ContentFilesTest, AnEffectThatWouldStallTheGameIsRefused) {
  // Both values are well-formed numbers, so it takes a limit on size, not the parsing, to refuse
  // them.
  WriteAsset("assets/stream.xml", R"(<effect rate="1e18"/>)");
  WriteAsset("assets/burst.xml", R"(<effect burst="999999999"/>)");
  EXPECT_FALSE(engine().effects().Get("assets/stream"));
  EXPECT_FALSE(engine().effects().Get("assets/burst"));
}

TEST_F(ContentFilesTest, AStoryboardsDrawingFillsTheWideScreen) {
  WriteAsset("assets/intro.xml", R"(<storyboard><shot pic="assets/town" caption="arrival"/>
                                    <shot seconds="2"><svg/></shot></storyboard>)");
  const auto shots = LoadStoryboard(engine(), "assets/intro").value().shots;

  ASSERT_EQ(shots.size(), 2);
  EXPECT_EQ(shots[0].picture, "assets/town");
  EXPECT_EQ(shots[0].caption, "arrival");
  EXPECT_EQ(shots[1].seconds, 2);
  // The drawing states no size and is stored as a picture under a name of its own, which the shot
  // then carries like any other.
  EXPECT_EQ(engine().pictures().Get(shots[1].picture)->size(), Vec2(1366, 768));
  EXPECT_FALSE(LoadStoryboard(engine(), "assets/outro"));
}

TEST_F(ContentFilesTest, TheGuideJoinsLinesAndListsItsChapters) {
  WriteAsset("assets/guide.xml", R"(<guide><toc header="Contents"/><chapter header="Town">
      <page><line>Go in.</line><line>Look.</line><image src="a.jpg"/></page></chapter></guide>)");
  const Guide guide = LoadGuide(engine().assets(), "assets/guide.xml").value();

  EXPECT_EQ(guide.toc.header, "Contents");
  EXPECT_THAT(guide.toc.chapters, ElementsAre("Town"));
  const Guide::Page& page = guide.chapters.at(0).pages.at(0);
  EXPECT_EQ(page.text, "Go in.&nl&Look.");
  EXPECT_EQ(page.images.at(0).src, "a.jpg");
  EXPECT_FALSE(LoadGuide(engine().assets(), "assets/guide_de.xml"));
}

}  // namespace
}  // namespace wh
