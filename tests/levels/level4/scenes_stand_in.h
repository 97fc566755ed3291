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
  ScenesStandInTest() {
    Bare(
        "rm_lvl4townsquare",
        R"(<scene_gate in="lvl4townsquare" to="insidebush"/>)"
        R"(<spr name="spr_lvl4townsquare_bush_ho" icon="berry-bush" size="120" pos="512 500"/>)"
        R"(<spr name="spr_lvl4townsquare_bush_ho_2" icon="berry-bush" size="120" pos="512 500" alpha="0"/>)"
        // What the edge of town's wheelchair reveals here.
        R"(<obj name="obj_lvl4townsquare_clk_onbus" rect="120 80" pos="300 420" input="0"/>)"
        R"(<room_gate in="lvl4townsquare" to="lvl4neartown" pos="100 300"/>)"
        R"(<room_gate in="lvl4townsquare" to="outsidestation" pos="900 300"/>)"
        R"(<room_gate in="lvl4townsquare" to="lvl4street" pos="512 200"/>)");
    Bare("rm_outsidestation",
         R"(<scene_gate in="outsidestation" to="ondoor" kind="mg"/>)"
         R"(<room_gate in="outsidestation" to="lvl4townsquare" pos="100 300"/>)"
         R"(<room_gate in="outsidestation" to="lvl4policestation" pos="900 300"/>)"
         // What the door-rings game's win changes here.
         R"(<spr name="spr_outsidestation_garage_closed" shape="rect" tint="slate" pos="512 500"/>)"
         R"(<spr name="spr_outsidestation_garage_open" shape="rect" tint="night" pos="512 500" )"
         R"(alpha="0"/>)");
    Bare("rm_outsidenightmarehouse",
         R"(<scene_gate in="outsidenightmarehouse" to="beasthouse"/>)"
         R"(<scene_gate in="outsidenightmarehouse" to="banishmonster" kind="mg" pos="700 300"/>)"
         R"(<room_gate in="outsidenightmarehouse" to="lvl4street" pos="100 300"/>)"
         R"(<room_gate in="outsidenightmarehouse" to="oldbridge" pos="900 300"/>)");
    Bare("rm_oldbridge",
         R"(<scene_gate in="oldbridge" to="deerandbears" kind="mg"/>)"
         R"(<room_gate in="oldbridge" to="outsidenightmarehouse" pos="100 300"/>)"
         // What the deer-and-bears game's win and prizes change here.
         R"(<spr name="spr_oldbridge_field" shape="rect" tint="moss" pos="512 600"/>)"
         R"(<spr name="spr_oldbridge_field_open" shape="rect" alpha="0"/>)"
         R"(<spr name="spr_oldbridge_crossbowbutt" shape="rect" alpha="0"/>)"
         R"(<spr name="spr_oldbridge_amuletdove" shape="rect" alpha="0"/>)");
    extra_assets_.insert(extra_assets_.begin(), rooms_.path());
  }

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
