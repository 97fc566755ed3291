#pragma once

#include <string>
#include <vector>

#include "engine/services/profiles.h"
#include "game/core/saved_state.h"
#include "game/interface/interface.h"
#include "levels/chapter_test.h"
#include "levels/level4/story_order.h"

namespace wh {

// The bonus chapter, played on its own track once the story is won.
class Level4Test : public ChapterTest {
 protected:
  Level4Test() : ChapterTest("level4", level4::FillStoryOrder) { PlayOnTheBonusTrack(); }

  // What the places that the test does not play through have handed over by now.
  void Give(const std::vector<std::string>& items) {
    for (const std::string& item : items) level().interface.InventoryItemAdd("inv_" + item);
    Settle();
  }
  std::string Caption() { return Obj("txt_int_blackbartext").text(); }
  // Asks the hint, charged at once, and does as it shows: a drag from the second comet to the
  // first, or a click on the one. Inside a zone the comet is named after the zone. False when it
  // shows nothing.
  bool FollowHint() {
    level().interface.ButtonHintReload(0);
    Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
    const std::string slot = status().zone.empty() ? status().room : status().zone;
    const Object comet = Obj(Name("fx_hint_place_{}", slot));
    if (!comet) return false;
    const Vec2 at = comet.AbsolutePos();
    if (const Object dragged = Obj(comet.name() + "_double_hint")) {
      const Vec2 from = dragged.AbsolutePos();
      Do(Name("drag {} {} to {} {}", from.x, from.y, at.x, at.y));
    } else {
      Do(Name("click {} {}", at.x, at.y));
    }
    return true;
  }
  // What the profile holds on disk.
  SavedState Stored() { return SavedStateFromJson(engine().profiles().Load().json).value(); }
};

}  // namespace wh
