/*
 * Plays the inventory bar through real clicks, drags and waits: items fly in, scroll, are dragged,
 * used or sent home, and the bar opens, closes and makes way for panels. Positions are read from
 * the scene in the middle of a movement as well as after it, so the waits are part of what is
 * tested. Later tests cover the task header's tabs, which share the bar's layer and input, and the
 * objective card that slides in beside the bar, at two screen widths.
 */
#include "engine/content/strings.h"
#include "engine/input/pointer.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/interface/extras/extras_facade.h"
#include "game/interface/inventory/inventory_test.h"
#include "game/interface/inventory/task_header.h"
#include "game/mechanics/input_lock.h"

namespace wh {
namespace {

// The heights at which int_inventory_impl rests; a larger y is lower on the screen.
constexpr double kOpen = 672;
constexpr double kClosed = 745;
constexpr char kLeft[] = "obj_int_inventory_btn_left";
constexpr char kRight[] = "obj_int_inventory_btn_right";

class InventoryBarTest : public InventoryTest {
 protected:
  void StartWithClosedBar() {
    StartChapter();
    Click("obj_int_button_lock");
    Wait(1);
    ASSERT_EQ(BarY(), kClosed);
  }

  // At home means centred on its slot, at the bar's resting scale of 0.7 and open to clicks, so an
  // item that lies in the right place but is still locked or growing fails.
  void ExpectAtHome(const std::string& tool) {
    const Vec2 slot = Obj("hub_int_inventory_" + tool).AbsolutePos();
    EXPECT_LT((Obj("inv_" + tool).AbsolutePos() - slot).Length(), 0.01);
    EXPECT_DOUBLE_EQ(Obj("inv_" + tool).AbsoluteScale().x, 0.7);
    EXPECT_TRUE(CanClick("inv_" + tool));
  }
};

TEST_F(InventoryBarTest, PiecesFlyIntoOneSlotAndAreThereAfterAResume) {
  StartChapter();
  Click("spr_nursery_coin1");
  Wait(0.25);
  Shot("bar_flight");
  EXPECT_GT(Obj("spr_nursery_coin1").AbsolutePos().y, 300);
  EXPECT_FALSE(CanClick("inv_toycoin")) << "the slot stays empty until the first piece lands";
  Settle();
  EXPECT_FALSE(Obj("spr_nursery_coin1"));
  EXPECT_EQ(Obj("inv_toycoin_num1").alpha(), 1);

  Click("spr_nursery_coin2");
  // The second piece goes to a slot that is already filled, so the item stays clickable during the
  // flight; just the picture of that piece waits for the landing.
  EXPECT_TRUE(CanClick("inv_toycoin"));
  EXPECT_EQ(Obj("inv_toycoin2").alpha(), 0);
  Settle();
  EXPECT_EQ(Obj("inv_toycoin2").alpha(), 1);

  Resume();
  // Both coins share one inventory entry, and the count comes back through the number shown on it.
  EXPECT_EQ(status().inventory, std::vector<std::string>{"inv_toycoin"});
  EXPECT_EQ(Obj("inv_toycoin_num2").alpha(), 1);
  EXPECT_FALSE(Obj("spr_nursery_coin2"));
  ExpectAtHome("toycoin");
}

TEST_F(InventoryBarTest, ArrowsScrollUpToTheEnds) {
  StartChapter();
  EXPECT_FALSE(CanClick(kLeft) || CanClick(kRight));
  // Seven slots are in view, so adding nine tools leaves the bar scrolled to its right end, with
  // tools 2 to 8 of kTools showing.
  GiveTools(9);
  EXPECT_TRUE(CanClick("inv_toyhourglass"));
  EXPECT_FALSE(CanClick("inv_toyscissors") || CanClick(kRight));

  Click(kLeft);
  Click(kLeft);  // too soon
  Wait(0.5);
  // One step was taken, not two: tools 1 to 7 are in view, so the scissors have come in and both
  // the spanner and the hourglass are out.
  EXPECT_TRUE(CanClick("inv_toyscissors"));
  EXPECT_FALSE(CanClick("inv_toyspanner") || CanClick("inv_toyhourglass"));
  Click(kLeft);
  Wait(0.5);
  ExpectAtHome("toyspanner");
  EXPECT_FALSE(CanClick(kLeft));

  // Asking for an item that is out of view scrolls the bar to it.
  level().interface.InventoryShowObject("inv_toyhourglass");
  Wait(0.5);
  ExpectAtHome("toyhourglass");
}

TEST_F(InventoryBarTest, AnItemDroppedOnNothingFliesHome) {
  StartChapter();
  GiveTools(3);
  // The second round shows that an item which has flown home can be taken up again.
  for (int round = 0; round < 2; ++round) {
    Drag("inv_toyscissors", "700 200");
    EXPECT_LT(Obj("inv_toyscissors").AbsolutePos().y, 300);
    // The drag is over at the drop, before the flight home has ended.
    EXPECT_EQ(bar().GetDraggingObject(), "");
    Wait(0.5);
    ExpectAtHome("toyscissors");
  }
  EXPECT_GT(Obj("int_blackbartext_impl").alpha(), 0) << "the wrong-use remark";
}

// The wrong-use remark goes once it has been read and comes back at the next wrong use; a line of
// talk that replaces it stays until it is itself replaced or hidden.
TEST_F(InventoryBarTest, AWrongUseRemarkGoesOnceReadAndALineOfTalkStays) {
  AddStrings({{"bbt_line", "A line of talk"}});
  StartChapter();
  GiveTools(1);
  const Object caption = Obj("int_blackbartext_impl");
  Drag("inv_toyspanner", "700 200");
  // The remark still stands in full after 2.5 seconds and is gone by 4.
  Wait(2.5);
  EXPECT_EQ(caption.alpha(), 1);
  Wait(1.5);
  EXPECT_EQ(caption.alpha(), 0) << "gone once read";

  Drag("inv_toyspanner", "700 200");
  Wait(1);
  ASSERT_EQ(caption.alpha(), 1) << "back at the next wrong use";
  level().interface.BBTShow("bbt_line");
  Wait(0.7);
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_line");
  // Far longer than the remark's own time, so a timer left over from it would have hidden the line
  // by now.
  Wait(8);
  EXPECT_EQ(caption.alpha(), 1) << "the remark's time does not end the line that replaced it";
}

// The answer to one drop does not stand over the next one's success, and nothing said in one room
// is left lying over the next.
TEST_F(InventoryBarTest, ARemarkGoesWithTheNextDropAndEveryCaptionWithTheRoom) {
  AddStrings({{"bbt_line", "A line of talk"}});
  AddRoom("rm_hall", R"(<obj name="rm_hall"/>)");
  OnInit([](Level& level) {
    // This handler takes the item out, which makes the drop a right use; the spanner has no
    // handler, so its drops are wrong ones.
    level.scene["inv_toyscissors"].On(
        Trigger::kDrop, [&level] { level.interface.InventoryItemRemove("inv_toyscissors"); });
  });
  StartChapter();
  GiveTools(2);
  const Object caption = Obj("int_blackbartext_impl");
  Drag("inv_toyspanner", "700 200");
  Wait(0.5);
  ASSERT_EQ(caption.alpha(), 1);
  Drag("inv_toyscissors", "700 200");
  Wait(0.5);
  EXPECT_EQ(caption.alpha(), 0) << "the wrong-use remark outlasts the use after it";

  // Here the order is turned round: the remark has to replace a line of talk that is already
  // showing.
  level().interface.BBTShow("bbt_line");
  Drag("inv_toyspanner", "700 200");
  Wait(0.8);
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_wrongapply") << "each wrong use answered";
  level().interface.BBTShow("bbt_line");
  Wait(0.8);
  level().rooms.GotoRoom("rm_hall");
  Settle();
  ASSERT_EQ(status().room, "rm_hall");
  EXPECT_EQ(caption.alpha(), 0) << "a line of talk from the room before";
}

// An item's name stands above the bar, clear of the bar's own buttons, wherever its slot is.
TEST_F(InventoryBarTest, AnItemsNameLeavesTheBarsButtonsClear) {
  screen_size_ = {1024, 768};
  StartChapter();
  GiveTools(7);
  // The first, middle and last of the seven slots, so that the name is tried at both ends of the
  // bar, where the buttons are.
  for (const char* tool : {"inv_toyspanner", "inv_toyanchor", "inv_toyspade"}) {
    Click(tool);
    Wait(0.7);
    // The text key is the item's name with "inv_" cut off: inv_toyspade gives pop_toyspade.
    ASSERT_EQ(Obj("txt_int_popup").text(), Name("pop_{}", std::string_view(tool).substr(4)));
    Shot(Name("tooltip_{}", tool));
    for (const char* button : {"obj_int_button_lock", "spr_int_inventory_header", kLeft, kRight}) {
      EXPECT_FALSE(Obj("grd_int_popup").Overlaps(button)) << tool << " over " << button;
    }
    Wait(2.5);
  }
}

TEST_F(InventoryBarTest, AnItemTakenUpAgainOnItsWayHomeStillReturns) {
  StartWithClosedBar();
  GiveTools(1);
  Click("spr_int_inventory_header");
  Wait(1);
  Drag("inv_toyspanner", "700 200");
  // Takes the item up by name while it is still flying, since a press at a fixed point could miss
  // it.
  engine().pointer().StartDrag("inv_toyspanner");
  Do("wait 0.3\npress\nrelease\nwait 2");
  // The holder must end with no offset from its slot, and the bar, which was opened by hand, must
  // close again after the broken flight.
  EXPECT_EQ(Obj("itm_int_inventory_toyspanner").pos(), Vec2{});
  EXPECT_EQ(BarY(), kClosed);
}

TEST_F(InventoryBarTest, AnItemDroppedAsItsSlotScrollsAwayIsInItAfterwards) {
  StartChapter();
  GiveTools(7);
  // Presses on the first slot, at x 280, and holds the spanner above the bar.
  Do("move 280 722\npress\nmove 600 200\nwait 0.2");
  ASSERT_EQ(bar().GetDraggingObject(), "inv_toyspanner");
  // An eighth tool scrolls the full bar by one, which takes the slot of the dragged spanner out of
  // view on the left.
  level().interface.InventoryItemAdd(kTools[7]);
  Wait(0.2);
  Do("release\nwait 0.5");
  // Scrolls back by one, so that the spanner's slot is in view again and can be checked.
  Click(kLeft);
  Wait(0.5);
  ExpectAtHome("toyspanner");
}

// A pick-up scrolls a full bar while its find is in the air; once the find has landed the bar
// stands still, and a press takes the item drawn under it, also in the slot that the find took.
TEST_F(InventoryBarTest, APickUpScrollsTheBarOnlyWhileItsFindFlies) {
  StartChapter();
  GiveTools(7);
  // Asks the pointer which object a press at this x would take, at the height of the slots.
  const auto item_at = [this](double x) { return engine().pointer().ObjectAt({x, 722}); };
  // Slots stand 80 apart from x 280, so the seventh is at 280 + 6 * 80 = 760.
  const double last_slot = 760;
  ASSERT_EQ(item_at(last_slot), "inv_toyspade");
  Click("spr_nursery_coin1");
  // The x of the slot hubs in the bar's order; two equal lists mean that no slot has moved between
  // them.
  const auto slots = [this] {
    std::vector<double> xs;
    for (const auto& [item, pos] : bar().GetInvObjects()) {
      xs.push_back(Obj(Name("hub_int_inventory_{}", GetObjectName(item))).x());
    }
    return xs;
  };
  // The flying coin is deleted when it lands, so the loop covers the flight frame by frame.
  while (Obj("spr_nursery_coin1")) {
    // Whatever moves, a press takes what is drawn under it.
    for (const auto& [item, pos] : bar().GetInvObjects()) {
      const Object holder = Obj(Name("itm_int_inventory_{}", GetObjectName(item)));
      const bool drawn = Obj(Name("sub_int_inventory_{}", GetObjectName(item))).visible();
      // Leaves out items outside the seven slots, those not drawn, and those whose holder is still
      // below half size.
      if (pos < 0 || pos >= 7 || !drawn || holder.AbsoluteScale().x < 0.5) continue;
      EXPECT_EQ(item_at(holder.AbsolutePos().x), item);
    }
    Wait(1.0 / 60);
  }
  const std::vector<double> landed = slots();
  Wait(2);
  EXPECT_EQ(slots(), landed) << "no slot moves after the find has landed";
  // The coin has taken the last slot and pushed the spade one slot to the left, to x 680.
  EXPECT_EQ(item_at(last_slot), "inv_toycoin");
  EXPECT_EQ(item_at(last_slot - 80), "inv_toyspade");
  Do(Name("move {} 722\npress\nmove 600 300\nwait 0.2", last_slot));
  EXPECT_EQ(bar().GetDraggingObject(), "inv_toycoin");
  Do("release\nwait 0.5");
}

TEST_F(InventoryBarTest, AUsedItemLeavesAndTheOthersCloseUp) {
  OnInit([](Level& level) {
    level.scene["inv_toyspanner"].On(
        Trigger::kDrop, [&level] { level.interface.InventoryItemRemove("inv_toyspanner"); });
  });
  StartChapter();
  GiveTools(2);
  Drag("inv_toyspanner", "700 200");
  // The slot goes together with the item, or the others could not close up.
  EXPECT_FALSE(Obj("inv_toyspanner") || Obj("hub_int_inventory_toyspanner"));
  EXPECT_EQ(bar().GetDraggingObject(), "");
  Wait(0.5);
  // The scissors were second and now stand in the first slot, at x 0.
  EXPECT_EQ(Obj("hub_int_inventory_toyscissors").x(), 0);
}

// A drop while a sequence holds the input neither uses the item nor calls it a wrong use: the item
// only goes home, and the same drop works once the sequence is over.
TEST_F(InventoryBarTest, ADropWhileTheGameIsBusyOnlyReturnsTheItem) {
  int uses = 0;
  OnInit([&uses](Level& level) {
    level.scene["inv_toyspanner"].On(Trigger::kDrop, [&level, &uses] {
      // Counts the uses that ApplyObj accepts, so a drop refused during the lock leaves the count
      // at 0.
      if (level.items.ApplyObj("inv_toyspanner", "spr_nursery_coin1")) ++uses;
    });
  });
  StartChapter();
  GiveTools(1);
  Do("move 280 722\npress\nmove 300 300\nwait 0.3");
  ASSERT_EQ(bar().GetDraggingObject(), "inv_toyspanner");
  level().lock.Lock();  // as a sequence that starts under the dragged item does
  Do("release\nwait 0.6");
  EXPECT_EQ(uses, 0);
  EXPECT_EQ(bar().GetDraggingObject(), "");
  EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), 0) << "no wrong-use remark";
  level().lock.Unlock();
  // Gives the bar a moment after the unlock, because the check below needs the item to be
  // clickable.
  Wait(0.1);
  ExpectAtHome("toyspanner");

