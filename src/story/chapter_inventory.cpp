/*
 * Gives inventory items that open as close-ups their shared behaviour: markers that follow the
 * parts in hand, results handed over on closing, and steps run on opening. A chapter's inventory
 * declares its items first, and Init then finishes each one. When a close-up shuts, the inventory
 * finds the item by id and runs its closing steps.
 */
#include "story/chapter_inventory.h"

#include "game/core/event_queue.h"
#include "game/interface/interface.h"
#include "game/mechanics/items.h"
#include "game/port/port.h"

namespace wh {

using namespace steps;

ComplexItem::ComplexItem(Level& level, const std::string& chapter, const std::string& module,
                         const std::string& item)
    : Place(level, {Kind::kCloseUp, chapter, module, {}, "inv_complex_" + item}), item_(item) {}

void ComplexItem::MarkerFollows(std::vector<Part> parts) {
  for (const Part& used : parts) {
    // The callback copies the parts and the name, as it outlives this call. It also captures this,
    // so the item must stay at its address while subscribed.
    const Callback darken = [this, parts, mine = used.name] {
      bool is_one_held = false;
      bool is_one_missing = false;
      for (const Part& other : parts) {
        // The part just used is left out, whether or not its own event already counts as done.
        // With parts A, B and C, using A while B is held keeps the marker. If B and C are both
        // missing it goes dark, and if both are used nothing changes.
        if (other.name == mine || cmn().IsEventDone("use_" + other.name)) continue;
        (other.taken.Holds(cmn()) ? is_one_held : is_one_missing) = true;
      }
      if (is_one_missing && !is_one_held) cmn().Run(SetMarker(item_, false));
    };
    cmn().level.queue.AddSubscriber(Name("use_{}", used.name), darken);
    cmn().level.queue.AddSubscriber(Name("use_{}_inv", used.name), darken);
  }
}

void ComplexItem::GivesOnClosing(Condition finished, std::vector<std::string> things) {
  // Turns things into their events: "lamp" becomes "get_lamp".
  for (std::string& thing : things) thing.insert(0, "get_");
  OnPreClose(If(finished, {TakeWhatIsLeft(things)}));
}

PickupEvent& ComplexItem::Becomes(const std::string& result, const std::string& area,
                                  Condition finished) {
  // One event ties the parts together: taking the result empties the item, and closing a finished
  // item hands the result over if it was left behind.
  EmptiedBy("get_" + result);
  GivesOnClosing(std::move(finished), {result});
  return Pickup(result).From(Name("obj_{}_{}", name(), result)).At(area).Inv(Delete(area));
}

Step ComplexItem::AskFor(const std::string& part) const {
  return Remark(Name("obj_{}_use_{}", name(), part));
}

Step ComplexItem::OpenWith(Steps steps) const {
  return [item = item_, steps = std::move(steps)](Cmn& cmn) {
    // Has to be read before the item is shown, which changes what is current. The steps run only
    // when no complex item was open before.
    const bool opens = cmn.level.interface.GetCurrentComplexInv().empty();
    cmn.level.items.ShowComplexItem(item);
    if (opens) cmn.Run(steps);
  };
}

void ChapterInventory::Init() {
  Declare();
  // Declare must have added the items by now, because Finish runs once over those present.
  for (ComplexItem& item : items_) item.Finish();
  level_.port.InventoryPopupInit(name() + "_hub");
  level_.port.fixUI();
}

void ChapterInventory::CloseUpClosing(const std::string& close_up) {
  for (ComplexItem& item : items_) {
    if (item.id() == close_up) item.RunPreClose();
  }
}

ComplexItem& ChapterInventory::AddComplexItem(const std::string& item) {
  // The caller gets a reference to the stored item, so what it sets up applies to the one that
  // Init finishes.
  return items_.emplace_back(level_, chapter_, name(), item);
}

}  // namespace wh
