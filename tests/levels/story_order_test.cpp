// A load replays the done events in the story's order, so an item used before it is picked up in
// that order would come back into the inventory.

#include "levels/level1/story_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/names.h"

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

TEST(StoryOrderTest, EveryItemIsTakenBeforeItIsUsed) {
  ChapterTables tables;
  level1::FillStoryOrder(tables);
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

}  // namespace
}  // namespace wh