  Drag("inv_toyspanner", "spr_nursery_coin1");
  EXPECT_EQ(uses, 1);
}

TEST_F(InventoryBarTest, AClosedBarOpensForAFlightAndClosesAfterIt) {
  StartWithClosedBar();
  Shot("bar_closed");
  Click("spr_nursery_coin1");
  Wait(0.5);
  // Half a second into the flight the bar is up, or within 10 of it.
  EXPECT_LT(BarY(), kOpen + 10);
  Wait(1);
  EXPECT_EQ(BarY(), kClosed);
  // In a closed bar the item's holder is shrunk to nothing, although the coin is in the inventory.
  EXPECT_EQ(Obj("itm_int_inventory_toycoin").scale().x, 0);
}

TEST_F(InventoryBarTest, AnOpenedBarClosesWhenIdleOrAskedAgain) {
  StartWithClosedBar();
  // The bar is still open ten seconds after the click and closed by twelve.
  Do("click spr_int_inventory_header\nwait 10");
  EXPECT_EQ(BarY(), kOpen);
  Wait(2);
  EXPECT_EQ(BarY(), kClosed);

  // A second click on the header closes the bar at once, well before the idle time has run out.
  Do("click spr_int_inventory_header\nwait 1\nclick spr_int_inventory_header\nwait 1");
  EXPECT_EQ(BarY(), kClosed);
  Resume();
  // That the bar closes by itself is kept across a resume.
  EXPECT_TRUE(bar().GetAutohide());
}

