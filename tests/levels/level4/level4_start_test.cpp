#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/names.h"
#include "engine/content/pictures.h"
#include "engine/content/strings.h"
#include "engine/engine.h"
#include "game/core/application.h"
#include "game/core/level.h"
#include "game/core/object_names.h"
#include "game/mechanics/hint_rules.h"
#include "levels/catalogue.h"
#include "levels/level4/level4_test.h"

namespace wh {
namespace {

class Level4StartTest : public Level4Test {
 protected:
  // The real menu, on a profile whose story is won and whose bonus chapter is not begun.
  void StartInMenu() {
    catalogue_ = GameCatalogue();
    profile_.currentprogress = Track::kStd;
    profile_.track(Track::kExt) = {};
    profile_.track(Track::kExt).common.chapter = "level4";
    Launch();
    Profiles& profiles = engine().profiles();
    ASSERT_TRUE(profiles.Add("Tester") && profiles.Select("Tester") &&
                profiles.Save(ToJson(profile_)));
    Kill();
    Launch();
    Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip\nwait 1\nsettle");
  }
  void Press(std::string_view button) { Do(Name("click {}\nwait 0.6\nsettle", button)); }
  std::string Message() {
    return CanClick("dialog_common_button_center") ? Obj("txt_dialog_common").text() : "";
  }

