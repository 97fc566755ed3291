#pragma once

#include "game/core/chapter_tables.h"

namespace wh::level1 {

// The chapter's events in one order in which they can be played, and what waits for what.
void FillStoryOrder(ChapterTables& game);

}  // namespace wh::level1
