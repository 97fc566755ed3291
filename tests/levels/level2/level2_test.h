#pragma once

#include <string>
#include <vector>

#include "game/interface/interface.h"
#include "levels/chapter_test.h"
#include "levels/level2/story_order.h"

namespace wh {

class Level2Test : public ChapterTest {
 protected:
  Level2Test() : ChapterTest("level2", level2::FillStoryOrder) {}

  // What the places that the test does not play through have handed over by now.
  void Give(const std::vector<std::string>& items) {
    for (const std::string& item : items) level().interface.InventoryItemAdd("inv_" + item);
    Settle();
  }
  std::string Caption() { return Obj("txt_int_blackbartext").text(); }
};

}  // namespace wh