TEST_F(InventoryBarTest, RemovingADraggedItemKeepsTheBarOpenForAFlight) {
  StartChapter();
  GiveTools(1);
  Do("move 280 722\npress\nmove 600 200");
  ASSERT_EQ(bar().GetDraggingObject(), "inv_toyspanner");
  bar().SetAutohide(true);
  // The flight has to start before the dragged item is removed: the end of the drag is then a
  // reason to close while the flight is a reason to stay open, and the flight must win.
  bar().AddObject("inv_toycoin", "spr_nursery_coin1");
  bar().DeleteObject("inv_toyspanner");
  Wait(0.4);
  EXPECT_EQ(BarY(), kOpen);
  Wait(1);
  EXPECT_EQ(BarY(), kClosed);
}

TEST_F(InventoryBarTest, MakesWayForAPanelAndComesBack) {
  StartChapter();
  GiveTools(1);
  for (const bool autohide : {false, true}) {
    bar().SetAutohide(autohide);
    // Despite its name, this call takes the bar out of view for the panel, and HideForTaskHeader
    // brings it back.
    bar().ShowForTaskHeader();
    // A hide on top of the one for the panel must not keep the bar from returning.
    bar().Hide(false);
    Wait(1.5);
    EXPECT_FALSE(Obj("int_inventory_impl").visible());
    bar().HideForTaskHeader();
    Wait(2);
    // The bar returns to where its autohide setting puts it: closed with autohide, open without.
    // The header can be clicked in both cases, while items can be clicked in the open bar alone.
    EXPECT_EQ(BarY(), autohide ? kClosed : kOpen);
    EXPECT_EQ(CanClick("inv_toyspanner"), !autohide);
    EXPECT_TRUE(CanClick("spr_int_inventory_header"));
  }
}

