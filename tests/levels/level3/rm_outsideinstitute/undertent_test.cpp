#include <string>

#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "levels/level3/level3_test.h"
#include "levels/level3/rm_outsideinstitute/undertent_rules.h"

namespace wh {
namespace {

using level3::UndertentRules;

class UndertentTest : public Level3Test {
 protected:
  UndertentTest() {
    // The square and the hall under the dome are bare here, without their gate lights.
    for (const char* name :
         {"grm_outsideterminal_evacuationcamp_focus", "grm_outsideterminal_terminal_focus"}) {
      AllowUnknown(name);
    }
  }
  // The three signs have opened the boxes; the handle waits unless `handle_used`.
  void StartAt(bool handle_used) {
    StandIn("rm_outsideterminal", "outsideinstitute");
    SkipTo("win_undertent");
    MarkDone({"use_screwdriverhandle", "get_lvl3screwdriver"}, handle_used);
    StartIn("rm_outsideinstitute");
  }
  void OpenBoxes() { Do("tap gzz_outsideinstitute_undertent"); }
  void Find(int object) {
    Click(Item(object));
    Settle();
  }
  static std::string Item(int object) { return Name("spr_undertent_miniho_objects_{}", object); }
  ProgressRecord& Record() { return state().played().records["win_undertent"]; }
  const HintRecord* Hint(const std::string& event) {
    const auto& hints = level().game.hint;
    const auto found = hints.find(event);
    return found == hints.end() ? nullptr : &found->second;
  }
  // A record as it stands, to compare with later.
  std::optional<HintRecord> Kept(const std::string& event) {
    const HintRecord* hint = Hint(event);
    return hint ? std::optional(*hint) : std::nullopt;
  }
  void ExpectHintIs(const std::string& event, const std::optional<HintRecord>& kept) {
    const HintRecord* hint = Hint(event);
    ASSERT_EQ(hint != nullptr, kept.has_value()) << event;
    if (!hint) return;
    EXPECT_EQ(hint->type, kept->type) << event;
    EXPECT_EQ(hint->use_place, kept->use_place) << event;
    EXPECT_EQ(hint->room, kept->room) << event;
    EXPECT_EQ(hint->zz, kept->zz) << event;
  }
  int Plays(std::string_view sound) {
    return static_cast<int>(std::ranges::count_if(mixer_.played, [&](const auto& played) {
      return played.id.find(sound) != std::string::npos;
    }));
  }
};

TEST_F(UndertentTest, SevenFindsHoldOutTheReagentAndItsButtonTakesIt) {
  StartAt(/*handle_used=*/false);
  const std::optional<HintRecord> handle = Kept("use_screwdriverhandle");
  OpenBoxes();
  EXPECT_FALSE(CanClick("obj_int_button_reset"));
  EXPECT_EQ(Obj("obj_undertent_miniho_silhoettes").pos().y, 203);
  Shot("undertent_start");

  // Any order; the hint shows the lowest thing left.
  const std::pair<int, int> finds[] = {{3, 1}, {1, 2}, {7, 2}, {2, 4}, {4, 5}, {6, 5}};
  for (const auto& [object, hinted] : finds) {
    Find(object);
    EXPECT_EQ(Record().state.list()->at(object - 1), Layout(1)) << object;
    EXPECT_EQ(Hint("win_undertent")->use_place, Item(hinted)) << object;
    EXPECT_EQ(Obj(Item(object)).alpha(), 0) << object;
    EXPECT_EQ(Obj(Name("spr_undertent_miniho_silhoettes_{}", object)).alpha(), 0) << object;
  }
  EXPECT_EQ(Obj("spr_undertent_miniho_objects_4_sh").alpha(), 0);
  EXPECT_FALSE(IsDone("win_undertent"));
  Shot("undertent_six_found");

  Find(5);
  EXPECT_TRUE(IsDone("win_undertent"));
  EXPECT_TRUE(IsDone("get_explosivereagent"));
  EXPECT_FALSE(Record().start);
  EXPECT_EQ(state().noskipgames.count("win_undertent"), 0u);
  EXPECT_EQ(Plays("aud_mini_ho_zz_undertent_win"), 1);
  EXPECT_FALSE(Obj("obj_undertent_miniho_silhoettes"));
  EXPECT_FALSE(Obj("spr_outsideinstitute_undertent_mho_object"));
  EXPECT_TRUE(CanClick("obj_undertent_explosivereagent"));
  EXPECT_FALSE(Holds("inv_explosivereagent"));
  // The handle's hint waits for the reagent to be taken first.
  EXPECT_EQ(Hint("use_screwdriverhandle")->type, HintRecord::Type::kClick);
  EXPECT_EQ(Hint("use_screwdriverhandle")->use_place, "obj_undertent_explosivereagent");
  Shot("undertent_won");

  // A found thing takes no click where it landed, even now.
  const Vec2 origin = Obj("obj_undertent_ho_fly").AbsolutePos();
  const Vec2 slot = UndertentRules::FlightOf(1).to;
  mixer_.played.clear();
  Do(Name("click {} {}", origin.x + slot.x, origin.y + slot.y));
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Plays("aud_mini_ho_zz_undertent_click"), 0);

