/*
 * Declares the function that fills the second chapter's story order tables.
 */
#pragma once

#include "game/core/chapter_tables.h"

namespace wh::level2 {

void FillStoryOrder(ChapterTables& game);

}  // namespace wh::level2
