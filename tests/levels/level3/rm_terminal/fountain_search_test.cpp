#include <string>
#include <vector>

#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "levels/level3/rm_terminal/fountain_search_rules.h"
#include "levels/level3/terminal_test.h"

namespace wh {
namespace {

using level3::FountainSearchRules;

constexpr char kWin[] = "win_drinkingfountain";

class FountainSearchTest : public TerminalTest {
 protected:
  // The raccoon asleep and the valve turned, by the player.
  // `left` are pick-ups before it in the story that are still to be made.
  void TurnTheValve(const std::vector<std::string>& left = {}) {
    StandIn("rm_outsideterminal", "terminal");
    SkipTo("use_cannedfood");
    MarkDone(left, false);
    StartIn("rm_terminal");
    OpenZone("drinkingfountain");
    Apply("inv_cannedfood", "obj_drinkingfountain_use_cannedfood");
    Click("obj_drinkingfountain_clk_valve");
    Settle();
    ASSERT_TRUE(IsDone("clk_valve"));
  }
  void Find(const std::string& thing) {
    Click("spr_drinkingfountain_" + thing);
    Settle();
  }
  Layout Saved() { return state().played().records[kWin].state; }
  const HintRecord& HintOf(const std::string& event) { return level().game.hint.at(event); }
  bool WinPanelUp() {
    return Obj("obj_drinkingfountain_ho_win").alpha() == 1 &&
           CanClick("spr_drinkingfountain_bentwire");
  }
};

TEST_F(FountainSearchTest, TheValveBringsUpTheListAndEachClickStrikesAThingOff) {
  TurnTheValve();
  EXPECT_EQ(Obj("obj_drinkingfountain_ho_int").y(), -2);
  EXPECT_EQ(HintOf(kWin).use_place, "spr_drinkingfountain_earring");
  EXPECT_EQ(Saved(), (Layout{0, 0, 0, 0, 0, 0, 0}));
  Shot("drinkingfountain_search");

  Click("spr_drinkingfountain_watch");
  EXPECT_TRUE(Heard("aud_mmg_zz_drinkingfountain_click"));
  EXPECT_EQ(Saved(), (Layout{0, 0, 1, 0, 0, 0, 0}));
  // One at a time: input stays locked through the thing's 1.2 s.
  Wait(1);
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(CanClick("spr_drinkingfountain_ring"));
  Settle();
  EXPECT_FALSE(status().locked);
  EXPECT_FALSE(Obj("spr_drinkingfountain_watch"));
  EXPECT_FALSE(Obj("spr_drinkingfountain_watch_sh"));
  EXPECT_EQ(Obj("spr_drinkingfountain_ho_line_3").alpha(), 1);
  EXPECT_EQ(Obj("txt_drinkingfountain_ho_3").color(), (Color{0.4, 0.4, 0.4}));
  EXPECT_EQ(HintOf(kWin).use_place, "spr_drinkingfountain_earring");
  Find("earring");
  EXPECT_EQ(HintOf(kWin).use_place, "spr_drinkingfountain_wire");

  // Reopened, and after a load, the found ones are gone and struck; the hint waits at the wire.
  CloseZone();
  OpenZone("drinkingfountain");
  Resume();
  OpenZone("drinkingfountain");
  EXPECT_EQ(Saved(), (Layout{1, 0, 1, 0, 0, 0, 0}));
  EXPECT_FALSE(Obj("spr_drinkingfountain_earring"));
  EXPECT_EQ(Obj("spr_drinkingfountain_ho_line_1").alpha(), 1);
  EXPECT_EQ(Obj("txt_drinkingfountain_ho_1").color(), (Color{0.4, 0.4, 0.4}));
  EXPECT_EQ(Obj("txt_drinkingfountain_ho_2").color(), (Color{1, 1, 1}));
  EXPECT_EQ(Obj("spr_drinkingfountain_ho_line_2").alpha(), 0);
  EXPECT_EQ(HintOf(kWin).use_place, "spr_drinkingfountain_wire");
  EXPECT_TRUE(CanClick("spr_drinkingfountain_wire"));
}

// Before the valve, nothing under the water can be found, and the list is out of sight.
TEST_F(FountainSearchTest, NothingCanBeFoundWhileTheWaterRuns) {
  StartAt("use_cannedfood");
  OpenZone("drinkingfountain");
  EXPECT_FALSE(CanClick("spr_drinkingfountain_earring"));
  EXPECT_EQ(Obj("obj_drinkingfountain_ho_int").alpha(), 0);
  EXPECT_FALSE(CanClick("obj_drinkingfountain_clk_valve"));
  EXPECT_TRUE(Heard("aud_zz_drinkingfountain_env"));
}

// Once the search is begun, the hint in the zone lands on its next thing, though the brush or the
// valve, earlier in the story, is still there to take; both are hinted again after the wire.
class SearchFirstTest : public FountainSearchTest,
                        public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(SearchFirstTest, TheHintLeadsThroughTheSearchBeforeTheBrushAndTheValve) {
  TurnTheValve(GetParam());
  for (const char* thing : {"earring", "wire", "watch"}) Find(thing);
  level().interface.ButtonHintReload(0);
  Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
  const Object comet = Obj("fx_hint_place_zz_drinkingfountain");
  ASSERT_TRUE(comet);
  EXPECT_EQ(comet.AbsolutePos(), Obj("spr_drinkingfountain_feather").AbsolutePos());
}

INSTANTIATE_TEST_SUITE_P(, SearchFirstTest,
                         testing::Values(std::vector<std::string>{},
                                         std::vector<std::string>{"get_paintbrush"}));

TEST_F(FountainSearchTest, TheSeventhFindLaysOutTheWireAndMarksItTaken) {
  TurnTheValve();
  for (const char* thing : {"ring", "butterfly", "lighter", "feather", "watch", "wire"})
    Find(thing);
  EXPECT_FALSE(IsDone(kWin));
  Click("spr_drinkingfountain_earring");
  Wait(1.25);
  EXPECT_TRUE(Heard("aud_mmg_zz_drinkingfountain_hide"));
  EXPECT_TRUE(status().locked);
  Wait(0.6);
  EXPECT_TRUE(Heard("aud_mmg_zz_drinkingfountain_win"));
  EXPECT_FALSE(IsDone(kWin));
  Settle();
  EXPECT_TRUE(IsDone(kWin));
  EXPECT_TRUE(IsDone("get_bentwire"));
  EXPECT_FALSE(Holds("inv_bentwire"));
  EXPECT_FALSE(Obj("obj_drinkingfountain_under"));
  EXPECT_FALSE(Obj("obj_drinkingfountain_ho_int"));
  EXPECT_TRUE(WinPanelUp());
  // The valve is still there, so its record leads to the wire meanwhile.
  EXPECT_EQ(HintOf("get_valve").get_obj, "spr_drinkingfountain_bentwire");
  Shot("drinkingfountain_win");

  // The OK button takes it, as the wire itself would.
  const Vec2 button = Obj("spr_drinkingfountain_ho_button_focus").AbsolutePos();
  Do(Name("move {} {}\nwait 0.3", button.x, button.y));
  EXPECT_EQ(Obj("spr_drinkingfountain_ho_button_focus").alpha(), 1);
  Do(Name("click {} {}", button.x, button.y));
  Settle();
  EXPECT_TRUE(Holds("inv_bentwire"));
  EXPECT_FALSE(Obj("obj_drinkingfountain_ho_win"));
  EXPECT_EQ(HintOf("get_valve").get_obj, "spr_drinkingfountain_valve");
  // The valve is left, so the zone stays open and its gate stays.
  EXPECT_EQ(status().zone, "zz_drinkingfountain");
  EXPECT_TRUE(Obj("gzz_terminal_drinkingfountain"));
}

// Whichever of the brush and the valve is still in the zone carries the hint to the wire; with
// both taken, the tent's use of the wire does, and taking the wire puts each back.
struct WaitingWire {
  std::vector<std::string> left;
  bool valve_taken;
  std::string event;
  std::string own;  // what its record points at by itself
};

class WaitingWireTest : public FountainSearchTest,
                        public testing::WithParamInterface<WaitingWire> {};

TEST_P(WaitingWireTest, TheHintLeadsToTheWireAndBack) {
  const WaitingWire& c = GetParam();
  profile_.played().records[kWin].state = Layout{1, 1, 1, 1, 1, 1, 0};
  TurnTheValve(c.left);
  if (c.valve_taken) {
    Click("spr_drinkingfountain_valve");
    Settle();
  }
  HintRecord before = HintOf(c.event);
  // Meanwhile the search's last thing carries the brush's or the valve's hint.
  if (!c.own.empty()) {
    EXPECT_EQ(before.get_obj, "spr_drinkingfountain_ring");
    before.get_obj = c.own;
  }
  Find("ring");
  const HintRecord& during = HintOf(c.event);
  if (c.event == "use_bentwire") {
    EXPECT_EQ(during.type, HintRecord::Type::kClick);
    EXPECT_EQ(during.use_place, "spr_drinkingfountain_bentwire");
    EXPECT_EQ(during.room, "rm_terminal");
    EXPECT_EQ(during.zz, "zz_drinkingfountain");
    EXPECT_EQ(during.zz_gate, "gzz_terminal_drinkingfountain");
    EXPECT_EQ(during.inv_obj, "inv_bentwire");
  } else {
    EXPECT_EQ(during.get_obj, "spr_drinkingfountain_bentwire");
  }
  Click("spr_drinkingfountain_bentwire");
  Settle();
  const HintRecord& after = HintOf(c.event);
  EXPECT_EQ(after.type, before.type);
  EXPECT_EQ(after.get_obj, before.get_obj);
  EXPECT_EQ(after.use_place, before.use_place);
  EXPECT_EQ(after.room, before.room);
  EXPECT_EQ(after.zz, before.zz);
  EXPECT_EQ(after.zz_gate, before.zz_gate);
  EXPECT_TRUE(Holds("inv_bentwire"));
}

INSTANTIATE_TEST_SUITE_P(
    , WaitingWireTest,
    testing::Values(
        WaitingWire{{"get_paintbrush"}, false, "get_paintbrush", "spr_drinkingfountain_paintbrush"},
        WaitingWire{{}, false, "get_valve", "spr_drinkingfountain_valve"},
        WaitingWire{{}, true, "use_bentwire", ""}));

// The last of the three takes closes the zone and removes its gate, after the panel's fade.
TEST_F(FountainSearchTest, TheWireTakenLastClosesTheZoneAfterThePanelFades) {
  profile_.played().records[kWin].state = Layout{1, 1, 1, 1, 1, 1, 0};
  TurnTheValve();
  Click("spr_drinkingfountain_valve");
  Settle();
  ASSERT_TRUE(IsDone("get_valve"));
  Find("ring");
  Click("spr_drinkingfountain_bentwire");
  Wait(0.2);
  EXPECT_EQ(status().zone, "zz_drinkingfountain");
  Settle();
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_terminal_drinkingfountain"));
  EXPECT_EQ(HintOf("use_bentwire").room, "rm_insidetent");
}

// Leaving the zone with the wire on the panel takes it, without the fade; a load then finds the
// panel gone.
TEST_F(FountainSearchTest, LeavingTheZoneTakesTheWaitingWire) {
  profile_.played().records[kWin].state = Layout{1, 1, 1, 1, 1, 1, 0};
  TurnTheValve();
  Find("ring");
  ASSERT_TRUE(WinPanelUp());
  mixer_.played.clear();
  CloseZone();
  EXPECT_TRUE(Holds("inv_bentwire"));
  EXPECT_TRUE(Heard("aud_game_take_stuff"));
  EXPECT_EQ(HintOf("get_valve").get_obj, "spr_drinkingfountain_valve");
  OpenZone("drinkingfountain");
  EXPECT_EQ(Obj("obj_drinkingfountain_ho_win").alpha(), 0);
  EXPECT_FALSE(CanClick("spr_drinkingfountain_bentwire"));
  EXPECT_TRUE(Obj("gzz_terminal_drinkingfountain"));

  Resume();
  EXPECT_TRUE(Holds("inv_bentwire"));
  EXPECT_FALSE(Obj("obj_drinkingfountain_ho_win"));
}

// A load between the win and the taking gives the wire at once.
TEST_F(FountainSearchTest, ALoadAfterTheWinGivesTheWire) {
  profile_.played().records[kWin].state = Layout{1, 1, 1, 1, 1, 1, 0};
  TurnTheValve();
  Find("ring");
  ASSERT_TRUE(WinPanelUp());
  Resume();
  EXPECT_TRUE(Holds("inv_bentwire"));
  OpenZone("drinkingfountain");
  EXPECT_FALSE(Obj("obj_drinkingfountain_ho_win"));
  EXPECT_FALSE(Obj("obj_drinkingfountain_under"));
}

// All seven found but the win not yet marked, as a load in the middle of the win leaves it: the
// win plays as the zone opens.
TEST_F(FountainSearchTest, AllFoundAndNotWonPlaysTheWinOnOpening) {
  SkipTo("get_valve");
  profile_.played().records[kWin].state = FountainSearchRules::Solved().ToLayout();
  StandIn("rm_outsideterminal", "terminal");
  StartIn("rm_terminal");
  OpenZone("drinkingfountain");
  EXPECT_TRUE(IsDone(kWin));
  EXPECT_TRUE(WinPanelUp());
}

// A saved list that is not seven flags gives the start; an unusual one loads as it is.
class SavedSearchTest : public FountainSearchTest,
                        public testing::WithParamInterface<std::pair<Layout, Layout>> {};

TEST_P(SavedSearchTest, TheSavedListLoadsOrGivesTheStart) {
  const auto& [saved, loaded] = GetParam();
  profile_.played().records[kWin].state = saved;
  TurnTheValve();
  EXPECT_EQ(Saved(), loaded);
  const bool fresh = (loaded == FountainSearchRules().ToLayout());
  EXPECT_EQ(CanClick("spr_drinkingfountain_wire"), fresh);
  EXPECT_EQ(HintOf(kWin).use_place, "spr_drinkingfountain_earring");
}

INSTANTIATE_TEST_SUITE_P(
    , SavedSearchTest,
    testing::Values(std::pair{Layout{1, 2, 0, 0, 0, 0, 0}, Layout{0, 0, 0, 0, 0, 0, 0}},
                    std::pair{Layout{1, 1}, Layout{0, 0, 0, 0, 0, 0, 0}},
                    std::pair{Layout{0, 1, 0, 1, 0, 1, 0}, Layout{0, 1, 0, 1, 0, 1, 0}}));

}  // namespace
}  // namespace wh
