/*
 * Builds a small chapter and a bare menu from level modules and enters them in a catalogue, so
 * that a test can play the whole game on them. What a test adds before the launch waits in lists
 * of functions, an asset folder and the profile. The chapter runs the table edits as it fills its
 * tables, and a hooks room at the end of its room list runs the inits. The rooms tell their story
 * through events, whose subscribers in the queue change the inventory and the scene.
 */
#include "game/fixture_level.h"

#include "engine/services/profiles.h"
#include "game/core/event_queue.h"
#include "game/core/level_loader.h"
#include "game/core/menu_start.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/interface.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/input_lock.h"
#include "game/mechanics/items.h"
#include "game/mechanics/texts.h"
#include "story/chapter.h"
#include "story/level_widgets.h"

namespace wh {
namespace {

// The last of the chapter's modules, which is never entered.
constexpr char kHooksRoom[] = "rm_testhooks";

class BareMenu : public LevelModule {
 public:
  explicit BareMenu(Level& level) : LevelModule(level, kMenuLevel) {}

  void Start(const std::string& param) override {
    AddMenuWidgets(level_);
    // Both rooms are entered in the catalogue under kMenuLevel by the test's constructor, so a
    // name added here needs an entry there.
    level_.menu.MenuLoad(param, {"rm_intro", "rm_menu"});
    level_.menu.ProjectSet();
  }
};

class FixtureRoom : public Room {
 protected:
  using Room::Room;

  // The event is marked done before the call, so its subscribers already find it done.
  void Complete(const std::string& event) const {
    level_.flags.SetEventDone(event);
    level_.queue.CallEventHandler(event);
  }

  // The returned reference points into the level's hint table, so the caller fills in the fields
  // that depend on the type. An event declared earlier keeps its first declaration, as emplace
  // does not overwrite.
  HintRecord& AddHint(const std::string& event, HintRecord::Type type) const {
    level_.game.declared_events.emplace(event, name());
    HintRecord& hint = level_.game.hint[event];
    hint.type = type;
    hint.room = name();
    return hint;
  }

  // One item name gives all the others: "key" with "spr_yard_key" makes the event get_key, whose
  // subscribers add inv_key and delete spr_yard_key.
  HintRecord& AddPickup(const std::string& item, const std::string& object) {
    const std::string event = "get_" + item;
    Bind(event, [this, event] { Complete(event); });
    // The lambdas copy both strings. The arguments may be temporaries, gone long before the event
    // is called.
    level_.queue.AddSubscriber(
        event, [=, this] { level_.interface.InventoryItemAdd("inv_" + item, object); });
    level_.queue.AddSubscriber(
        event, [=, this] { Obj(object).Delete(); }, name());
    HintRecord& hint = AddHint(event, HintRecord::Type::kGet);
    hint.get_obj = object;
    return hint;
  }
};

class Yard : public FixtureRoom {
 public:
  explicit Yard(Level& level) : FixtureRoom(level, "rm_yard") {}

  void Init() override { AddPickup("key", "spr_yard_key"); }
};

class Shed : public FixtureRoom {
 public:
  explicit Shed(Level& level) : FixtureRoom(level, "rm_shed") {}

  void Init() override {
    level_.zones.Define("zz_chest");
    HintRecord& use = AddHint("use_key", HintRecord::Type::kUse);
    use.inv_obj = "inv_key";
    use.use_place = "obj_chest_use_key";
    // Both hints lie inside the chest's close-up, so they share its zone and gate. The pointer to
    // the first is held while AddPickup adds a second entry, which relies on the table keeping its
    // entries in place.
    for (HintRecord* hint : {&use, &AddPickup("gem", "spr_chest_gem")}) {
      hint->zz = "zz_chest";
      hint->zz_gate = "gzz_shed_chest";
    }

    // In play the work is split: use_key_inv takes the key at once, and use_key_end opens the
    // chest after the fade. The subscribers of use_key itself do both without a fade, and UseKey
    // never calls that event, so each effect has to be registered twice.
    const auto take_key = [this] { level_.interface.InventoryItemRemove("inv_key"); };
    level_.queue.AddSubscriber("use_key_inv", take_key, name());
    level_.queue.AddSubscriber("use_key", take_key);
    level_.queue.AddSubscriber(
        "use_key_end", [this] { OpenChest(); }, name());
    level_.queue.AddSubscriber(
        "use_key", [this] { OpenChest(); }, name());
    Bind("use_key", [this] { UseKey(); });
  }