// An open bar comes back from under a scene's panel, as the win dialog grows, in one rise: it
// never rests half off the screen's bottom edge on its way.
TEST_F(InventoryBarTest, AnOpenBarComesBackInOneRise) {
  StartChapter();
  bar().ShowForTaskHeader();
  Wait(1.5);
  bar().HideForTaskHeader();
  double last = BarY();
  int resting = 0;
  // 150 frames of a sixtieth of a second watch 2.5 seconds of the return.
  for (int frame = 0; frame < 150; ++frame) {
    Wait(1.0 / 60);
    const double y = BarY();
    // A frame counts as resting when the bar is between the open height and y 790 and has moved
    // less than 0.5 since the frame before. The margin of 10 leaves out the slow end of the rise.
    if (y > kOpen + 10 && y < 790 && std::abs(y - last) < 0.5) ++resting;
    last = y;
  }
  EXPECT_EQ(resting, 0);
  EXPECT_EQ(BarY(), kOpen);
}

TEST_F(InventoryBarTest, TheLockButtonWorksAtOnceAfterAPanel) {
  StartChapter();
  bar().ShowForTaskHeader();
  Wait(1.5);
  bar().HideForTaskHeader();
  Do("wait 2\nclick obj_int_button_lock\nwait 1");
  EXPECT_EQ(BarY(), kClosed);
}

