// What glints in a close-up is what a click there takes now: a thing held fast behind a web, in
// bandages or in a mouse's hole shows its glitter once it can be taken.

#include <string>
#include <utility>
#include <vector>

#include "levels/level1/level1_test.h"

namespace wh {
namespace {

class GlintsTest : public Level1Test {
 protected:
  bool IsDrawn(const std::string& name) {
    for (Object object = Obj(name); object; object = Obj(object.parent())) {
      if (!object.visible() || !object.active() || object.alpha() == 0) return false;
    }
    return true;
  }
};

// A thing held fast in a close-up, though drawn, glints only once it is freed, also after a load.
TEST_F(GlintsTest, AThingHeldFastGlintsOnceItIsFreed) {
  struct Case {
    const char* room;
    const char* frees;
    const char* take;
    std::vector<const char*> glints;
  };
  const Case cases[] = {
      {"rm_cafe",
       "use_dustbrush",
       "get_flashlight",
       {"gfx_skeleton_flowerearring1", "gfx_skeleton_flashlight", "gfx_skeleton_note_small"}},
      {"rm_monsterhouse", "use_scissors", "get_mechanicalfinger", {"gfx_path_mechanicalfinger"}},
      {"rm_monsterhouse", "use_chameleon", "get_gear3", {"gfx_thicket_gear3"}},
  };
  bool started = false;
  for (const Case& held : cases) {
    SkipTo(held.frees);
    std::exchange(started, true) ? StartOverIn(held.room) : StartIn(held.room);
    GoToPlaceOf(held.frees);
    for (const char* glint : held.glints) EXPECT_FALSE(IsDrawn(glint)) << glint;
    Play({held.frees});
    for (const char* glint : held.glints) EXPECT_TRUE(IsDrawn(glint)) << glint;
    Resume();
    GoToPlaceOf(held.take);
    for (const char* glint : held.glints) EXPECT_TRUE(IsDrawn(glint)) << glint << " after a load";
  }
}

}  // namespace
}  // namespace wh