 private:
  void UseKey() {
    // A failed apply ends here with a text, before the key is taken or the input locked.
    if (!level_.items.ApplyObj("inv_key", "obj_chest_use_key")) return level_.texts.WrongApply();
    level_.queue.CallEventHandler("use_key_inv");
    level_.lock.Lock();
    // The event counts as done only once the lid has faded for a second. The callback holds the
    // one Unlock that matches the Lock above, so without it the input would stay locked.
    Obj("spr_chest_lid").FadeTo(0, 1, kLinear, [this] {
      level_.lock.Unlock();
      level_.flags.SetEventDone("use_key");
      level_.queue.CallEventHandler("use_key_end");
    });
  }

  void OpenChest() const {
    Obj("spr_chest_lid").Delete();
    Obj("obj_chest_use_key").Delete();
    Obj("spr_chest_gem").SetInput(true);
  }
};

}  // namespace

class FixtureLevelTest::FixtureChapter : public Chapter {
 public:
  // The lambda keeps a pointer to the test and reads its edits when the tables are filled, not
  // when it is made.
  FixtureChapter(Level& level, const FixtureLevelTest* test)
      : Chapter(level, {.name = kFixtureLevel,
                        .inventory = "inventory",
                        .start_room = "rm_yard",
                        // Open on the map, as a location's first visit leaves it.
                        .rooms = {{.name = "rm_yard", .map = MapRoom{.opened = true}},
                                  {.name = "rm_shed", .map = MapRoom{.opened = true}}},
                        .fill_story_order =
                            [test](ChapterTables& game) {
                              game.room_names = {"rm_yard", "rm_shed"};
                              game.progress_names = {"get_key", "use_key", "get_gem"};
                              game.progress_blockeduse = {{"get_gem", "use_key"}};
                              // The edits run in the order they were added and after the fixture's
                              // own tables, so they can change those too.
                              for (const auto& edit : test->table_edits_) edit(game);
                              // This comes after the edits, so that rooms added by a test still
                              // stand before it: with rm_garden the list is rm_yard, rm_shed,
                              // rm_garden, rm_testhooks.
                              game.room_names.push_back(kHooksRoom);
                            },
                        .planned_events = test->planned_events_}) {}
};

class FixtureLevelTest::InitHooks : public Room {
 public:
  InitHooks(Level& level, const FixtureLevelTest* test) : Room(level, kHooksRoom), test_(*test) {}

  void Init() override {
    for (const auto& init : test_.inits_) init(level_);
  }

