/*
 * Declares the function that fills the bonus chapter's event-order tables.
 */
#pragma once

#include "game/core/chapter_tables.h"

namespace wh::level4 {

void FillStoryOrder(ChapterTables& game);

}  // namespace wh::level4