TEST_F(InventoryBarTest, ComesBackWithoutInputOnTheSecretTrack) {
  StartChapter();
  GiveTools(1);
  state().currentprogress = Track::kSecret;
  bar().ShowForTaskHeader();
  Wait(1.5);
  bar().HideForTaskHeader();
  Wait(2);
  EXPECT_TRUE(Obj("int_inventory_impl").visible());
  EXPECT_EQ(BarY(), kOpen);
  // On this track the bar is drawn in its open place but its items take no clicks.
  EXPECT_FALSE(CanClick("inv_toyspanner"));
}

TEST_F(InventoryBarTest, TheHeadersTabsSwapTheLayersAndTheBarsInput) {
  StartChapter();
  TaskHeader& header = *level().Find<TaskHeader>();
  const Object root = Obj("int_inventory");
  const double layer = root.layer();
  bar().ShowForTaskHeader();
  header.Show();
  Wait(0.3);
  header.Hide();
  header.Show();  // the end of that hide must not come
  Wait(2);
  EXPECT_FALSE(root.input());

  Click("obj_int_taskheader_inventory");
  // The second click on the same tab must change nothing: the layer is raised by 1 and not by 2.
  Click("obj_int_taskheader_inventory");
  EXPECT_EQ(root.layer(), layer + 1);
  EXPECT_TRUE(root.input());
  Click("obj_int_taskheader_taskpanel");
  EXPECT_EQ(root.layer(), layer);
  // While the header is up, the bar has input on its inventory tab alone; leaving the tab takes
  // back both the layer and the input.
  EXPECT_FALSE(root.input());

  header.Hide();
  Wait(1.5);
  EXPECT_TRUE(root.input());
  EXPECT_FALSE(Obj("int_taskheader").visible());
}

