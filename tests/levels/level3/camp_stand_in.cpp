/*
 * Puts a one-room version of the chapter level3 into the test catalogue. The room subscribes to
 * story events and answers each with steps that add items, set markers or remove a used item. The
 * fixture's constructor writes the room's scene into a temporary folder, lists that folder among
 * the extra assets and then registers the setup function, which ties the room, the real inventory
 * and the real story order together.
 */
#include "levels/level3/camp_stand_in.h"

#include "game/core/event_queue.h"
#include "game/interface/interface.h"
#include "levels/level3/inventory3.h"
#include "levels/level3/planned_events.h"
#include "levels/level3/story_order.h"
#include "story/chapter.h"
#include "story/steps.h"

namespace wh {
namespace {

constexpr char kCamp[] = R"xml(<scene>
  <obj name="rm_evacuationcamp">
    <backdrop><svg viewBox="-171 0 1366 768"><rect x="-171" width="1366" height="768" fill="linear(night,dusk)"/></svg></backdrop>
  </obj>
</scene>)xml";

// Gives, at each load, what the places that are not built here would have given, and takes back
// what they would have used.
class Camp : public Room {
 public:
  explicit Camp(Level& level) : Room(level, "rm_evacuationcamp"), cmn_(level, "level3", name()) {}

  void Init() override {
    using namespace steps;
    Give("beg_level3", AddItem("lvl3stapler"), AddItem("lvl3turtletrinket"));
    Give("get_sievebase", AddComplexItem("sievebase"));
    Give("get_torngauze", AddItem("torngauze"), SetMarker("sievebase", true));
    Give("get_oldlamp", AddComplexItem("oldlamp"));
    for (const char* part : {"matches", "fuse", "lvl3oil"}) {
      // For "fuse" this subscribes to get_fuse, adds the item fuse and sets the marker of oldlamp.
      // The complex item itself comes from its own event, get_oldlamp.
      Give(Name("get_{}", part), AddItem(part), SetMarker("oldlamp", true));
    }
    Give("get_sedative", AddItem("sedative"), SetMarker("lunchbox", true));
    Give("win_ondesk", AddComplexItem("littlebox"));
    Give("get_backpack", AddComplexItem("backpack"));
    Give("get_spoiledtape", AddComplexItem("spoiledtape"));
    Give("get_adhesivetape", AddItem("adhesivetape"), SetMarker("spoiledtape", true));
    Give("get_lvl3pencil", AddItem("lvl3pencil"), SetMarker("spoiledtape", true));
    Give("get_lunchbox", AddComplexItem("lunchbox"));
    Give("get_opener", AddItem("opener"), SetMarker("lunchbox", true));
    Give("get_clip", AddItem("clip"), SetMarker("backpack", true));
    Give("get_collar", AddComplexItem("collar"));
    for (const char* result : {"sieve", "lvl3lamp", "eaglelocket", "safecode", "vhstape",
                               "cannedfood", "labsign3", "lightning"}) {
      Give(Name("use_{}", result), RemoveItem(result));
    }
  }

 private:
  // Init runs these calls once, but the steps run when the queue sends the event. The lambda
  // therefore keeps its own copy of the event name and of the combined steps.
  void Give(const std::string& event, auto&&... steps) {
    level_.queue.AddSubscriber(event, [this, event, all = InOrder(steps...)] {
      // An event that is sent without being recorded as done hands over nothing.
      if (cmn_.IsEventDone(event)) cmn_.Run(all);
    });
  }

  Cmn cmn_;
};

NameMap<std::vector<std::string>> StandInPlan() {
  NameMap<std::vector<std::string>> plan = level3::PlannedEvents();
  ChapterTables tables;
  level3::FillStoryOrder(tables);
  // Overwrites or adds the camp's entry with the progress names that the story order fills in, so
  // the plan follows that order without a second list to keep up.
  plan["rm_evacuationcamp"] = tables.progress_names;
  return plan;
}

ChapterSetup StandInSetup() {
  return {
      .name = "level3",
      .inventory = "inventory3",
      .make_inventory = InventoryOf<level3::Inventory3>(),
      .start_room = "rm_evacuationcamp",
      .rooms = {{.name = "rm_evacuationcamp",
                 .make = [](Level& level) { return std::make_unique<Camp>(level); },
                 .map = MapRoom{}}},
      .fill_story_order = level3::FillStoryOrder,
      .planned_events = StandInPlan(),
  };
}

}  // namespace

CampStandInTest::CampStandInTest() {
  own_assets_.Write("levels/level3/rm_evacuationcamp/mod_evacuationcamp.xml", kCamp);
  // The folder goes to the front of the list, ahead of the asset folders already there.
  extra_assets_.insert(extra_assets_.begin(), own_assets_.path());
  AddChapter(*catalogue_, StandInSetup);
}

std::string CampStandInTest::OpenItem() { return level().interface.GetCurrentComplexInv(); }

}  // namespace wh
