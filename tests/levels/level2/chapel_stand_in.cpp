/*
 * Sets up a playable level2 from one generated room, the real cube scene and the real dreams room.
 * The test's constructor writes the room's XML to a temporary folder, adds that folder to the
 * asset paths and registers the chapter. On load the room subscribes to the get_ events, and each
 * one recorded as done hands over its inventory item. A test therefore chooses its items by how
 * far it moves the story.
 */
#include "levels/level2/chapel_stand_in.h"

#include "game/core/event_queue.h"
#include "game/interface/interface.h"
#include "levels/level2/ho_cube.h"
#include "levels/level2/inventory2.h"
#include "levels/level2/planned_events.h"
#include "levels/level2/rm_dreams.h"
#include "levels/level2/story_order.h"
#include "story/chapter.h"
#include "story/steps.h"

namespace wh {
namespace {

// The gate's in and to make up the name gho_nearchapel_cube that tests click. The backdrop runs
// from x -171 to 1195, which is 171 beyond either side of a field 1024 wide.
constexpr char kChapel[] = R"xml(<scene>
  <obj name="rm_nearchapel">
    <backdrop><svg viewBox="-171 0 1366 768"><rect x="-171" width="1366" height="768" fill="linear(night,dusk)"/></svg></backdrop>
    <scene_gate in="nearchapel" to="cube" pos="512 300" rect="200 200"/>
  </obj>
</scene>)xml";

// Gives, at each load, what the places that are not built yet would have given.
class Chapel : public Room {
 public:
  explicit Chapel(Level& level) : Room(level, "rm_nearchapel"), cmn_(level, "level2", name()) {}

  void Init() override {
    using namespace steps;
    Give("get_rustysaw", AddComplexItem("rustysaw"));
    Give("get_antirust", AddItem("antirust"), SetMarker("rustysaw", true));
    Give("get_gun", AddComplexItem("gun"));
    // Each of the events get_bullet1 to get_bullet3 adds one part of three. The gun's marker is
    // set only by the one that completes the set, whichever comes last.
    for (int part = 1; part <= 3; ++part) {
      Give(Name("get_bullet{}", part), AddItemPart("bullet", 3, {}),
           If(HasAllParts("bullet", 3), {SetMarker("gun", true)}));
    }
    // Either gem sets the necklace's marker by itself, unlike the bullets, which need the full
    // set.
    Give("get_necklace", AddComplexItem("necklace"));
    Give("get_ruby", AddItem("ruby"), SetMarker("necklace", true));
    Give("get_emerald", AddItem("emerald"), SetMarker("necklace", true));
    Give("get_oldwheel", AddComplexItem("oldwheel"));
    Give("get_crossbeams", AddItem("crossbeams"), SetMarker("oldwheel", true));
  }

 private:
  // Joins the steps into one sequence and keeps a copy in the subscriber, since the arguments are
  // gone by the time the event arrives. An event that is not recorded as done gives nothing. The
  // subscriber holds `this`, so the room must be alive whenever the event is delivered.
  void Give(const std::string& event, auto&&... steps) {
    level_.queue.AddSubscriber(event, [this, event, all = InOrder(steps...)] {
      if (cmn_.IsEventDone(event)) cmn_.Run(all);
    });
  }

  Cmn cmn_;
};

// The bare chapel declares none of the events that its close-ups and its room declare.
NameMap<std::vector<std::string>> StandInPlan() {
  NameMap<std::vector<std::string>> plan = level2::PlannedEvents();
  ChapterTables tables;
  level2::FillStoryOrder(tables);
  // Replaces the chapel's own list with the name of every event in the story order.
  plan["rm_nearchapel"] = tables.progress_names;
  return plan;
}

// The room's name has to match the one in kChapel and in Chapel's constructor.
ChapterSetup StandInSetup() {
  return {
      .name = "level2",
      .inventory = "inventory2",
      .make_inventory = InventoryOf<level2::Inventory2>(),
      .start_room = "rm_nearchapel",
      .rooms = {{.name = "rm_nearchapel",
                 .make = [](Level& level) { return std::make_unique<Chapel>(level); },
                 .map = MapRoom{}},
                RoomOf<level2::HoCube>("ho_cube"),
                RoomOf<level2::Dreams>("rm_dreams")},
      .fill_story_order = level2::FillStoryOrder,
      .planned_events = StandInPlan(),
  };
}

}  // namespace

ChapelStandInTest::ChapelStandInTest() : ChapterTest("level2", level2::FillStoryOrder) {
  own_assets_.Write("levels/level2/rm_nearchapel/mod_nearchapel.xml", kChapel);
  extra_assets_.insert(extra_assets_.begin(), own_assets_.path());
  AddChapter(*catalogue_, StandInSetup);
}

std::string ChapelStandInTest::OpenItem() { return level().interface.GetCurrentComplexInv(); }

}  // namespace wh
