#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "game/core/catalogue.h"
#include "game/core/module.h"
#include "game/core/object_names.h"
#include "game/interface/interface.h"
#include "levels/level3/level3_test.h"
#include "support/temp_folder.h"

namespace wh {

// The rooms that lead into chapter 3's hidden-object scenes, bare but for the gates into them and
// the way out, so that a scene's tests do not hang on how far those rooms are built.
class ScenesStandInTest : public Level3Test {
 protected:
  ScenesStandInTest() {
    Bare("rm_evacuationcamp",
         R"(<scene_gate in="evacuationcamp" to="notwaiting"/>)"
         R"(<room_gate in="evacuationcamp" to="insidetent"/>)"
         R"(<room_gate in="evacuationcamp" to="outsideterminal" pos="900 300"/>)");
    Bare(
        "rm_insidetent",
        R"(<scene_gate in="insidetent" to="ondesk"/><room_gate in="insidetent" to="evacuationcamp"/>)"
        R"(<spr name="spr_insidetent_ondesk_obj" icon="desk" size="120" pos="700 500"/>)");
    Bare("rm_terminal", R"(<scene_gate in="terminal" to="insidesuitcases"/>)"
                        R"(<room_gate in="terminal" to="outsideterminal"/>)");
    Bare("rm_outsideterminal",
         R"(<scene_gate in="outsideterminal" to="innightmare"/>)"
         R"(<room_gate in="outsideterminal" to="terminal"/>)"
         R"(<room_gate in="outsideterminal" to="outsideinstitute" pos="900 300"/>)"
         R"(<room_gate in="outsideterminal" to="evacuationcamp" pos="100 300"/>)");
    extra_assets_.insert(extra_assets_.begin(), rooms_.path());
    // What the flower path changes in the terminal once it is won; the bare terminal lacks it.
    for (const char* name :
         {"gmg_terminal_flowers", "spr_terminal_flowers_liana", "spr_terminal_flowers_flower",
          "spr_terminal_flowers_branch", "spr_terminal_flowers_cassette"}) {
      AllowUnknown(name);
    }
  }

  // Voices are silent in the game; here every sound reaches the mixer, so that each line can be
  // counted. Before the launch.
  void LetVoicesSound() {
    rooms_.Write("sounds.xml", R"(<sounds><sound match="*" cue="assets/audio/click"/></sounds>)");
  }
  int TimesHeard(std::string_view line) const {
    return static_cast<int>(std::ranges::count_if(mixer_.played, [&](const auto& played) {
      return played.id.find(line) != std::string::npos;
    }));
  }

  // Asks the hint and clicks where it shows, as a player would; false when it shows nothing.
  bool ClickWhereTheHintShows() {
    level().interface.ButtonHintReload(0);
    Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
    const Object comet = Obj(Name("fx_hint_place_{}", status().room));
    if (!comet) return false;
    const Vec2 at = comet.AbsolutePos();
    Do(Name("click {} {}\nsettle\nwait 1\nsettle", at.x, at.y));
    return true;
  }

 private:
  void Bare(const std::string& room, const std::string& inside, const std::string& beside = {}) {
    catalogue_->Add<Room>(RoomPath("level3", room), room);
    rooms_.Write(Name("levels/level3/{}/mod_{}.xml", room, GetObjectName(room)),
                 Name(R"(<scene><obj name="{}"><backdrop><svg viewBox="-171 0 1366 768">)"
                      R"(<rect x="-171" width="1366" height="768" fill="night"/></svg></backdrop>)"
                      R"({}</obj>{}</scene>)",
                      room, inside, beside));
  }

  TempFolder rooms_;
};

}  // namespace wh
