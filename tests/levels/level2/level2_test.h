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
  // The glints drawn in `object` and below it. What lies in a shut container, which takes no
  // input until it opens, is covered by it.
  std::vector<std::string> Glints(const std::string& object) {
    const Object here = Obj(object);
    if (here.alpha() == 0 || !here.visible() || !here.active()) return {};
    const bool container = object.starts_with("obj_") || object.starts_with("anm_");
    if (container && !here.input()) return {};
    std::vector<std::string> found;
    if (object.starts_with("gfx_")) found.push_back(object);
    for (const std::string& child : here.children()) {
      for (std::string& glint : Glints(child)) found.push_back(std::move(glint));
    }
    return found;
  }

  // What glints in each gate's close-up is what a click there takes now.
  void ExpectOnlyTakeableGlints(std::initializer_list<const char*> gates) {
    for (const char* gate : gates) {
      Do(Name("tap {}\nsettle", gate));
      const std::string zone = status().zone;
      ASSERT_FALSE(zone.empty()) << gate;
      for (const std::string& glint : Glints(zone)) {
        EXPECT_TRUE(CanClick(Obj(glint).parent())) << glint;
      }
      CloseZone();
    }
  }
};

}  // namespace wh
