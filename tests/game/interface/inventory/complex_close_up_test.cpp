/*
 * Opens the toy box's close-up from the bar, leaves it in several ways and drops a tool from the
 * bar into it. The module ClosingInventory records what the closing hook sees, and the tests
 * compare that with what the interface reports once all has settled.
 */
#include "game/interface/inventory/complex_close_up.h"

#include "game/interface/inventory/inventory_test.h"

namespace wh {
namespace {

// As chapters do, it asks the close-up to close while that is closing.
class ClosingInventory : public Module, public InventoryHooks {
 public:
  explicit ClosingInventory(Level& level) : Module(level, "closing_inventory") {}

  void CloseUpClosing(const std::string& close_up) override {
    closed.push_back(close_up);
    // Read before the call below, so that it shows whether the close-up still counts as open while
    // the hook runs.
    was_open = level_.interface.GetCurrentComplexInv() == close_up;
    level_.items.HideComplexItem();
  }

  std::vector<std::string> closed;
  bool was_open = false;
};

class ComplexCloseUpTest : public InventoryTest {
 protected:
  void StartWithBox() {
    StartChapter();
    level().items.InventoryComplexItemAdd("inv_toybox");
    GiveTools(1);
  }
  std::string Open() { return level().interface.GetCurrentComplexInv(); }
};

TEST_F(ComplexCloseUpTest, EveryWayOutRunsTheHookOnce) {
  StartWithBox();
  ClosingInventory& inventory = level().Adopt(std::make_unique<ClosingInventory>(level()));
  // The ways out are the close button, the exit object, a point beside the close-up and a second
  // click on its item.
  for (const char* way :
       {ComplexCloseUp::kCloseButton, "obj_int_complex_inv_impl_exit", "60 300", "inv_toybox"}) {
    SCOPED_TRACE(way);
    Click("inv_toybox");
    EXPECT_EQ(Open(), "");
    Settle();
    // A click at this point must leave the close-up open, unlike the one at 60 300.
    Click("300 200");
    ASSERT_EQ(Open(), "inv_complex_toybox");

    inventory.closed.clear();
    // Drops the sounds of opening, so that the check below hears the way out alone.
    mixer_.played.clear();
    Click(way);
    Settle();
    EXPECT_EQ(inventory.closed, std::vector<std::string>{"inv_complex_toybox"});
    EXPECT_TRUE(inventory.was_open);
    EXPECT_EQ(Heard("aud_menu_clk"), way == std::string(ComplexCloseUp::kCloseButton));
    EXPECT_EQ(Open(), "");
    // Closing hands the close-up back to its hub in the room.
    EXPECT_EQ(Obj("inv_complex_toybox").parent(), "obj_nursery_complex_hub");
    EXPECT_TRUE(CanClick("spr_nursery_coin1"));
  }
}

TEST_F(ComplexCloseUpTest, TheBackKeyClosesIt) {
  platform_ = PlatformName::kAndroid;
  StartWithBox();
  Click("inv_toybox");
  Settle();
  ASSERT_EQ(Open(), "inv_complex_toybox");
  Do("key 27\nsettle");
  EXPECT_EQ(Open(), "");
  EXPECT_TRUE(CanClick("spr_nursery_coin1"));
}

TEST_F(ComplexCloseUpTest, TakesAnItemFromTheBar) {
  screen_size_.x = 1024;
  bool applied = false;
  OnInit([&](Level& level) {
    level.scene["inv_toyspanner"].On(Trigger::kDrop, [&] {
      applied = level.items.ObjIntersectCheck("inv_toyspanner", "obj_complex_toybox_use_spanner");
    });
  });
  StartWithBox();
  Obj("inv_toybox_star_light").SetAlpha(1);
  Click("inv_toybox");
  Settle();
  Shot("close_up");
  Drag("inv_toyspanner", "obj_complex_toybox_use_spanner");
  EXPECT_TRUE(applied);
}

}  // namespace
}  // namespace wh
