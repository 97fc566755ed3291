/*
 * Plays item repairs in the camp and checks that their results reach the inventory. A table row
 * gives an item, the steps in the order to play them and what comes out; both parameterised tests
 * run on each row. They share a start just before the row's earliest step in the story, then part
 * ways: one takes the results by clicks, the other resumes and closes the close-up. Both end in
 * the same check of events, inventory and close-up.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/mechanics/texts.h"
#include "levels/level3/camp_stand_in.h"

namespace wh {
namespace {

struct Repair {
  // Bare names: the tests put "inv_" or "inv_complex_" before an item, and "get_" or "inv_" before
  // a result, so "sieve" stands for both get_sieve and inv_sieve.
  std::string item;
  std::vector<std::string> steps;
  std::vector<std::string> takes;
};

// Each item, by the first of its steps still to do; the parts of an item go in in any order.
const Repair kRepairs[] = {
    {"sievebase", {"use_torngauze", "use_lvl3stapler"}, {"sieve"}},
    {"sievebase", {"use_lvl3stapler", "use_torngauze"}, {"sieve"}},
    {"lunchbox", {"clk_openbox", "use_opener", "use_sedative"}, {"cannedfood"}},
    {"lunchbox", {"clk_openbox", "use_sedative", "use_opener"}, {"cannedfood"}},
    {"oldlamp",
     {"clk_openlamp", "clk_lampoilcover", "clk_lampoldwick", "use_lvl3oil", "use_fuse",
      "use_matches"},
     {"lvl3lamp"}},
    {"oldlamp", {"use_matches", "use_fuse", "use_lvl3oil"}, {"lvl3lamp"}},
    {"littlebox", {"use_lvl3turtletrinket"}, {"eaglelocket", "safecode"}},
    {"backpack", {"use_clip"}, {"labsign3", "smallnippers"}},
    {"spoiledtape", {"use_adhesivetape", "use_lvl3pencil"}, {"vhstape"}},
    {"spoiledtape", {"use_lvl3pencil", "use_adhesivetape"}, {"vhstape"}},
    {"collar", {"use_smallnippers"}, {"lightning"}},
};

// GoogleTest finds this by its name and signature and prints a failing row as, say, "collar by
// use_smallnippers".
void PrintTo(const Repair& repair, std::ostream* out) {
  *out << repair.item << " by " << fmt::format("{}", fmt::join(repair.steps, ", "));
}

class Level3RepairTest : public CampStandInTest, public testing::WithParamInterface<Repair> {
 protected:
  // Every step of the item, and every later event, still to do.
  void StartBefore(const Repair& repair) {
    const auto& order = StoryOrder();
    // The steps stand in playing order, which may differ from the story's, so the earliest is
    // searched for: both sievebase rows start from the same point. A name the story lacks would
    // rank last, and the list must not be empty.
    const auto first = std::ranges::min(repair.steps, {}, [&](const std::string& step) {
      return std::ranges::find(order, step) - order.begin();
    });
    SkipTo(first);
    StartIn("rm_evacuationcamp");
  }
  void ExpectTaken(const Repair& repair) {
    for (const std::string& result : repair.takes) {
      EXPECT_TRUE(IsDone("get_" + result)) << result;
      // An exact count, so a result handed over twice fails as well as one never handed over.
      EXPECT_EQ(std::ranges::count(status().inventory, "inv_" + result), 1) << result;
    }
    EXPECT_FALSE(Holds("inv_" + repair.item));
    EXPECT_EQ(OpenItem(), "");
  }
  static const std::vector<std::string>& StoryOrder() {
    // Filled on the first call and then shared by every row, so the returned reference stays
    // valid.
    static const std::vector<std::string> order = [] {
      ChapterTables tables;
      level3::FillStoryOrder(tables);
      return tables.progress_names;
    }();
    return order;
  }
};

// A remark made over an item's close-up goes as the player closes it; a line of talk stays.
TEST_F(CampStandInTest, ARemarkMadeOverAnItemsCloseUpGoesWithIt) {
  SkipTo("clk_openbox");
  StartIn("rm_evacuationcamp");
  for (const bool is_remark : {true, false}) {
    SCOPED_TRACE(is_remark);
    GoToPlaceOf("clk_openbox");
    ASSERT_EQ(OpenItem(), "inv_complex_lunchbox");
    is_remark ? level().texts.WrongApply() : level().texts.ShowDlgBbt("dlg_contactpoint_phrase_1");
    Wait(1);
    ASSERT_EQ(Obj("int_blackbartext_impl").alpha(), 1);
    Do("click btn_int_complex_inv_impl_close");
    Wait(0.5);
    EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), is_remark ? 0 : 1);
    Settle();
    // The line of talk outlives the close-up, so it has to be taken down by hand.
    level().interface.BBTHide();
    Wait(0.5);
  }
}

TEST_P(Level3RepairTest, TheResultsAreTakenByTheirClicks) {
  const Repair& repair = GetParam();
  StartBefore(repair);
  GoToPlaceOf(repair.steps.front());
  Shot(Name("{}_{}", repair.item, repair.steps.front()));
  for (const std::string& result : repair.takes) {
    // Before the steps are played no result may be within reach.
    EXPECT_FALSE(CanClick(level().game.hint.at("get_" + result).get_obj)) << result;
  }
  Play(repair.steps);
  Shot(Name("{}_{}_done", repair.item, repair.steps.front()));
  for (const std::string& result : repair.takes) {
    // Of two results, the first taken leaves the close-up open on the second.
    EXPECT_EQ(OpenItem(), "inv_complex_" + repair.item);
    Play({"get_" + result});
  }
  ExpectTaken(repair);
}

TEST_P(Level3RepairTest, AfterAResumeTheCloseUpOpensFinishedAndClosingHandsTheResultsOver) {
  const Repair& repair = GetParam();
  StartBefore(repair);
  Play(repair.steps);
  Resume();
  GoToPlaceOf("get_" + repair.takes.front());
  for (const std::string& result : repair.takes) {
    EXPECT_FALSE(IsDone("get_" + result));
    EXPECT_TRUE(CanClick(level().game.hint.at("get_" + result).get_obj)) << result;
  }
  // Forget the sounds of the repair, so that the count below covers the closing alone.
  mixer_.played.clear();
  CloseItem();
  // One sound for the whole closing, however many results: littlebox hands over two and still
  // plays it once.
  EXPECT_EQ(std::ranges::count_if(mixer_.played,
                                  [](const auto& sound) {
                                    return sound.id.find("aud_game_take_stuff") !=
                                           std::string::npos;
                                  }),
            1);
  ExpectTaken(repair);
  // The second resume shows that the handover was saved and is not repeated on loading.
  Resume();
  ExpectTaken(repair);
}

INSTANTIATE_TEST_SUITE_P(Items, Level3RepairTest, testing::ValuesIn(kRepairs),
                         [](const auto& info) {
                           // Test names must be unique and items recur, so the last step tells
                           // rows apart: sievebase_last_use_lvl3stapler and
                           // sievebase_last_use_torngauze.
                           return Name("{}_last_{}", info.param.item, info.param.steps.back());
                         });

}  // namespace
}  // namespace wh