// The parameter is the screen width, which must be set before the chapter starts.
class ObjectiveTest : public InventoryTest, public testing::WithParamInterface<int> {};

TEST_P(ObjectiveTest, SlidesInOnceAndLeavesByItself) {
  screen_size_.x = GetParam();
  profile_.global_task_first = 7;
  StartChapter();
  GiveTools(7);
  Click("spr_nursery_coin1");
  level().items.InventoryComplexItemAdd("inv_toybox");
  Settle();
  const Object panel = Obj("spr_int_global_task");

  Click("obj_int_inventory_btn_global_task");
  Wait(3);
  Shot(Name("bar_{}", GetParam()));
  EXPECT_EQ(panel.AbsolutePos().x, GetParam() == 1024 ? 856 : 1026);
  // The objective changes while the card is out. The click that follows neither swaps the text nor
  // starts the time again: the card still says 7 and is home after six seconds in all, and the
  // next click shows 8.
  state().global_task_first = 8;
  Click("obj_int_inventory_btn_global_task");
  Wait(3);
  EXPECT_EQ(Obj("txt_int_global_task_text").text(), "str_global_task_7");
  EXPECT_EQ(panel.x(), 0);
  Click("obj_int_inventory_btn_global_task");
  EXPECT_EQ(Obj("txt_int_global_task_text").text(), "str_global_task_8");
}

