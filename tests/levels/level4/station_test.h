#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/level4/level4_test.h"

namespace wh {

// The bonus chapter's police station, entered with the story done up to its first visit and
// whatever else a test marks. What other places hand over is given by hand.
class StationTest : public Level4Test {
 protected:
  StationTest() {
    // The bush's and the kiosk's wins, done before the station, change the town square and the
    // street, which are not built yet.
    for (const char* name : {"spr_lvl4townsquare_bush_ho", "spr_lvl4townsquare_bush_ho_2",
                             "spr_lvl4street_kiosk_2_ho"}) {
      AllowUnknown(name);
    }
  }

  // Enters the station with its first visit and `done` marked; again from there in a test that
  // has started before.
  void StartWith(const std::vector<std::string>& done);
  // Adds the item of parts, with as many as their pick-ups have marked.
  void GiveParts(const std::string& item, int count);
  void OpenZone(std::string_view zone) { Do(Name("tap gzz_lvl4policestation_{}", zone)); }
  int Plays(std::string_view sound);
  Layout Saved(const std::string& win) { return state().played().records[win].state; }
  // Whether the zone's gate still leads in.
  bool GateLeadsTo(std::string_view zone) {
    return CanClick(Name("gzz_lvl4policestation_{}", zone));
  }

 private:
  bool started_ = false;
};

}  // namespace wh
