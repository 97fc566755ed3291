/*
 * Sets up the nursery, its texts and its events for the inventory tests, and gives them short ways
 * to reach the bar and fill it. A click on a coin calls the bound handler, which sets an event
 * flag and calls the event's subscriber; that one sends the coin flying to the bar.
 */
#pragma once

#include "game/core/event_queue.h"
#include "game/fixture_level.h"
#include "game/interface/interface.h"
#include "game/interface/inventory/inventory_bar.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/items.h"

namespace wh {

// Starts in a nursery with things to pick up, and items of every kind for them.
// They are toys, so that their tooltips never clash with those of the story.
class InventoryTest : public FixtureLevelTest {
 protected:
  // Tests count on this order: the first seven fill the slots in view, and the eighth makes the
  // bar scroll.
  static constexpr const char* kTools[] = {
      "inv_toyspanner", "inv_toyscissors", "inv_toycandle-light",
      "inv_toyanchor",  "inv_toyfeather",  "inv_toycompass",
      "inv_toyspade",   "inv_toyrose",     "inv_toyhourglass"};

  InventoryTest() {
    AddRoom("rm_nursery", R"(<include path="assets/levels/fixture/nursery"/>)");
    NameMap<std::string> tooltips{{"pop_toycoin", "Coins"}, {"pop_toybox", "A box"}};
    // Cuts off "inv_", so inv_toyrose gets the text pop_toyrose.
    for (const std::string tool : kTools) tooltips["pop_" + tool.substr(4)] = "A tool";
    AddStrings(tooltips);
    AddEvents({"get_toycoin1", "get_toycoin2"});
    OnInit(BindCoins);
    profile_.played().common.currentroom = "rm_nursery";
  }

  static void BindCoins(Level& level) {
    for (const int i : {1, 2}) {
      level.queue.AddSubscriber(Name("get_toycoin{}", i), [&level, i] {
        // Both coins add the same item; the callback then has the two pieces counted.
        level.interface.InventoryItemAdd("inv_toycoin", Name("spr_nursery_coin{}", i),
                                         [&level] { level.items.GetMultyObject("toycoin", 2); });
      });
    }
    level.engine.handlers().Bind("nursery.get_toycoin", [&level](int i) {
      level.flags.SetEventDone(Name("get_toycoin{}", i));
      level.queue.CallEventHandler(Name("get_toycoin{}", i));
    });
  }

  InventoryBar& bar() { return *level().Find<InventoryBar>(); }
  double BarY() { return Obj("int_inventory_impl").y(); }
  // Starts from the first tool at each call; count may be at most nine, the length of kTools.
  void GiveTools(int count) {
    for (int i = 0; i < count; ++i) level().interface.InventoryItemAdd(kTools[i]);
    Wait(0.5);
  }
};

}  // namespace wh
