/*
 * Declares the step that writes level 3's progress tables into the chapter.
 */
#pragma once

#include "game/core/chapter_tables.h"

namespace wh::level3 {

void FillStoryOrder(ChapterTables& game);

}  // namespace wh::level3
