/*
 * Builds a chapter of two bare rooms under the name "level4" and adds it to the test's catalogue.
 * The scenes are XML texts that the fixture writes to its own folder and puts at the front of the
 * extra assets. The chapter keeps the real inventory and story order, so complex items are played
 * by their own code. Street listens for story events and answers each done one with steps that add
 * items, set their markers or remove them, while the town square is a plain Room with one working
 * zone.
 */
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

// The cane hook slides from x 200 to 0, the pan underneath moves from 0 to -100, and the pan among
// the finds then drops from y 60 to 80. The second move ends at x -100, where the find's pan
// stands, so these two positions must change together.
constexpr char kTownSquare[] = R"xml(<scene>
  <obj name="rm_lvl4townsquare">
    <backdrop><svg viewBox="-171 0 1366 768"><rect x="-171" width="1366" height="768" fill="linear(night,dusk)"/></svg></backdrop>
    <zone_gate in="lvl4townsquare" to="ambulance" pos="512 380"/>
    <exit_gate in="lvl4townsquare" to="lvl4neartown"/>
  </obj>
  <zone name="zz_ambulance">
    <target in="ambulance" item="foldingcaneambulance" pos="0 60" rect="300 120"/>
    <anim name="anm_ambulance_scalepan"><spr name="spr_ambulance_scalepan_under" pos="0 60" shape="disc" tint="brass" size="60"/><clip name="func_use_cane_2" frames="10"><move obj="spr_ambulance_scalepan_under" x="0:0 10:-100"/></clip></anim>
    <anim name="anm_ambulance_cane" alpha="0"><spr name="spr_ambulance_cane_hook" pos="0 60" shape="rect" tint="wood" size="200 12"/><clip name="func_use_cane_1" frames="12"><move obj="spr_ambulance_cane_hook" x="0:200 12:0"/></clip></anim>
    <anim name="anm_ambulance_finds">
      <spr name="spr_ambulance_scalepan" pos="-100 60" shape="disc" tint="brass" size="60" input="0"><fx name="gfx_ambulance_scalepan" pic="assets/levels/common/fx/empty" alpha="0"/></spr>
      <spr name="spr_ambulance_figshard1" pos="100 60" shape="disc" tint="red" size="40" input="0"><fx name="gfx_ambulance_figshard1" pic="assets/levels/common/fx/empty" alpha="0"/></spr>
      <clip name="func_use_cane_3" frames="10"><move obj="spr_ambulance_scalepan" y="0:60 10:80"/></clip>
    </anim>
  </zone>
</scene>)xml";

constexpr char kStreet[] = R"xml(<scene>
  <obj name="rm_lvl4street">
    <backdrop><svg viewBox="-171 0 1366 768"><rect x="-171" width="1366" height="768" fill="linear(night,dusk)"/></svg></backdrop>
    <exit_gate in="lvl4street" to="outsidestation"/>
    <room_gate in="lvl4street" to="lvl4townsquare" pos="900 380"/>
  </obj>
</scene>)xml";

// Gives, at each load, what the places that are not built here would have given, and takes back
// what they would have used.
class Street : public Room {
 public:
  explicit Street(Level& level) : Room(level, "rm_lvl4street"), cmn_(level, "level4", name()) {}

  void Init() override {
    using namespace steps;
    // An item with no parts here, such as brokenfigurine, is still added by its own event, but its
    // marker is set by the shard and tin steps further down.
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
        {"ladle", {"foldingcane", "electricaltape"}, "elongatedladle"},
        {"brokenfigurine", {}, "firemanfigurine2"},
        {"firstaidkit", {"lvl4button"}, "scalpel"},
    };
    for (const auto& [item, parts, result] : items) {
      // For jackhalf this makes get_jackhalf add the complex item, while get_jackpart and
      // get_irondowel each add their part and set the marker of jackhalf.
      Give(Name("get_{}", item), AddComplexItem(item));
      for (const char* part : parts) {
        Give(Name("get_{}", part), AddItem(part), SetMarker(item, true));
      }
    }
    // Parts that come as prizes or in pieces, and light their item only once whole.
    Give("win_insidebush", AddItem("tinsoldier"), SetMarker("ladle", true));
    // The shards may come in any order, because each one's steps repeat the check: after two of
    // three the marker stays as it was, and whichever comes third sets it.
    for (int shard = 1; shard <= 3; ++shard) {
      Give(Name("get_figshard{}", shard), AddItemPart("figshard", 3, ""),
           If(HasAllParts("figshard", 3), {SetMarker("brokenfigurine", true)}));
    }
    // The tin does not set the marker by itself; it does so only if all three shards are already
    // held.
    Give("get_tin", AddItem("tin"),
         If(HasAllParts("figshard", 3), {SetMarker("brokenfigurine", true)}));
    // The event's name is not "use_" plus the item's name, so the loop below cannot cover it; the
    // same goes for use_paralyzingcrossbow2.
    Give("use_electricaltapeladle", RemoveItem("electricaltape"));
    Give("use_lvl4jack", RemoveItem("lvl4jack"));
    Give("use_windchime", RemoveItem("windchime"));
    Give("use_paralyzingcrossbow2", RemoveItem("paralyzingcrossbow"));
    for (const char* used :
         {"elongatedladle", "firemanfigurine2", "scalpel", "peroxide", "cotton", "lvl4bandage"}) {
      Give(Name("use_{}", used), RemoveItem(used));
    }
  }

 private:
  // The event's name is captured by value because the argument is often a temporary from Name that
  // is gone once this call returns. An event that is raised without counting as done runs no
  // steps.
  void Give(const std::string& event, auto&&... steps) {
    level_.queue.AddSubscriber(event, [this, event, all = InOrder(steps...)] {
      if (cmn_.IsEventDone(event)) cmn_.Run(all);
    });
  }

  Cmn cmn_;
};

// Replaces whatever the chapter's plan held for the street with all the progress names of the
// story order, and leaves the entries of other rooms as they are.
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
      .rooms =
          {{.name = "rm_lvl4street",
            .make = [](Level& level) { return std::make_unique<Street>(level); },
            .map = MapRoom{}},
           // Bare but for the ambulance's zone, whose cane use the ladle waits for.
           {.name = "rm_lvl4townsquare",
            .make = [](Level& level) { return std::make_unique<Room>(level, "rm_lvl4townsquare"); },
            .map = MapRoom{}}},
      .fill_story_order = level4::FillStoryOrder,
      .planned_events = StandInPlan(),
  };
}

}  // namespace

// Each file sits in a folder with the room's full name but drops the "rm_" from its own, as in
// rm_lvl4street/mod_lvl4street.xml.
StreetStandInTest::StreetStandInTest() {
  own_assets_.Write("levels/level4/rm_lvl4street/mod_lvl4street.xml", kStreet);
  own_assets_.Write("levels/level4/rm_lvl4townsquare/mod_lvl4townsquare.xml", kTownSquare);
  extra_assets_.insert(extra_assets_.begin(), own_assets_.path());
  AddChapter(*catalogue_, StandInSetup);
}

std::string StreetStandInTest::OpenItem() { return level().interface.GetCurrentComplexInv(); }

}  // namespace wh
