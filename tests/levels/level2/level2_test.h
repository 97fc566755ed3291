#pragma once

#include "levels/chapter_test.h"
#include "levels/level2/story_order.h"

namespace wh {

class Level2Test : public ChapterTest {
 protected:
  Level2Test() : ChapterTest("level2", level2::FillStoryOrder) {}
};

}  // namespace wh