// In, the card keeps clear of the screen's right edge; out, nothing of it shows.
TEST_P(ObjectiveTest, TheCardShowsWholeAndGoesWholly) {
  screen_size_.x = GetParam();
  profile_.global_task_first = 7;
  StartChapter();
  // The right edge in scene units, where a wider screen grows equally to both sides: 1366 gives
  // 1024 + 342 / 2 = 1195.
  const double right = 1024 + (GetParam() - 1024) / 2.0;
  const Object card = Obj("spr_int_global_task_card");
  // Left and right edge of the card as drawn, measured from its centre.
  const auto edges = [&] {
    const double half = card.DrawnSize().x / 2;
    return std::pair{card.AbsolutePos().x - half, card.AbsolutePos().x + half};
  };
  // Before it is asked for, the whole card lies beyond the edge.
  EXPECT_GE(edges().first, right);
  level().extras.ShowGlobalTask();
  Wait(1);
  Shot(Name("objective_{}", GetParam()));
  EXPECT_LE(edges().second, right - 36);
  Wait(6);
  EXPECT_GE(edges().first, right);
}

TEST_P(ObjectiveTest, LiesClearOfACloseUpsCloseButton) {
  screen_size_.x = GetParam();
  profile_.global_task_first = 7;
  StartChapter();
  level().items.InventoryComplexItemAdd("inv_toybox");
  Settle();
  Click("inv_toybox");
  Settle();
  Click("obj_int_inventory_btn_global_task");
  Wait(1);
  // The card slides in over an open close-up and must not cover the way out of it.
  EXPECT_FALSE(Obj("spr_int_global_task_card").Overlaps("btn_int_complex_inv_impl_close"));
}

// The card is paper over the room: a click on it reaches nothing that lies under it.
TEST_P(ObjectiveTest, AClickOnTheCardReachesNothingUnderIt) {
  screen_size_.x = GetParam();
  profile_.global_task_first = 7;
  StartChapter();
  level().extras.ShowGlobalTask();
  Wait(1);
  const Vec2 on_card = Obj("spr_int_global_task_card").AbsolutePos();
  // Puts the coin under the middle of the card, so that one point serves for both clicks.
  Obj("spr_nursery_coin1").SetPos(on_card);
  Do(Name("click {} {}", on_card.x, on_card.y));
  Settle();
  EXPECT_TRUE(Obj("spr_nursery_coin1"));
  Wait(6);
  Do(Name("click {} {}", on_card.x, on_card.y));
  Settle();
  EXPECT_FALSE(Obj("spr_nursery_coin1")) << "once the card is out, the coin is there to take";
}

// Every chapter's objective, the longest too, stands inside the card and below its title.
TEST_F(InventoryTest, EveryObjectiveFitsItsCardBelowTheTitle) {
  StartChapter();
  const Object card = Obj("spr_int_global_task_card");
  const Object title = Obj("txt_int_global_task_title");
  const Object text = Obj("txt_int_global_task_text");
  // The top left and bottom right corners of an object as drawn, in scene units.
  const auto box = [](const Object& object) {
    const Vec2 half = object.DrawnSize() * 0.5;
    return std::pair{object.AbsolutePos() - half, object.AbsolutePos() + half};
  };
  int shown = 0;
  for (int n = 1; n < 100; ++n) {
    // The numbering may have gaps, so a number without a text is skipped and does not end the
    // loop.
    if (!engine().strings().Has(Name("str_global_task_{}", n))) continue;
    ++shown;
    state().global_task_first = n;
    level().extras.ShowGlobalTask();
    Wait(1);
    const auto [top_left, bottom_right] = box(text);
    // At least 4 units below the title, and 16 inside the card's other edges.
    EXPECT_GE(top_left.y, box(title).second.y + 4) << n;
    EXPECT_LE(bottom_right.y, box(card).second.y - 16) << n;
    EXPECT_GE(top_left.x, box(card).first.x + 16) << n;
    EXPECT_LE(bottom_right.x, box(card).second.x - 16) << n;
    // Lets the card leave first, because asking again while it is out keeps the old text.
    Wait(6);
  }
  // Without this the test would pass even if no text were found.
  EXPECT_GT(shown, 30);
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, ObjectiveTest, testing::Values(1024, 1366));

}  // namespace
}  // namespace wh
