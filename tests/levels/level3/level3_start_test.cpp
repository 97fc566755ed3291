#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/names.h"
#include "engine/content/pictures.h"
#include "engine/engine.h"

#include "game/core/application.h"
#include "game/core/level.h"
#include "game/mechanics/hint_rules.h"
#include "levels/level3/level3_test.h"
#include "levels/level3/planned_events.h"

namespace wh {
namespace {

class Level3StartTest : public Level3Test {};

// The chapter loads its twelve rooms and its whole story, and the camp is where it begins.
TEST_F(Level3StartTest, AFreshChapterBeginsAtTheCamp) {
  StartIn("rm_evacuationcamp");
  EXPECT_EQ(status().level, "level3");
  EXPECT_EQ(status().room, "rm_evacuationcamp");
  const ChapterTables& game = level().game;
  EXPECT_EQ(game.progress_names.size(), 183u);
  EXPECT_EQ(game.room_names.size(), 12u);
  EXPECT_TRUE(game.planned_rooms.empty());
  EXPECT_EQ(game.map_rooms.size(), 6u);
  // Tasks to count down and collectables placed; the dome's tasks are never counted.
  const struct {
    const char* room;
    int tasks;
    int collectables;
  } rooms[] = {
      {"rm_evacuationcamp", 3, 2}, {"rm_insidetent", 3, 4},       {"rm_outsideterminal", 3, 3},
      {"rm_terminal", 1, 3},       {"rm_outsideinstitute", 1, 3}, {"rm_underdome", 99, 2},
  };
  for (const auto& [room, tasks, collectables] : rooms) {
    SCOPED_TRACE(room);
    const MapRoom& record = game.map_rooms.at(room);
    EXPECT_EQ(record.tasks_left, tasks);
    EXPECT_EQ(record.collectables, collectables);
    EXPECT_FALSE(record.tasks_done);
    EXPECT_FALSE(record.blocked);
    // Only the camp has been opened, by the chapter's opening.
    EXPECT_EQ(record.opened, room == std::string_view("rm_evacuationcamp"));
  }
}

// Only the opening, the first visits, the steps taken on the way and the lessons go unhinted.
TEST_F(Level3StartTest, EveryBuiltEventButTheQuietOnesHasAHint) {
  StartIn("rm_evacuationcamp");
  const NameSet quiet = {
      "beg_level3",
      "get_briefcaseamuletseeds",
      "opn_insidetent",
      "opn_contactpoint",
      "opn_outsideterminal",
      "opn_terminal",
      "opn_flowers",
      "opn_innightmare",
      "opn_outsideinstitute",
      "opn_insidesuitcases",
      "opn_underdome",
      "use_gluerubberbrush",
      "use_lvl3glovesscrew",
      "use_fuseelecric",
      "use_gluerubberbrushfuseelecric",
      "clk_outsideterminalgone",
      "tutor_25",
      "tutor_30",
      "tutor_31",
  };
  ASSERT_EQ(quiet.size(), 19u);
  const ChapterTables& game = level().game;
  for (const std::string& event : quiet) {
    EXPECT_EQ(std::ranges::count(game.progress_names, event), 1) << event;
  }
  for (const std::string& event : game.progress_names) {
    if (quiet.contains(event)) {
      EXPECT_FALSE(game.hint.contains(event)) << event;
    } else if (game.declared_events.contains(event)) {
      EXPECT_TRUE(game.hint.contains(event)) << event;
    }
  }
}

// Each module's list of events, which counts while a stand-in takes the module's place, names
// exactly what the module declares.
TEST_F(Level3StartTest, EachModulesListedEventsAreTheOnesItDeclares) {
  StartIn("rm_evacuationcamp");
  std::map<std::string, std::set<std::string>> declared;
  for (const auto& [event, module] : level().game.declared_events) declared[module].insert(event);
  for (const auto& [module, events] : level3::PlannedEvents()) {
    SCOPED_TRACE(module);
    EXPECT_EQ(std::set<std::string>(events.begin(), events.end()), declared[module]);
  }
}

// A profile that cannot be read stops the start: nothing runs on it, nothing of the chapter is
// saved in its place, the torn file is kept aside and the player is told in the menu.
TEST_F(Level3StartTest, AnUnreadableProfileLeadsBackToTheMenuAndIsKept) {
  SkipTo("get_lunchbox");
  StartIn("rm_evacuationcamp");
  Kill();
  const auto holding = [&](std::string_view text) {
    std::vector<std::string> files = data_.Files();
    std::erase_if(files, [&](const std::string& file) {
      return data_.Read(file).find(text) == std::string::npos;
    });
    return files;
  };
  const std::vector<std::string> profiles = holding(R"("gamemode")");
  ASSERT_EQ(profiles.size(), 1u);
  constexpr char kTorn[] = "{ torn";
  data_.Write(profiles.front(), kTorn);

  Launch();
  Settle();
  EXPECT_TRUE(Logged("FATAL ERROR!!! Save doesn't exist!"));
  EXPECT_EQ(status().level, "menu");
  Wait(30);
  EXPECT_EQ(holding(kTorn).size(), 1u);
  EXPECT_TRUE(holding("level3").empty());
  EXPECT_TRUE(holding("rm_evacuationcamp").empty());
  EXPECT_EQ(std::ranges::count(data_.Files(), "unreported-damage"), 1);
}

// The chapter's map shows every location's card, each closed until its first visit.
TEST_F(Level3StartTest, TheMapHasACardForEachLocation) {
  StartIn("rm_evacuationcamp");
  Do("until int_button_map\nclick int_button_map\nsettle");
  Shot("level3_map");
  for (const char* room : {"evacuationcamp", "insidetent", "outsideterminal", "terminal",
                           "outsideinstitute", "underdome"}) {
    SCOPED_TRACE(room);
    const MapRoom& record = level().game.map_rooms.at(Name("rm_{}", room));
    EXPECT_EQ(Obj(Name("spr_int_map_rm_{}", room)).alpha(), record.opened ? 1 : 0);
    EXPECT_EQ(Obj(Name("spr_int_map_rm_{}_task", room)).picture().ends_with("/unknown"),
              !record.opened);
    EXPECT_TRUE(engine().pictures().Exists(Name("assets/levels/level3/rm_{}/miniback", room)));
  }
  Do("click spr_int_map_rm_terminal\nwait 1");
  EXPECT_EQ(Caption(), "bbt_wrong_map_clk");
}

// The hint's window shows a location's miniature: what stands in it, as the map's card does, and
// not the empty backdrop under the location's things.
TEST_F(Level3StartTest, EachLocationsMiniatureShowsWhatStandsInIt) {
  StartIn("rm_evacuationcamp");
  for (const auto& [room, record] : level().game.map_rooms) {
    SCOPED_TRACE(room);
    const auto miniature =
        engine().pictures().Source(Name("assets/levels/level3/{}/miniback", room));
    const auto bare = engine().pictures().Source(Name("assets/levels/level3/{}/back", room));
    ASSERT_TRUE(miniature);
    if (bare) {
      EXPECT_NE(miniature->svg + miniature->file, bare->svg + bare->file);
    }
  }
}

// No location's name on the map lies over the legend, over another name or over another card.
TEST_F(Level3StartTest, TheMapsNamesLeaveTheLegendClear) {
  StartIn("rm_evacuationcamp");
  Do("until int_button_map\nclick int_button_map\nsettle");
  const std::vector<std::string> rooms = {"evacuationcamp", "insidetent",       "outsideterminal",
                                          "terminal",       "outsideinstitute", "underdome"};
  // Each legend entry's sign and its words.
  std::vector<std::string> legend;
  for (const char* entry : {"spr_int_map_task_to_fulfill", "spr_int_map_all_task_fulfilled",
                            "spr_int_map_collectibles"}) {
    legend.push_back(entry);
    for (const std::string& child : Obj(entry).children()) legend.push_back(child);
  }
  for (const std::string& room : rooms) {
    SCOPED_TRACE(room);
    const std::string plate = Name("spr_int_map_rm_{}_unlock", room);
    std::vector<std::string> names = {plate};
    for (const std::string& child : Obj(plate).children()) names.push_back(child);
    for (const std::string& name : names) {
      for (const std::string& entry : legend) EXPECT_FALSE(Obj(name).Overlaps(entry)) << entry;
      for (const std::string& other : rooms) {
        if (other == room) continue;
        EXPECT_FALSE(Obj(name).Overlaps(Name("spr_int_map_rm_{}_unlock", other))) << other;
        EXPECT_FALSE(Obj(name).Overlaps(Name("spr_int_map_rm_{}", other))) << other;
      }
    }
  }
}

// Whatever holds an action back is done earlier in the story.
TEST(Level3TablesTest, EveryBlockerComesBeforeWhatItHoldsBack) {
  ChapterTables tables;
  level3::FillStoryOrder(tables);
  const auto& order = tables.progress_names;
  const auto position = [&](const std::string& event) {
    return std::ranges::find(order, event) - order.begin();
  };
  // The chapter's 24, and the two that keep the fire engine's repairs in turn.
  EXPECT_EQ(tables.progress_blockeduse.size(), 26u);
  for (const auto& [event, unblocker] : tables.progress_blockeduse) {
    EXPECT_LT(position(unblocker), position(event)) << event;
  }
  for (const auto& [use, giver] : tables.progress_multyuse) {
    EXPECT_LT(position(giver), position(use)) << use;
  }
  for (const auto& [use, parts] : tables.progress_multyobj) {
    const std::string item = use.substr(std::string_view("use_").size());
    for (int part = 1; part <= parts; ++part) {
      EXPECT_LT(position(Name("get_{}{}", item, part)), position(use)) << use;
    }
  }
  // A load gives an item back only if its pick-up comes before its use.
  for (const std::string& event : order) {
    if (!event.starts_with("use_")) continue;
    const std::string pickup = "get_" + event.substr(std::string_view("use_").size());
    if (position(pickup) < std::ssize(order)) {
      EXPECT_LT(position(pickup), position(event)) << event;
    }
  }
  EXPECT_EQ(NameSet(order.begin(), order.end()).size(), 183u);
}

// The hint offers an action only once the tables let it: its item is held, all its parts are, and
// what holds it back is done. A held-back action does not hide a later use of the same place.
TEST(Level3TablesTest, TheHintWaitsForWhatTheTablesName) {
  ChapterTables tables;
  level3::FillStoryOrder(tables);
  for (const auto& [event, place] : {
           std::pair{"use_lvl3knife", "rm_a"},
           {"use_lvl3stapler", "rm_b"},
           {"use_puzzlepart", "rm_c"},
           {"get_planeamulet", "rm_d"},
           {"use_sedative", "rm_e"},
           {"use_cannedfood", "rm_e"},
       }) {
    tables.hint[event].room = place;
  }
  const NameSet three_parts = {"get_puzzlepart1", "get_puzzlepart2", "get_puzzlepart3",
                               "get_puzzlepart"};
  NameSet four_parts = three_parts;
  four_parts.insert("get_puzzlepart4");
  const struct {
    const char* why;
    const char* place;
    NameSet done;
    const char* expected;
  } cases[] = {
      {"no knife before the camp's scene", "rm_a", {"beg_level3"}, ""},
      {"the scene's reward is the knife", "rm_a", {"win_notwaiting"}, "use_lvl3knife"},
      {"the stapler comes with the opening", "rm_b", {"beg_level3"}, "use_lvl3stapler"},
      {"three puzzle parts are not enough", "rm_c", three_parts, ""},
      {"all four are", "rm_c", four_parts, "use_puzzlepart"},
      {"the plane amulet waits for the nightmare", "rm_d", {}, ""},
      {"and is offered after it", "rm_d", {"win_innightmare"}, "get_planeamulet"},
      {"a held-back sedative lets the food through",
       "rm_e",
       {"get_sedative", "get_cannedfood"},
       "use_cannedfood"},
      {"the opener lets the sedative go first",
       "rm_e",
       {"get_sedative", "get_cannedfood", "use_opener"},
       "use_sedative"},
  };
  for (const auto& [why, place, done, expected] : cases) {
    const IsDone is_done = [&](std::string_view event) { return done.contains(event); };
    EXPECT_EQ(FindHintEvent(tables, is_done, place), expected) << why;
  }
}

}  // namespace
}  // namespace wh
