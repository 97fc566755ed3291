// A load replays the done events in the story's order, so an item used before it is picked up in
// that order would come back into the inventory.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/names.h"
#include "levels/chapters.h"

namespace wh {
namespace {

// The events that give the item of `use`, by the chapter's tables.
std::vector<std::string> GiversOf(const ChapterTables& tables, const std::string& use) {
  const std::string item = use.substr(std::string_view("use_").size());
  if (const auto owner = tables.progress_multyuse.find(use);
      owner != tables.progress_multyuse.end()) {
    return {owner->second};
  }
  if (const auto parts = tables.progress_multyobj.find(use);
      parts != tables.progress_multyobj.end()) {
    std::vector<std::string> givers;
    for (int part = 1; part <= parts->second; ++part)
      givers.push_back(Name("get_{}{}", item, part));
    return givers;
  }
  return {"get_" + item};
}

class StoryOrderTest : public testing::TestWithParam<TestedChapter> {};

TEST_P(StoryOrderTest, EveryItemIsTakenBeforeItIsUsed) {
  ChapterTables tables;
  GetParam().fill_story_order(tables);
  const auto& order = tables.progress_names;
  const auto position = [&](const std::string& event) {
    return std::ranges::find(order, event) - order.begin();
  };

  for (const std::string& event : order) {
    if (!event.starts_with("use_")) continue;
    for (const std::string& giver : GiversOf(tables, event)) {
      if (position(giver) == std::ssize(order)) continue;  // given by a use, as the joined ones are
      EXPECT_LT(position(giver), position(event)) << giver << " after " << event;
    }
  }
}

// The walkthrough test plays the script of the chapter before it first, as these tests do.
TEST_P(StoryOrderTest, TheWalkthroughGoesOnFromTheChapterThatTheTestsStartAfter) {
  const std::string script = ReadWholeFile(WalkthroughOf(GetParam()));
  ASSERT_FALSE(script.empty());
  std::string continues;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("# continues: ")) continues = line.substr(line.find(": ") + 2);
  }
  EXPECT_EQ(continues, GetParam().continues);
}

INSTANTIATE_TEST_SUITE_P(Chapters, StoryOrderTest, testing::ValuesIn(TestedChapters()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wh
