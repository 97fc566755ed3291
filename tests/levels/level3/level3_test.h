#pragma once

#include "engine/services/profiles.h"
#include "game/core/saved_state.h"
#include "levels/chapter_test.h"
#include "levels/level3/story_order.h"

namespace wh {

class Level3Test : public ChapterTest {
 protected:
  Level3Test() : ChapterTest("level3", level3::FillStoryOrder) {}

  // What the profile holds on disk.
  SavedState Stored() { return SavedStateFromJson(engine().profiles().Load().json).value(); }
};

}  // namespace wh
