/*
 * Leafs through the strategy guide with its buttons and contents entries, both for the built-in
 * book and for a small one written by the test. The pages form a ring that includes the contents,
 * so a loop that presses "next" until the contents returns has seen each page. Tests tell pages
 * apart by Heading, and the page last open is kept in the profile, so it outlives a resume.
 */
#include "game/interface/screens/strategy_guide.h"

#include <array>
#include <set>

#include "engine/content/pictures.h"
#include "game/fixture_level.h"

namespace wh {
namespace {

// The contents names a chapter "Lost" that the book does not have, to try an entry that leads
// nowhere.
constexpr char kBook[] = R"(<guide>
  <toc header="Index"><chapter>Two</chapter><chapter>Lost</chapter></toc>
  <chapter header="One"><page><line>a</line><line>b</line></page></chapter>
  <chapter header="Two"><page><line>c</line><image src="town.jpg"/></page></chapter>
</guide>)";

class StrategyGuideTest : public FixtureLevelTest {
 protected:
  void OpenGuide() {
    Click("int_button_guide");
    Wait(1);
  }
  void Press(const std::string& button) {
    Click("btn_int_strategy_guide_button_" + button);
    Wait(1);
  }
  // Title and count are run together, so the page titled "One" with count 2 gives "One2". The
  // contents shows no count and gives its title alone.
  std::string Heading() {
    return Obj("txt_int_strategy_guide_title").text() + Obj("txt_int_strategy_guide_count").text();
  }
};

TEST_F(StrategyGuideTest, EveryBuiltInPageHasItsPicturesAndEndsAboveTheButtons) {
  constexpr double kTextHeight = 440;
  StartChapter();
  OpenGuide();
  int pages = 0;
  for (Press("next"); Heading() != "Contents"; Press("next")) {
    ++pages;
    EXPECT_LE(Obj("txt_int_strategy_guide_page").DrawnSize().y, kTextHeight) << Heading();
    for (int slot = 1; slot <= 6; ++slot) {
      const std::string picture = Obj(Name("spr_int_strategy_guide_page_image_{}", slot)).picture();
      // An empty name is a slot the page does not use; any other name has to lead to a picture
      // that loads.
      EXPECT_TRUE(picture.empty() || engine().pictures().Get(picture)) << picture;
    }
  }
  // Guards against a book without pages, for which the loop would check nothing.
  EXPECT_GT(pages, 0);
}

TEST_F(StrategyGuideTest, LeafsRoundThroughTheContents) {
  WriteAsset("assets/interface/guide/guide_en.xml", kBook);
  StartChapter();
  OpenGuide();
  EXPECT_EQ(Heading(), "Index");
  const std::pair<const char*, const char*> steps[] = {
      {"next", "One2"}, {"next", "Two3"},  {"next", "Index"}, {"prev", "Two3"},
      {"prev", "One2"}, {"prev", "Index"}, {"toc", "Index"},  {"next", "One2"}};
  for (const auto& [button, heading] : steps) {
    Press(button);
    EXPECT_EQ(Heading(), heading);
  }
  // Each line of the page gets a dash of its own.
  EXPECT_EQ(Obj("txt_int_strategy_guide_page").text(), "- a\n- b");

  Press("toc");
  // Entry 2 is "Lost". With no chapter to match, the heading has no title and is just "1", and one
  // step on the contents can be clicked again.
  Click("obj_int_strategy_guide_toc_chapter_2");
  Wait(1);
  EXPECT_EQ(Heading(), "1");
  Press("next");
  Click("obj_int_strategy_guide_toc_chapter_1");
  Wait(1);
  Press("close");
  Resume();
  OpenGuide();
  // The guide was closed on the chapter "Two" and comes back there after the resume, not at the
  // contents.
  EXPECT_EQ(Heading(), "Two3");
}

TEST_F(StrategyGuideTest, SettlingWaitsForTheBookAndItsPages) {
  StartChapter();
  Click("int_button_guide");
  // Settle is used in place of a fixed wait, since the test is about Settle lasting until the book
  // has fully appeared.
  Settle();
  EXPECT_EQ(Obj("int_strategy_guide_impl").alpha(), 1);
  for (const char* button : {"next", "toc", "close"}) {
    Click(Name("btn_int_strategy_guide_button_{}", button));
    Settle();
    // Once the book is closed the level must take clicks again; after the other buttons the book
    // must. The std::string makes this a comparison of text and not of pointers.
    EXPECT_TRUE(CanClick(button == std::string("close") ? "spr_yard_key"
                                                        : "btn_int_strategy_guide_button_next"))
        << button;
  }
}

TEST_F(StrategyGuideTest, ASavedPageOutOfRangeOpensTheContents) {
  profile_.strategy_guide_page = 999;
  StartChapter();
  OpenGuide();
  EXPECT_EQ(Heading(), "Contents");
  Shot("guide_contents");
}

TEST_F(StrategyGuideTest, AnUnreadableFileGivesEmptyContents) {
  // The file breaks off inside a tag, so it cannot be parsed.
  WriteAsset("assets/interface/guide/guide.xml", "<guide><chap");
  StartChapter();
  OpenGuide();
  EXPECT_TRUE(Logged("guide.xml"));
  // With no chapters to go to, the buttons must still do no harm and the book must still close.
  Press("next");
  Press("prev");
  Press("close");
  EXPECT_TRUE(CanClick("spr_yard_key"));
}

TEST_F(StrategyGuideTest, EveryPageFitsAndItsPictureEnlarges) {
  screen_size_ = {1024, 768};
  StartChapter();
  OpenGuide();
  for (Press("next"); Heading() != "Contents"; Press("next")) {
    Shot("guide_" + Obj("txt_int_strategy_guide_count").text());
    const Object text = Obj("txt_int_strategy_guide_page");
    EXPECT_LT(text.y() + text.DrawnSize().y, 240) << Heading();
    Click("obj_int_strategy_guide_page_image_1");
    Settle();
    Shot("guide_picture");
    // The enlarged picture lies over the book and has to be closed before "next" can be pressed
    // again.
    Click("wnd_int_strategy_guide_image");
    Settle();
  }
}

// The contents leads to each chapter of the story, and each one's pages, from its overview up to
// the next entry, cover several places and fit the page at the wide screen too.
TEST_F(StrategyGuideTest, TheContentsOpensEachChapterOfTheStoryAndItsPagesFit) {
  screen_size_ = {1366, 768};
  const std::array<std::string, 5> entries = {"Chapter 1", "Chapter 2", "Chapter 3",
                                              "Bonus chapter", "Flowers and keepsakes"};
  StartChapter();
  OpenGuide();
  // The last entry serves only as the end mark of the one before it, so five entries give four
  // chapters to check.
  for (size_t chapter = 0; chapter + 1 < entries.size(); ++chapter) {
    Press("toc");
    // The first entry is "How to play".
    Click(Name("obj_int_strategy_guide_toc_chapter_{}", chapter + 2));
    Wait(1);
    const Object title = Obj("txt_int_strategy_guide_title");
    EXPECT_EQ(title.text(), entries[chapter]);
    std::set<std::string> places;
    // The title object is the same on every page and its text changes with each press, so it can
    // be read again here.
    for (; title.text() != entries[chapter + 1]; Press("next")) {
      // The book goes round, so without this stop a missing next entry would keep the loop running
      // for ever.
      ASSERT_NE(title.text(), "Contents") << entries[chapter];
      places.insert(title.text());
      Shot("guide_wide_" + Obj("txt_int_strategy_guide_count").text());
      const Object text = Obj("txt_int_strategy_guide_page");
      EXPECT_LT(text.y() + text.DrawnSize().y, 240) << Heading();
      EXPECT_TRUE(CanClick("obj_int_strategy_guide_page_image_1")) << Heading();
    }
    // The set keeps each title once, however many pages share it, and the overview's own title is
    // among them.
    EXPECT_GE(places.size(), 4U) << entries[chapter];
  }
}

}  // namespace
}  // namespace wh
