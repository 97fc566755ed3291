#include "levels/chapters.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <stdexcept>

namespace wh {
namespace {

// A chapter that goes on from the first one starts its play where that one's walkthrough ended.
TEST(TestedChaptersTest, ALaterChapterStartsFromWhereTheWalkthroughBeforeItLeftTheGame) {
  const TestedChapter& first = TestedChapters().front();
  EXPECT_EQ(DataAtStartOf(first), nullptr);

  const TestedChapter next{.name = "next", .continues = first.name};
  EXPECT_THAT(WalkthroughsBefore(next), testing::ElementsAre(WalkthroughOf(first)));
  const TempFolder* data = DataAtStartOf(next);
  ASSERT_NE(data, nullptr);
  const std::string profile = data->Read("profile_1.json");
  EXPECT_THAT(profile, testing::HasSubstr(R"("chapter":"level2")"));
  EXPECT_THAT(profile, testing::HasSubstr(R"("bonus_count_total":43)"));
  EXPECT_EQ(DataAtStartOf(next), data) << "played once";
}

// CTest's run plays each walkthrough once and keeps what it leaves for the chapters after it.
TEST(TestedChaptersTest, ALaterChapterCopiesTheFolderThatTheRunKeptForIt) {
  TempFolder ends;
  ends.Write("kept/profile_1.json", R"({"chapter":"after"})");
  ends.Write("kept/saves/slot.json", "[]");
  setenv("WICKHOLLOW_CHAPTER_ENDS", ends.path().c_str(), 1);

  const TempFolder* data = DataAtStartOf({.name = "after", .continues = "kept"});
  ASSERT_NE(data, nullptr);
  EXPECT_THAT(data->Files(), testing::ElementsAre("profile_1.json", "saves/slot.json"));
  EXPECT_EQ(data->Read("profile_1.json"), R"({"chapter":"after"})");
  // Its walkthrough failed: so must every game that starts from it.
  EXPECT_THROW(DataAtStartOf({.name = "orphan", .continues = "failed"}), std::runtime_error);
  unsetenv("WICKHOLLOW_CHAPTER_ENDS");
}

}  // namespace
}  // namespace wh
