/*
 * Ties the chapter's common test fixture to level1 and its story order.
 */
#pragma once

#include "levels/chapter_test.h"
#include "levels/level1/story_order.h"

namespace wh {

class Level1Test : public ChapterTest {
 protected:
  Level1Test() : ChapterTest("level1", level1::FillStoryOrder) {}
};

}  // namespace wh