 private:
  const FixtureLevelTest& test_;
};

FixtureLevelTest::FixtureLevelTest() {
  // The right side is built before the assignment, so front() is still the folder set earlier. The
  // test's own folder goes first, to lie over the fixture's files.
  extra_assets_ = {own_assets_.path(), extra_assets_.front() + "/fixture_level"};
  profile_.played().common.chapter = kFixtureLevel;

  Catalogue& catalogue = catalogue_.emplace();
  catalogue.Add<BareMenu>(LevelPath(kMenuLevel));
  catalogue.Add<Room>(RoomPath(kMenuLevel, "rm_intro"), "rm_intro");
  catalogue.Add<FixtureMenuRoom>(RoomPath(kMenuLevel, "rm_menu"));
  // The chapter and the hooks room get the test itself, so whatever is added between this
  // constructor and the launch still reaches them.
  catalogue.Add<FixtureChapter>(LevelPath(kFixtureLevel), this);
  catalogue.Add<Module>("assets/levels/fixture/mod_inventory", "inventory");
  catalogue.Add<Yard>(RoomPath(kFixtureLevel, "rm_yard"));
  catalogue.Add<Shed>(RoomPath(kFixtureLevel, "rm_shed"));
  catalogue.Add<InitHooks>(RoomPath(kFixtureLevel, kHooksRoom), this);
}

void FixtureLevelTest::StartChapter() {
  LaunchWithProfile();
  level().loader.LevelSwitch(kFixtureLevel);
  Settle();
}

void FixtureLevelTest::StartMenu() {
  LaunchWithProfile();
  OpenMainMenu();
}

void FixtureLevelTest::StartMenuWithoutProfile() {
  Launch();
  OpenMainMenu();
}

// The profile exists by now, so LaunchWithProfile leaves the saved one alone, and later changes to
// `profile_` have no effect.
void FixtureLevelTest::Resume() {
  Close();
  StartChapter();
}

// Reads the stored profile, not the state in memory. If there is none, the test fails but goes on
// with a default state.
SavedState FixtureLevelTest::Stored() {
  std::optional<SavedState> stored = SavedStateFromJson(engine().profiles().Load().json);
  EXPECT_TRUE(stored) << "nothing is stored";
  return stored.value_or(SavedState());
}

void FixtureLevelTest::AddEvents(std::vector<std::string> events) {
  // The test stands in for whatever would declare them.
  EditTables([events](ChapterTables& game) {
    // New events go behind those already there: win_yard alone gives get_key, use_key, get_gem,
    // win_yard. The lambda has its own copy of the names, since it runs at each start.
    game.progress_names.insert(game.progress_names.end(), events.begin(), events.end());
    for (const std::string& event : events) game.declared_events.emplace(event, kFixtureLevel);
  });
}

void FixtureLevelTest::EditTables(std::function<void(ChapterTables&)> edit) {
  table_edits_.push_back(std::move(edit));
}

void FixtureLevelTest::OnInit(std::function<void(Level&)> init) {
  inits_.push_back(std::move(init));
}

// Only the records are set here; no subscriber is called.
void FixtureLevelTest::StartAfter(const std::vector<std::string>& events) {
  for (const std::string& event : events) profile_.played().records[event].done = true;
}

void FixtureLevelTest::WriteAsset(std::string_view path, std::string_view content) {
  constexpr std::string_view kRoot = "assets/";
  // A path without the prefix fails the test and writes nothing, but the assertion leaves only
  // this function, so the caller runs on.
  ASSERT_TRUE(path.starts_with(kRoot)) << path;
  own_assets_.Write(path.substr(kRoot.size()), content);
}

void FixtureLevelTest::AddStrings(const NameMap<std::string>& texts) {
  std::string entries;
  // Keys and texts go in as they are, so they must already be valid inside XML. The counter gives
  // each call its own file, test_1.xml and then test_2.xml, so that a second call does not
  // overwrite the first.
  for (const auto& [key, text] : texts) entries += Name(R"(<s key="{}">{}</s>)", key, text);
  WriteAsset(Name("assets/strings/en/test_{}.xml", ++string_files_),
             Name("<strings>{}</strings>", entries));
}

// The scene is written under the same path that the caller then enters in the catalogue, which
// ties the module to its scene.
std::string FixtureLevelTest::AddRoomScene(const std::string& name, std::string_view objects) {
  const std::string path = RoomPath(kFixtureLevel, name);
  WriteAsset(path + ".xml", Name("<scene>{}</scene>", objects));
  EditTables([name](ChapterTables& game) { game.room_names.push_back(name); });
  return path;
}

void FixtureLevelTest::LaunchWithProfile() {
  Launch();
  Profiles& profiles = engine().profiles();
  // An existing profile is kept, which is what lets a resumed game go on from its own save.
  if (profiles.status() != Profiles::Status::kNoProfiles) return;
  profiles.Add(kPlayer);
  profiles.Select(kPlayer);
  // The project is known only once the app runs, so it is filled in after the launch. Save names
  // no profile, hence the player is added and selected first.
  profile_.project = app().project();
  profiles.Save(ToJson(profile_));
}

void FixtureLevelTest::OpenMainMenu() {
  Settle();
  level().rooms.GotoRoom("rm_menu");
  Settle();
}

}  // namespace wh
