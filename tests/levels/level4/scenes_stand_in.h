#pragma once

#include <string>

#include "game/core/catalogue.h"
#include "game/core/module.h"
#include "game/core/object_names.h"
#include "levels/extras_replay.h"
#include "levels/level4/level4_test.h"
#include "support/temp_folder.h"

namespace wh {
// Chapter 3 has a fixture of this name too: the inline namespace keeps the two apart at link time.
inline namespace level4_stand_ins {

// The rooms that lead into the bonus chapter's scenes and games, bare but for the gates into them
// and the ways between them, so that a scene's tests do not hang on how far those rooms are built.
// Drops on the bare rooms find nothing: a scene's test gives and takes items itself.
class ScenesStandInTest : public Level4Test {
 protected:
  ScenesStandInTest() { extra_assets_.insert(extra_assets_.begin(), rooms_.path()); }

  void Rest() { Do("settle\nwait 1\nsettle"); }

 private:
  void Bare(const std::string& room, const std::string& inside) {
    catalogue_->Add<Room>(RoomPath("level4", room), room);
    rooms_.Write(Name("levels/level4/{}/mod_{}.xml", room, GetObjectName(room)),
                 Name(R"(<scene><obj name="{}"><backdrop><svg viewBox="-171 0 1366 768">)"
                      R"(<rect x="-171" width="1366" height="768" fill="night"/></svg></backdrop>)"
                      R"({}</obj></scene>)",
                      room, inside));
  }

  TempFolder rooms_;
};

// For a scene or game of the bonus chapter, which is also played again from the extras.
class Level4ReplayTest : public ExtrasReplayTest<ScenesStandInTest> {
 protected:
  Level4ReplayTest() : ExtrasReplayTest("rm_lvl4street") {}
};

}  // namespace level4_stand_ins
}  // namespace wh