  Click("obj_undertent_ho_button");
  Settle();
  EXPECT_TRUE(Holds("inv_explosivereagent"));
  EXPECT_FALSE(Obj("obj_undertent_miniho"));
  ExpectHintIs("use_screwdriverhandle", handle);
  // The screwdriver is still to be had, so the zone stays.
  EXPECT_EQ(status().zone, "zz_undertent");
}

// With the handle used first, the reagent's own use points back here while it waits; leaving
// the window gives it all the same.
TEST_F(UndertentTest, LeavingTheWindowGivesTheReagent) {
  StartAt(/*handle_used=*/true);
  OpenBoxes();
  for (int object = 1; object <= UndertentRules::kObjects; ++object) Find(object);
  ASSERT_TRUE(IsDone("win_undertent"));
  ASSERT_NE(Hint("use_explosivereagent"), nullptr);
  EXPECT_EQ(Hint("use_explosivereagent")->type, HintRecord::Type::kClick);
  EXPECT_EQ(Hint("use_explosivereagent")->use_place, "obj_undertent_explosivereagent");
  EXPECT_EQ(Hint("use_explosivereagent")->room, "rm_outsideinstitute");
  EXPECT_EQ(Hint("use_explosivereagent")->zz, "zz_undertent");
  EXPECT_EQ(Hint("use_explosivereagent")->zz_gate, "gzz_outsideinstitute_undertent");

  // The button lights under the pointer.
  const Vec2 button = Obj("obj_undertent_ho_button").AbsolutePos();
  Do(Name("move {} {}", button.x, button.y));
  Wait(0.4);
  EXPECT_EQ(Obj("spr_undertent_ho_button_focus").alpha(), 1);
  Do(Name("move {} {}", button.x, button.y + 120));
  Wait(0.4);
  EXPECT_EQ(Obj("spr_undertent_ho_button_focus").alpha(), 0);

  CloseZone();
  EXPECT_TRUE(Holds("inv_explosivereagent"));
  EXPECT_EQ(Obj("obj_undertent_ho_win").alpha(), 0);
  // The search's panel stays until the next load.
  EXPECT_TRUE(Obj("obj_undertent_miniho"));
  // The reagent's use points back at the square's booth.
  ASSERT_NE(Hint("use_explosivereagent"), nullptr);
  EXPECT_EQ(Hint("use_explosivereagent")->type, HintRecord::Type::kUse);
  EXPECT_EQ(Hint("use_explosivereagent")->use_place, "obj_infobooth_use_explosivereagent");
  EXPECT_EQ(Hint("use_explosivereagent")->room, "rm_outsideterminal");
  EXPECT_EQ(Hint("use_explosivereagent")->zz_gate, "gzz_outsideterminal_infobooth");
  Resume();
  EXPECT_TRUE(Holds("inv_explosivereagent"));
  EXPECT_FALSE(Obj("obj_undertent_miniho"));
  EXPECT_FALSE(Obj("gzz_outsideinstitute_undertent"));
}

// A load while the reagent waits in its window: it is in the inventory, and the boxes are clear
// for the screwdriver's handle.
TEST_F(UndertentTest, ALoadWhileTheReagentWaitsGivesIt) {
  StartAt(/*handle_used=*/false);
  OpenBoxes();
  for (int object = 1; object <= UndertentRules::kObjects; ++object) Find(object);
  ASSERT_TRUE(CanClick("obj_undertent_explosivereagent"));
  Resume();
  EXPECT_TRUE(IsDone("win_undertent"));
  EXPECT_TRUE(Holds("inv_explosivereagent"));
  OpenBoxes();
  EXPECT_FALSE(Obj("obj_undertent_miniho"));
  EXPECT_TRUE(CanClick("obj_undertent_use_screwdriverhandle"));
  EXPECT_EQ(Hint("use_screwdriverhandle")->type, HintRecord::Type::kUse);
}

TEST_F(UndertentTest, TheSearchFitsANarrowScreen) {
  screen_size_ = {1024, 768};
  StartAt(/*handle_used=*/true);
  OpenBoxes();
  Shot("undertent_narrow");
  for (int object = 1; object <= UndertentRules::kObjects; ++object) {
    EXPECT_TRUE(CanClick(Item(object))) << object;
  }
}

TEST_F(UndertentTest, FindsAreKeptAcrossALoad) {
  StartAt(/*handle_used=*/true);
  OpenBoxes();
  Find(4);
  Find(2);
  CloseZone();
  Resume();
  OpenBoxes();
  EXPECT_EQ(Record().state, (Layout{0, 1, 0, 1, 0, 0, 0}));
  EXPECT_EQ(Obj("spr_undertent_miniho_objects_4_sh").alpha(), 0);
  EXPECT_FALSE(CanClick(Item(2)));
  EXPECT_TRUE(CanClick(Item(3)));
  EXPECT_EQ(Hint("win_undertent")->use_place, Item(1));
}

TEST_F(UndertentTest, SavedFinds) {
  // A malformed record starts afresh; one with all seven found wins as the zone opens.
  profile_.played().records["win_undertent"].state = Layout{1, 1, 2};
  StartAt(/*handle_used=*/true);
  OpenBoxes();
  EXPECT_EQ(Record().state, UndertentRules().ToLayout());
  EXPECT_TRUE(CanClick(Item(7)));
  CloseZone();

  profile_.played().records["win_undertent"].state = UndertentRules::Solved().ToLayout();
  StartOverIn("rm_outsideinstitute");
  OpenBoxes();
  EXPECT_TRUE(IsDone("win_undertent"));
  EXPECT_TRUE(CanClick("obj_undertent_explosivereagent"));
}

}  // namespace
}  // namespace wh
