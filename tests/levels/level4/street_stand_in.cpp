#include "levels/level4/street_stand_in.h"

#include "game/core/event_queue.h"
#include "game/interface/interface.h"
#include "levels/level4/inventory4.h"
#include "levels/level4/planned_events.h"
#include "levels/level4/story_order.h"
#include "story/chapter.h"
#include "story/steps.h"

namespace wh {
namespace {

constexpr char kStreet[] = R"xml(<scene>
  <obj name="rm_lvl4street">
    <backdrop><svg viewBox="-171 0 1366 768"><rect x="-171" width="1366" height="768" fill="linear(night,dusk)"/></svg></backdrop>
    <exit_gate in="lvl4street" to="outsidestation"/>
  </obj>
</scene>)xml";

// Gives, at each load, what the places that are not built here would have given, and takes back
// what they would have used.
class Street : public Room {
 public:
  explicit Street(Level& level) : Room(level, "rm_lvl4street"), cmn_(level, "level4", name()) {}

  void Init() override {
    using namespace steps;
    const struct {
      const char* item;
      std::vector<const char*> parts;
      const char* result;
    } items[] = {
        {"jackhalf", {"jackpart", "irondowel"}, "lvl4jack"},
        {"windchimebase", {"bonenecklace", "feathers", "redthreads", "littlebells"}, "windchime"},
        {"ancientcrossbow",
         {"crossbowbutt", "duster", "fishingline", "trigger", "crossbowbolt",
          "ampoulewithparalyzingsolution"},
         "paralyzingcrossbow"},
    };
    for (const auto& [item, parts, result] : items) {
      Give(Name("get_{}", item), AddComplexItem(item));
      for (const char* part : parts) {
        Give(Name("get_{}", part), AddItem(part), SetMarker(item, true));
      }
    }
    Give("use_lvl4jack", RemoveItem("lvl4jack"));
    Give("use_windchime", RemoveItem("windchime"));
    Give("use_paralyzingcrossbow2", RemoveItem("paralyzingcrossbow"));
  }

 private:
  void Give(const std::string& event, auto&&... steps) {
    level_.queue.AddSubscriber(event, [this, event, all = InOrder(steps...)] {
      if (cmn_.IsEventDone(event)) cmn_.Run(all);
    });
  }

  Cmn cmn_;
};

NameMap<std::vector<std::string>> StandInPlan() {
  NameMap<std::vector<std::string>> plan = level4::PlannedEvents();
  ChapterTables tables;
  level4::FillStoryOrder(tables);
  plan["rm_lvl4street"] = tables.progress_names;
  return plan;
}

ChapterSetup StandInSetup() {
  return {
      .name = "level4",
      .inventory = "inventory4",
      .make_inventory = InventoryOf<level4::Inventory4>(),
      .track = Track::kExt,
      .start_room = "rm_lvl4street",
      .rooms = {{.name = "rm_lvl4street",
                 .make = [](Level& level) { return std::make_unique<Street>(level); },
                 .map = MapRoom{}}},
      .fill_story_order = level4::FillStoryOrder,
      .planned_events = StandInPlan(),
  };
}

}  // namespace

StreetStandInTest::StreetStandInTest() {
  own_assets_.Write("levels/level4/rm_lvl4street/mod_lvl4street.xml", kStreet);
  extra_assets_.insert(extra_assets_.begin(), own_assets_.path());
  AddChapter(*catalogue_, StandInSetup);
}

std::string StreetStandInTest::OpenItem() { return level().interface.GetCurrentComplexInv(); }

}  // namespace wh
