// A game closed in the middle of an event's lead-in, after the event is marked and before its end,
// continues with the place as the finished event leaves it in live play.

#include <algorithm>
#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "game/mechanics/hint_rules.h"
#include "game/mechanics/hint_search.h"
#include "game/mechanics/texts.h"
#include "levels/chapter_test.h"
#include "levels/level1/story_order.h"
#include "levels/level2/story_order.h"
#include "levels/level3/story_order.h"

namespace wh {
namespace {

struct LeadIn {
  const char* chapter;
  void (*fill_order)(ChapterTables&);
  const char* event;
  const char* room;
  // How long after the mark the game is closed: well inside the video or the animation.
  double into;
};

// Parts of names of what comes and goes with time, or with the scrolling of the bar.
constexpr std::string_view kPassing[] = {"_crow_touch", "int_blackbartext", "int_inventory",
                                         "spr_int_achiev_", "spr_int_bonus"};

class LeadInLoadTest : public ChapterTest, public testing::WithParamInterface<LeadIn> {
 protected:
  LeadInLoadTest() : ChapterTest(GetParam().chapter, GetParam().fill_order) {}

  // What the player has before them: where, the items, and what can be clicked.
  std::set<std::string> Seen() {
    std::set<std::string> seen = {"room " + status().room, "zone " + status().zone};
    for (const std::string& item : status().inventory) seen.insert("item " + item);
    for (const Pointer::Target& target : engine().pointer().Targets()) {
      const auto passing = [&](std::string_view part) {
        return target.name.find(part) != std::string::npos;
      };
      if (std::ranges::none_of(kPassing, passing)) seen.insert("target " + target.name);
    }
    return seen;
  }

  bool IsHinted(const std::string& event) { return level().game.hint.contains(event); }

  // The gate towards the next event that the hint offers.
  std::string WayOnward() {
    const std::string next = NextStoryEvent(
        level().game, [this](std::string_view event) { return IsDone(std::string(event)); });
    return level().game.hint.at(next).zz_gate;
  }

  // Where the hint points for the event, or, on an open note that it points at, the page on top.
  std::string Pointed(const std::string& event) {
    const HintRecord& hint = level().game.hint.at(event);
    const std::string& place = hint.type == HintRecord::Type::kGet ? hint.get_obj : hint.use_place;
    if (place != level().texts.GetCurrentNote()) return place;
    for (const Pointer::Target& target : engine().pointer().Targets()) {
      if (target.name.starts_with(place + "_")) return target.name;
    }
    return place;
  }

  // Starts the event as the player would, and stops as soon as it is marked.
  void Begin(const std::string& event, bool on_arrival) {
    if (on_arrival) return;  // It has begun with the arrival.
    if (!IsHinted(event)) return Click(WayOnward());
    GoToPlaceOf(event);
    if (const HintRecord hint = level().game.hint.at(event); hint.type == HintRecord::Type::kUse) {
      Do(Name("until {0}\ndrag {0} to {1}", hint.inv_obj, hint.use_place));
      return;
    }
    // A note takes further clicks, where the hint points once it is open, page by page.
    for (std::string clicked; !IsDone(event) && clicked != Pointed(event);) {
      clicked = Pointed(event);
      Click(clicked);
      if (!IsDone(event) && !level().texts.GetCurrentNote().empty()) Settle();
    }
  }