  // The chapter began on its own track in its first room, where its intro plays and is kept as
  // begun, and the story's own track is untouched.
  void ExpectOpenedAtTheEdgeOfTown() {
    EXPECT_EQ(status().level, "level4");
    EXPECT_EQ(status().room, "rm_lvl4neartown");
    EXPECT_EQ(state().currentprogress, Track::kExt);
    EXPECT_TRUE(IsDone("beg_level4"));
    EXPECT_EQ(Caption(), "bbt_lvl4neartown_open");
    EXPECT_TRUE(CanClick("int_button_map"));
    EXPECT_TRUE(CanClick("obj_lvl4neartown_clk_lvl4neartownfirst"));
    const SavedState stored = Stored();
    const TrackProgress& bonus = stored.track(Track::kExt);
    EXPECT_EQ(bonus.common.chapter, "level4");
    EXPECT_EQ(bonus.common.currentroom, "rm_lvl4neartown");
    EXPECT_EQ(bonus.records.size(), 275u);
    for (const auto& [event, record] : state().track(Track::kExt).records) {
      EXPECT_EQ(record.done, event == "beg_level4") << event;
    }
    EXPECT_TRUE(stored.track(Track::kStd).common.gamewin);
    EXPECT_FALSE(stored.track(Track::kStd).records.contains("beg_level4"));
  }
};

TEST_F(Level4StartTest, ThePlayChoiceStartsTheBonusChapterOnceTheStoryIsWon) {
  StartInMenu();
  Press("menu_but_play");
  Press("dialog_playchoice_ext_button_play");
  ExpectOpenedAtTheEdgeOfTown();
  Shot("level4_opened");
}

TEST_F(Level4StartTest, TheExtrasStartTheBonusChapterOnceTheStoryIsWon) {
  StartInMenu();
  Press("menu_but_extra");
  Press("obj_extra_btn_play");
  ExpectOpenedAtTheEdgeOfTown();
}

// The way on from the edge of town leads into the town square, which this build does not have:
// the chapter stops there and keeps its place at the edge of its build.
TEST_F(Level4StartTest, TheWayIntoTheTownSquareOpensTheSquare) {
  SkipTo("opn_lvl4townsquare");
  StartIn("rm_lvl4neartown");
  ASSERT_TRUE(CanClick("grm_lvl4neartown_lvl4townsquare"));
  Do("click grm_lvl4neartown_lvl4townsquare\nwait 2\nsettle");
  EXPECT_EQ(status().level, "level4");
  EXPECT_EQ(status().room, "rm_lvl4townsquare");
  EXPECT_TRUE(IsDone("opn_lvl4townsquare"));
  EXPECT_TRUE(level().game.map_rooms["rm_lvl4townsquare"].opened);
  EXPECT_EQ(Caption(), "bbt_lvl4townsquare_open");
  EXPECT_TRUE(CanClick("grm_lvl4townsquare_lvl4neartown"));
  Shot("lvl4townsquare_open");
}

// The chapter loads on its own track with its whole story, its sixteen modules in their order and
// its nine map cards, of which only the first room's is opened.
TEST_F(Level4StartTest, AFreshChapterHasItsTablesAndItsTrack) {
  StartIn("rm_lvl4neartown");
  EXPECT_EQ(status().level, "level4");
  EXPECT_EQ(status().room, "rm_lvl4neartown");
  EXPECT_EQ(state().currentprogress, Track::kExt);
  EXPECT_TRUE(state().track(Track::kExt).common.gamestart);
  const ChapterTables& game = level().game;
  EXPECT_EQ(game.progress_names.size(), 275u);
  EXPECT_EQ(game.progress_names.front(), "beg_level4");
  EXPECT_EQ(state().played().records.size(), 275u);
  // The built ones load in the table's order, and the others wait in it.
  std::vector<std::string> built;
  std::vector<std::string> planned;
  for (const char* module :
       {"rm_lvl4neartown", "rm_lvl4townsquare", "rm_outsidestation", "rm_lvl4policestation",
        "rm_outsidenightmarehouse", "rm_oldbridge", "rm_altar", "rm_lvl4street", "rm_townoutskirts",
        "mg_ondoor", "mg_banishmonster", "mg_deerandbears", "ho_checkpoint", "ho_insidebush",
        "ho_beasthouse", "ho_insidekiosk"}) {
    (std::ranges::count(game.room_names, module) > 0 ? built : planned).push_back(module);
  }
  EXPECT_EQ(game.room_names, built);
  EXPECT_EQ(game.planned_rooms, planned);
  EXPECT_EQ(game.dlg_witems_names,
            (std::vector<std::string>{"obj_lvl4townsquare_dialog_driver1", "obj_altar_dialog_girl2",
                                      "obj_altar_dialog_girl3"}));
  const struct {
    const char* room;
    int tasks;
    int collectables;
  } rooms[] = {
      {"rm_lvl4neartown", 1, 3},          {"rm_lvl4townsquare", 3, 3}, {"rm_outsidestation", 4, 2},
      {"rm_lvl4policestation", 4, 2},     {"rm_lvl4street", 4, 3},     {"rm_townoutskirts", 99, 1},
      {"rm_outsidenightmarehouse", 4, 2}, {"rm_oldbridge", 2, 1},      {"rm_altar", 99, 3},
  };
  EXPECT_EQ(game.map_rooms.size(), 9u);
  for (const auto& [room, tasks, collectables] : rooms) {
    SCOPED_TRACE(room);
    const MapRoom& record = game.map_rooms.at(room);
    EXPECT_EQ(record.tasks_left, tasks);
    EXPECT_EQ(record.collectables, collectables);
    // The chapter's beginning opens the first room.
    EXPECT_EQ(record.opened, std::string_view(room) == "rm_lvl4neartown");
    EXPECT_FALSE(record.tasks_done);
    EXPECT_FALSE(record.blocked);
  }
  // The bonus chapter has its map from the start.
  EXPECT_TRUE(CanClick("int_button_map"));
}

// The chapter's map shows every location's card, each closed until its first visit but the edge
// of town, which the chapter's beginning opens.
TEST_F(Level4StartTest, TheMapHasACardForEachLocation) {
  MarkDone({"beg_level4"});
  StartIn("rm_lvl4neartown");
  Do("until int_button_map\nclick int_button_map\nsettle");
  Shot("level4_map");
  for (const auto& [room, record] : level().game.map_rooms) {
    SCOPED_TRACE(room);
    if (room == "rm_lvl4neartown") {
      EXPECT_TRUE(record.opened);
      continue;
    }
    EXPECT_EQ(Obj(Name("spr_int_map_{}", room)).alpha(), 0);
    EXPECT_TRUE(Obj(Name("spr_int_map_{}_task", room)).picture().ends_with("/unknown"));
    EXPECT_TRUE(engine().pictures().Exists(Name("assets/levels/level4/{}/miniback", room)));
    EXPECT_NE(engine().strings().Get(Name("pop_{}", GetObjectName(room))),
              Name("pop_{}", GetObjectName(room)));
  }
  Do("click spr_int_map_rm_altar\nwait 1");
  EXPECT_EQ(Caption(), "bbt_wrong_map_clk");
}

// Whatever holds an action back, owns its item or makes it up is done earlier in the story.
TEST(Level4TablesTest, EveryActionComesAfterWhatItNeeds) {
  ChapterTables tables;
  level4::FillStoryOrder(tables);
  const auto& order = tables.progress_names;
  EXPECT_EQ(NameSet(order.begin(), order.end()).size(), 275u);
  const auto position = [&](const std::string& event) {
    const auto found = std::ranges::find(order, event);
    EXPECT_NE(found, order.end()) << event;
    return found - order.begin();
  };
  EXPECT_EQ(tables.progress_multyuse.size(), 29u);
  EXPECT_EQ(tables.progress_multyobj.size(), 6u);
  // The chapter's own 24, the kit's socket, which the pocket bares, the edge of town's five
  // pick-ups and uses that wait on another use there, and the town square's four.
  EXPECT_EQ(tables.progress_blockeduse.size(), 34u);
  for (const auto& [event, unblocker] : tables.progress_blockeduse) {
    EXPECT_LT(position(unblocker), position(event)) << event;
  }
  for (const auto& [use, giver] : tables.progress_multyuse) {
    EXPECT_LT(position(giver), position(use)) << use;
  }
  for (const auto& [use, parts] : tables.progress_multyobj) {
    const std::string item = use.substr(std::string_view("use_").size());
    EXPECT_EQ(std::ranges::count(order, "get_" + item), 0) << use;
    for (int part = 1; part <= parts; ++part) {
      EXPECT_LT(position(Name("get_{}{}", item, part)), position(use)) << use;
    }
  }
  for (const std::string& event : order) {
    if (!event.starts_with("use_")) continue;
    const std::string pickup = "get_" + event.substr(std::string_view("use_").size());
    if (std::ranges::count(order, pickup)) {
      EXPECT_LT(position(pickup), position(event)) << event;
    }
  }
  // A complex item comes before its parts' uses, they before what it turns into, and that
  // before its use.
  const struct {
    const char* item;
    std::vector<std::string> uses;
    const char* result;
    const char* used;
  } items[] = {
      {"get_jackhalf", {"use_jackpart", "use_irondowel"}, "get_lvl4jack", "use_lvl4jack"},
      {"get_windchimebase",
       {"use_bonenecklace", "use_redthreads", "use_feathers", "use_littlebells"},
       "get_windchime",
       "use_windchime"},
      {"get_ancientcrossbow",
       {"use_crossbowbutt", "use_duster", "use_fishingline", "use_trigger", "use_crossbowbolt",
        "use_ampoulewithparalyzingsolution"},
       "get_paralyzingcrossbow",
       "use_paralyzingcrossbow1"},
  };
  for (const auto& [item, uses, result, used] : items) {
    for (const std::string& use : uses) {
      EXPECT_LT(position(item), position(use)) << use;
      EXPECT_LT(position(use), position(result)) << use;
    }
    EXPECT_LT(position(result), position(used)) << result;
  }
}

// The hint offers an action only once the tables let it.
TEST(Level4TablesTest, TheHintWaitsForWhatTheTablesName) {
  ChapterTables tables;
  level4::FillStoryOrder(tables);
  for (const auto& [event, place] : {
           std::pair{"use_wheelchair", "rm_a"},
           {"use_triangle", "rm_b"},
           {"use_holvl4drum", "rm_c"},
       }) {
    tables.hint[event].room = place;
  }
  const NameSet triangles = {"get_triangle1", "get_triangle2", "get_triangle3"};
  NameSet triangles_and_code = triangles;
  triangles_and_code.insert("use_lvl4safecode");
  const struct {
    const char* why;
    const char* place;
    NameSet done;
    const char* expected;
  } cases[] = {
      {"the wheelchair waits for the treatments", "rm_a", {"get_wheelchair"}, ""},
      {"and follows them", "rm_a", {"get_wheelchair", "use_firstidcaptain"}, "use_wheelchair"},
      {"two triangles are not enough", "rm_b", {"get_triangle1", "use_lvl4safecode"}, ""},
      {"three wait for the safe's code", "rm_b", triangles, ""},
      {"and are offered after it", "rm_b", triangles_and_code, "use_triangle"},
      {"the bush's drum waits for its way in", "rm_c", {}, ""},
      {"the ribbon opens it", "rm_c", {"use_ribbon"}, "use_holvl4drum"},
  };
  for (const auto& [why, place, done, expected] : cases) {
    const IsDone is_done = [&](std::string_view event) { return done.contains(event); };
    EXPECT_EQ(FindHintEvent(tables, is_done, place), expected) << why;
  }
}

}  // namespace
}  // namespace wh
