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
