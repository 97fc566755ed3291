#include "levels/chapters.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace wh
