/*
 * Pins the numbers that the game's catalogue gives for each chapter, after level2's modules have
 * been added to it. Four chapters are compared in full through a table, while level1, with its
 * longer lists, is checked by sizes, end entries and names that must be absent.
 */
#include "levels/catalogue.h"

#include <gtest/gtest.h>

#include "levels/level2/level2.h"

namespace wh {
namespace {

// What the shared code tells the chapters apart by, as each chapter's table gives it.
TEST(ChapterNumbersTest, EachChapterHasItsOwnTutorialsAndClip) {
  Catalogue catalogue = GameCatalogue();
  level2::AddModules(catalogue);
  struct Case {
    const char* chapter;
    int achievement_tutorial;
    const char* clip;
    std::vector<std::string> skipped;
    std::vector<std::string> partly_skipped;
  };
  // The lists are compared as vectors, so their order counts too. The menu has the same tutorial
  // and clip as level1 but skips nothing.
  const Case cases[] = {
      {"level2", 22, "func_lvl2", {"tutor_20", "tutor_21"}, {"tutor_21"}},
      {"level3", 25, "func_lvl3", {"tutor_30", "tutor_31", "tutor_25"}, {"tutor_25"}},
      {"level4", 28, "func_lvl4", {"tutor_28"}, {"tutor_28"}},
      {"menu", 11, "func_lvl1", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter);
    const ChapterNumbers& numbers = catalogue.Chapter(c.chapter);
    EXPECT_EQ(numbers.achievement_tutorial, c.achievement_tutorial);
    EXPECT_EQ(numbers.loading_clip, c.clip);
    EXPECT_EQ(numbers.skipped_tutorials, c.skipped);
    EXPECT_EQ(numbers.partly_skipped_tutorials, c.partly_skipped);
  }

  const ChapterNumbers& first = catalogue.Chapter("level1");
  EXPECT_EQ(first.achievement_tutorial, 11);
  EXPECT_EQ(first.loading_clip, "func_lvl1");
  // An assertion that stops the test, because front and back may not be called on an empty list.
  ASSERT_EQ(first.skipped_tutorials.size(), 18u);
  EXPECT_EQ(first.skipped_tutorials.front(), "tutor_1");
  EXPECT_EQ(first.skipped_tutorials.back(), "tutor_19");
  EXPECT_EQ(std::ranges::count(first.partly_skipped_tutorials, "tutor_14"), 0);
  EXPECT_EQ(std::ranges::count(first.partly_skipped_tutorials, "tutor_15"), 0);
  EXPECT_EQ(first.partly_skipped_tutorials.size(), 13u);
}

}  // namespace
}  // namespace wh