  // Begins the event, and goes on until it is marked, and a little longer.
  void BeginAndCloseInTheMiddle(const std::string& event, bool on_arrival, double into) {
    Begin(event, on_arrival);
    for (int frame = 0; frame < 60 * 30 && !IsDone(event); ++frame) Wait(1.0 / 60);
    ASSERT_TRUE(IsDone(event));
    Wait(into);
    // Still in the lead-in, which holds the player.
    ASSERT_TRUE(status().busy);
    Resume();
  }
};

TEST_P(LeadInLoadTest, AGameClosedInTheLeadInGoesOnAsTheFinishedEventLeavesIt) {
  const LeadIn& lead_in = GetParam();
  SkipTo(lead_in.event);
  StartIn(lead_in.room);
  // An event that the hint never offers comes along with others: it begins as the player arrives,
  // or on the way to the next one that the hint offers.
  const bool on_arrival = !IsHinted(lead_in.event) && IsDone(lead_in.event);
  Begin(lead_in.event, on_arrival);
  Settle();
  ASSERT_TRUE(IsDone(lead_in.event));
  const std::set<std::string> live = Seen();
  const bool in_close_up = !status().zone.empty();

  StartOverIn(lead_in.room, on_arrival ? "wait 0.1" : "settle");
  ASSERT_NO_FATAL_FAILURE(BeginAndCloseInTheMiddle(lead_in.event, on_arrival, lead_in.into));
  // A load brings the player back to the room: one who stayed in the close-up goes in again.
  if (in_close_up) GoToPlaceOf(lead_in.event);
  EXPECT_EQ(Seen(), live);
}

INSTANTIATE_TEST_SUITE_P(
    FirstChapter, LeadInLoadTest,
    testing::Values(
        LeadIn{"level1", level1::FillStoryOrder, "clk_townsquarefirst", "rm_townsquare", 1},
        LeadIn{"level1", level1::FillStoryOrder, "opn_townsquarecoin", "rm_townsquare", 1},
        LeadIn{"level1", level1::FillStoryOrder, "clk_monsterhousefirst", "rm_monsterhouse", 1},
        LeadIn{"level1", level1::FillStoryOrder, "use_flashlight", "rm_monsterhouse", 1},
        LeadIn{"level1", level1::FillStoryOrder, "use_flowerearring", "rm_monsterhouse", 0.2},
        LeadIn{"level1", level1::FillStoryOrder, "get_amuletcocktail", "rm_cafe", 0.3},
        LeadIn{"level1", level1::FillStoryOrder, "use_adhesivebandage", "rm_talesofthepast", 0.2}),
    [](const auto& info) { return std::string(info.param.event); });

INSTANTIATE_TEST_SUITE_P(
    SecondChapter, LeadInLoadTest,
    testing::Values(
        LeadIn{"level2", level2::FillStoryOrder, "use_holvl2cube", "rm_nearbridge", 0.1},
        LeadIn{"level2", level2::FillStoryOrder, "clk_nearchapelfirst", "rm_nearchapel", 1},
        LeadIn{"level2", level2::FillStoryOrder, "get_swanmedallion", "rm_policestation", 0.2},
        LeadIn{"level2", level2::FillStoryOrder, "clk_policestationafterlight", "rm_policestation",
               1},
        LeadIn{"level2", level2::FillStoryOrder, "clk_lookfiles", "rm_policestation", 1},
        LeadIn{"level2", level2::FillStoryOrder, "use_lighthead", "rm_nearchapel", 0.5},
        LeadIn{"level2", level2::FillStoryOrder, "get_magicbranch", "rm_nearchapel", 0.2},
        LeadIn{"level2", level2::FillStoryOrder, "get_smallbag", "rm_nearchapel", 0.2}),
    [](const auto& info) { return std::string(info.param.event); });

INSTANTIATE_TEST_SUITE_P(
    ThirdChapter, LeadInLoadTest,
    testing::Values(
        LeadIn{"level3", level3::FillStoryOrder, "get_seeds", "rm_evacuationcamp", 0.2},
        LeadIn{"level3", level3::FillStoryOrder, "get_lunchbox", "rm_evacuationcamp", 0.2},
        LeadIn{"level3", level3::FillStoryOrder, "use_vhstape", "rm_insidetent", 0.5},
        LeadIn{"level3", level3::FillStoryOrder, "get_memoryflower", "rm_terminal", 0.2}),
    [](const auto& info) { return std::string(info.param.event); });

}  // namespace
}  // namespace wh
