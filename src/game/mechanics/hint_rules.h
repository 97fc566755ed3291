#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/core/chapter_tables.h"

// What the chapter's tables say is to be done next. An empty answer means nothing.
namespace wh {

using IsDone = std::function<bool(std::string_view event)>;

// What can be done now in a location, zone, mini-game or close-up.
std::string FindHintEvent(const ChapterTables& tables, const IsDone& is_done,
                          std::string_view place);

// The first event of the story that has a hint record and is not done, in a location that the
// map does not hold closed.
std::string NextStoryEvent(const ChapterTables& tables, const IsDone& is_done);

}  // namespace wh
