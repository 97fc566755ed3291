#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/names.h"
#include "engine/content/pictures.h"
#include "engine/engine.h"

#include "game/core/application.h"
#include "game/core/level.h"
#include "levels/level3/level3_test.h"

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
  EXPECT_EQ(game.room_names.size() + game.planned_rooms.size(), 12u);
  EXPECT_EQ(game.map_rooms.size(), 6u);
  for (const char* room : {"rm_insidetent", "rm_outsideterminal", "rm_terminal",
                           "rm_outsideinstitute", "rm_underdome"}) {
    EXPECT_FALSE(game.map_rooms.at(room).opened) << room;
  }
}

// A game saved where the chapter goes on in a later build is kept, and the menu says so.
TEST_F(Level3StartTest, AGameSavedInALocationStillToComeEndsInTheMenu) {
  SkipTo("opn_terminal");
  StartIn("rm_terminal");
  EXPECT_EQ(status().level, "menu");
  EXPECT_EQ(app().unavailable_level(), "level3");
  EXPECT_EQ(Stored().played().common.currentroom, "rm_terminal");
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

// Whatever holds an action back is done earlier in the story.
TEST(Level3TablesTest, EveryBlockerComesBeforeWhatItHoldsBack) {
  ChapterTables tables;
  level3::FillStoryOrder(tables);
  const auto& order = tables.progress_names;
  const auto position = [&](const std::string& event) {
    return std::ranges::find(order, event) - order.begin();
  };
  EXPECT_EQ(tables.progress_blockeduse.size(), 24u);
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

}  // namespace
}  // namespace wh
