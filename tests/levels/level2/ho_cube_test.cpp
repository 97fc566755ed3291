#include <cmath>

#include "game/core/saved_state.h"
#include "game/interface/interface.h"
#include "levels/level2/chapel_stand_in.h"

namespace wh {
namespace {

class HoCubeTest : public ChapelStandInTest {
 protected:
  void Enter() {
    SkipTo("use_lvl2hobridge");
    StartIn("rm_nearchapel");
    Do("click gho_nearchapel_cube\nsettle");
    ASSERT_EQ(status().room, "ho_cube");
  }
  void Turn() { Do("click spr_cube_button_turn\nsettle"); }
  void Find(std::string_view item) { Do(Name("click spr_cube_{}\nsettle", item)); }
  void PlaceItem(std::string_view item) {
    Do(Name("drag itm_cube_{0} to obj_cube_apply_{0}\nsettle", item));
  }
  void PlaceUncovered(std::string_view object) {
    Do(Name("drag spr_cube_{0} to obj_cube_apply_{0}\nsettle", object));
  }
  ProgressRecord& Record() { return state().played().records["win_cube"]; }
  const HintRecord& Hint(std::string_view placing) {
    return level().game.hint.at(Name("use_lvl2ho{}", placing));
  }
  // Everything of side 2 found and placed, and side 2 shown.
  void SolveSide2() {
    for (const char* item : {"car", "bench", "block"}) Find(item);
    Turn();
    for (const char* item : {"car", "bench", "block"}) PlaceItem(item);
    for (const char* object : {"semafor", "police"}) PlaceUncovered(object);
  }
};

// Until the first thing is placed, each entry says that what is found on one side is laid on its
// outline on the other, where nothing in the scene told it.
TEST_F(HoCubeTest, TheEntrySaysHowTheTwoSidesWork) {
  Enter();
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_cube_open");
  EXPECT_GT(Obj("int_blackbartext_impl").alpha(), 0);
  Find("car");
  EXPECT_NE(Obj("txt_int_blackbartext").text(), "bbt_cube_open") << "it goes with the first find";
  Turn();
  PlaceItem("car");
  ASSERT_TRUE(IsDone("use_lvl2hocar"));
  Do("click grm_cube_nearchapel\nsettle\nwait 8\nclick gho_nearchapel_cube\nsettle");
  ASSERT_EQ(status().room, "ho_cube");
  EXPECT_TRUE(Obj("int_blackbartext_impl").alpha() == 0 ||
              Obj("txt_int_blackbartext").text() != "bbt_cube_open");
}

// On the narrow screen each side's slab (780 by 480 with its border, about the items' middle at
// 620 315) lies wholly in the field with a margin, clear of the turn button and above the bar;
// the hint objects share the sides' frame, so that the hint points at what it names.
TEST_F(HoCubeTest, TheBoardLiesInsideTheFieldClearOfTheTurnButton) {
  screen_size_ = {1024, 768};
  Enter();
  const Object button = Obj("spr_cube_button_turn");
  const double button_right = button.AbsolutePos().x + 65;
  EXPECT_GE(button.AbsolutePos().x - 65, 40);
  for (const char* side : {"obj_cube_side_1", "obj_cube_side_2"}) {
    const Object it = Obj(side);
    const double scale = it.AbsoluteScale().x;
    const Vec2 middle{it.AbsolutePos().x + scale * 620, it.AbsolutePos().y + scale * 315};
    EXPECT_GE(middle.x - scale * 395, button_right + 20) << side;
    EXPECT_LE(middle.x + scale * 395, 984 - 20) << side;
    EXPECT_GE(middle.y - scale * 245, 70) << side;
    EXPECT_LE(middle.y + scale * 245, Obj("obj_int_inventory_panel").AbsolutePos().y - 20) << side;
  }
  Turn();
  const Vec2 hint = Obj("obj_cube_bridge").AbsolutePos();
  const Vec2 bridge = Obj("spr_cube_bridge").AbsolutePos();
  EXPECT_LT(std::abs(hint.x - bridge.x) + std::abs(hint.y - bridge.y), 2);
}

TEST_F(HoCubeTest, TheHintLeadsToTheBridgeByWayOfTheTurnButton) {
  Enter();
  EXPECT_EQ(Hint("bridge").type, HintRecord::Type::kClick);
  EXPECT_EQ(Hint("bridge").use_place, "spr_cube_button_turn");
  EXPECT_EQ(Obj("obj_cube_bridge").pos(), (Vec2{527, 70}));
  Click("int_button_hint");
  EXPECT_TRUE(Record().is_hint);

  Turn();
  EXPECT_EQ(Hint("bridge").use_place, "obj_cube_bridge");
  EXPECT_EQ(Obj("obj_cube_bridge").pos(), (Vec2{948, 485}));
  Find("bridge");
  EXPECT_EQ(Hint("bridge").use_place, "spr_cube_button_turn");
  Turn();
  EXPECT_EQ(Hint("bridge").type, HintRecord::Type::kUse);
  EXPECT_EQ(Hint("bridge").inv_obj, "itm_cube_bridge");
  EXPECT_EQ(Hint("bridge").use_place, "obj_cube_apply_bridge");
}

// Only what the hint shows, a click on one place or a drag from the thing that its second comet
// marks to the first: the turn button, the finds, the placings and the heart.
TEST_F(HoCubeTest, TheHintAloneLeadsThroughBothSidesToTheHeart) {
  Enter();
  constexpr int kMostHints = 40;
  for (int hint = 1; hint <= kMostHints && !IsDone("win_cube"); ++hint) {
    SCOPED_TRACE(hint);
    level().interface.ButtonHintReload(0);
    Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
    Shot(Name("hint_cube_{}", hint));
    const Object comet = Obj("fx_hint_place_ho_cube");
    ASSERT_TRUE(comet) << "the hint shows nothing";
    const Vec2 at = comet.AbsolutePos();
    if (const Object second = Obj(comet.name() + "_double_hint")) {
      const Vec2 from = second.AbsolutePos();
      Do(Name("drag {} {} to {} {}", from.x, from.y, at.x, at.y));
    } else {
      Do(Name("click {} {}", at.x, at.y));
    }
    Do("settle\nwait 1\nsettle");
  }
  Do("until obj_int_dialog_ho_button\nclick obj_int_dialog_ho_button\nsettle");
  EXPECT_TRUE(Holds("inv_heartshard2"));
  EXPECT_EQ(status().room, "rm_nearchapel");
}

TEST_F(HoCubeTest, ATurnHoldsInputForItsWholeLength) {
  Enter();
  Click("spr_cube_button_turn");
  Wait(0.8);
  EXPECT_TRUE(status().locked);
  Wait(0.1);
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(CanClick("spr_cube_bridge"));
  EXPECT_FALSE(CanClick("spr_cube_car"));
}

TEST_F(HoCubeTest, ThingsDroppedOnTheWrongSideOrPlaceGoBack) {
  Enter();
  Find("car");
  // The first find's remark has had its time.
  Wait(15);
  Drag("itm_cube_car", "520 470");
  Settle();
  EXPECT_EQ(Caption(), "bbt_wrongapply");
  EXPECT_TRUE(CanClick("itm_cube_car"));
  EXPECT_FALSE(IsDone("use_lvl2hocar"));

  for (const char* item : {"bench", "block"}) Find(item);
  Turn();
  EXPECT_FALSE(CanClick("spr_cube_semafor"));
  PlaceItem("bench");
  const Vec2 home = Obj("spr_cube_semafor").AbsolutePos();
  Drag("spr_cube_semafor", "300 320");
  Wait(0.2);
  EXPECT_EQ(Obj("spr_cube_semafor").parent(), "obj_cube_semafor");
  EXPECT_EQ(Obj("spr_cube_semafor").AbsolutePos(), home);
  EXPECT_EQ(Obj("spr_cube_semafor_sh").alpha(), 1);
  EXPECT_FALSE(IsDone("use_lvl2hosemafor"));
}

TEST_F(HoCubeTest, ComesBackAsLeftInTheLevelAndAfterALoadOnSideOne) {
  Enter();
  SolveSide2();
  Find("bridge");
  // Found items keep their flag once placed: bridge, car, bench and block of the seven.
  EXPECT_EQ(Record().items_found, (std::vector<int>{1, 1, 0, 1, 0, 1, 0}));
  EXPECT_THAT(ToJson(state()), testing::HasSubstr(R"("items_found":[1,1,0,1,0,1,0])"));
  Do("click grm_cube_nearchapel\nsettle");
  Do("click gho_nearchapel_cube\nsettle");
  EXPECT_TRUE(CanClick("spr_cube_roof"));
  EXPECT_FALSE(Obj("spr_cube_bridge"));

  Resume();
  ASSERT_EQ(status().room, "ho_cube");
  EXPECT_TRUE(CanClick("spr_cube_button_turn"));
  EXPECT_FALSE(CanClick("spr_cube_roof"));
  Shot("cube_after_load");
  EXPECT_TRUE(CanClick("itm_cube_bridge"));
  EXPECT_FALSE(Obj("itm_cube_car"));
  EXPECT_EQ(Obj("obj_cube_use_car").alpha(), 1);
  EXPECT_TRUE(CanClick("spr_cube_use_bench") || Obj("anm_cube_use_bench").input());
  PlaceItem("bridge");
  EXPECT_TRUE(IsDone("use_lvl2hobridge"));
}

TEST_F(HoCubeTest, EnteredInTheSecondStageShowsTheHeartAtOnce) {
  Enter();
  SolveSide2();
  for (const char* item : {"bridge", "boat", "roof", "memorial"}) Find(item);
  Turn();
  for (const char* item : {"bridge", "boat", "roof", "memorial"}) PlaceItem(item);
  for (const char* object : {"pier", "sign", "clock"}) PlaceUncovered(object);
  Resume();
  EXPECT_EQ(Record().stage->current, 2);
  EXPECT_TRUE(CanClick("spr_cube_heart"));
  EXPECT_FALSE(CanClick("spr_cube_button_turn"));
  EXPECT_EQ(Obj("obj_cube_side_1").alpha(), 0);
  EXPECT_EQ(Obj("txt_int_taskpanel_task_1").ShownText(), "Heart");
  const Vec2 heart = Obj("spr_cube_heart").AbsolutePos();
  Click("spr_cube_heart");
  const Vec2 taken = Obj("spr_cube_heart").AbsolutePos();
  EXPECT_NEAR(taken.x, heart.x, 2) << taken.y << " " << heart.y;
  Settle();
  EXPECT_TRUE(IsDone("win_cube"));
}

// A found thing waits coloured in the panel, which reads as done: the first find says that it
// goes into its outline on the other side, and once one is placed, finds say nothing more.
TEST_F(HoCubeTest, TheFirstFindSaysWhereItGoes) {
  Enter();
  const Object caption = Obj("txt_int_blackbartext");
  const Object bar = Obj("int_blackbartext_impl");
  Find("car");
  EXPECT_EQ(caption.text(), "bbt_cube_found");
  EXPECT_EQ(bar.alpha(), 1);
  Shot("cube_first_find");
  Turn();
  PlaceItem("car");
  Do("wait 15");
  Turn();
  Find("bench");
  EXPECT_TRUE(bar.alpha() == 0 || caption.text() != "bbt_cube_found");
}

// A click on the picture that finds nothing, and the last find of a side, say what the side still
// wants: more to find, a piece to lay on an outline here, or a turn, which the round arrow then
// calls for until the cube is turned.
TEST_F(HoCubeTest, EachSideSaysWhatItStillWantsAndTheArrowCallsWhenTheRestLiesBeyond) {
  Enter();
  const Object caption = Obj("txt_int_blackbartext");
  const Object call = Obj("anm_cube_button_turn_call");
  // What the caption says once a line that it was showing has faded for the new one.
  const auto said = [&] {
    Do("wait 1");
    return caption.text();
  };
  const auto miss = [&] {
    Do("wait 8\nclick 294 146");
    return said();
  };
  EXPECT_EQ(miss(), "bbt_cube_look");
  EXPECT_EQ(call.alpha(), 0);
  for (const char* item : {"car", "bench", "block"}) Find(item);
  EXPECT_EQ(said(), "bbt_cube_turn") << "the side's last find";
  EXPECT_EQ(call.alpha(), 1);
  EXPECT_EQ(miss(), "bbt_cube_turn");
  Shot("cube_side_1_done");
  Turn();
  EXPECT_EQ(call.alpha(), 0) << "side 2 has its finds and its outlines";
  for (const char* item : {"bridge", "boat", "roof", "memorial"}) Find(item);
  EXPECT_EQ(said(), "bbt_cube_place");
  EXPECT_EQ(miss(), "bbt_cube_place");
  EXPECT_EQ(call.alpha(), 0);
  for (const char* item : {"car", "bench", "block"}) PlaceItem(item);
  EXPECT_EQ(said(), "bbt_cube_place") << "the semafor and the police came loose";
  for (const char* object : {"semafor", "police"}) PlaceUncovered(object);
  EXPECT_EQ(said(), "bbt_cube_turn");
  EXPECT_EQ(call.alpha(), 1);
  Turn();
  EXPECT_EQ(call.alpha(), 0);
  for (const char* item : {"bridge", "boat", "roof", "memorial"}) PlaceItem(item);
  EXPECT_EQ(said(), "bbt_cube_place");
  for (const char* object : {"pier", "sign", "clock"}) PlaceUncovered(object);
  ASSERT_EQ(Record().stage->current, 2);
  // Nothing is left wanting: the line goes as the heart comes.
  const std::string left = said();
  EXPECT_TRUE(Obj("int_blackbartext_impl").alpha() == 0 ||
              (left != "bbt_cube_place" && left != "bbt_cube_turn"))
      << left;
}

TEST_F(HoCubeTest, BothSidesSolvedByHandOpenTheHeart) {
  Enter();
  Shot("cube_side_1");
  for (const char* item : {"car", "bench", "block"}) Find(item);
  Turn();
  Shot("cube_side_2");
  for (const char* item : {"bridge", "boat", "roof", "memorial"}) Find(item);
  for (const char* item : {"car", "bench", "block"}) PlaceItem(item);
  Shot("cube_side_2_placed");
  for (const char* object : {"semafor", "police"}) PlaceUncovered(object);
  Turn();
  for (const char* item : {"bridge", "boat", "roof", "memorial"}) PlaceItem(item);
  Shot("cube_side_1_placed");
  for (const char* object : {"pier", "sign"}) PlaceUncovered(object);
  EXPECT_EQ(Record().stage->current, 1);
  PlaceUncovered("clock");
  EXPECT_EQ(Record().stage->current, 2);
  Shot("cube_heart");
  Find("heart");
  Shot("cube_won");
  Do("click obj_int_dialog_ho_button\nsettle");
  EXPECT_EQ(status().room, "rm_nearchapel");
  EXPECT_TRUE(Holds("inv_heartshard2"));
  EXPECT_FALSE(Obj("gho_nearchapel_cube"));
}

}  // namespace
}  // namespace wh
