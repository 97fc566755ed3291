#pragma once

#include <string>
#include <vector>

#include "engine/services/profiles.h"
#include "game/core/saved_state.h"
#include "game/interface/interface.h"
#include "levels/chapter_test.h"
#include "levels/level3/story_order.h"

namespace wh {

class Level3Test : public ChapterTest {
 protected:
  Level3Test() : ChapterTest("level3", level3::FillStoryOrder) {}

  // What the places that the test does not play through have handed over by now.
  void Give(const std::vector<std::string>& items) {
    for (const std::string& item : items) level().interface.InventoryItemAdd("inv_" + item);
    Settle();
  }
  std::string Caption() { return Obj("txt_int_blackbartext").text(); }
  // What the profile holds on disk.
  SavedState Stored() { return SavedStateFromJson(engine().profiles().Load().json).value(); }
};

}  // namespace wh
