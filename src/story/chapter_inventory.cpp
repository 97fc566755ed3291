#include "story/chapter_inventory.h"

#include "game/core/event_queue.h"
#include "game/mechanics/items.h"
#include "game/port/port.h"

namespace wh {

using namespace steps;

ComplexItem::ComplexItem(Level& level, const std::string& chapter, const std::string& module,
                         const std::string& item)
    : Place(level, {Kind::kCloseUp, chapter, module, {}, "inv_complex_" + item}), item_(item) {}

void ComplexItem::MarkerFollows(std::vector<Part> parts) {
  for (const Part& used : parts) {
    const Callback darken = [this, parts, mine = used.name] {
      bool is_one_held = false;
      bool is_one_missing = false;
      for (const Part& other : parts) {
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
  Steps take_all;
  for (std::string& thing : things) {
    thing = "get_" + thing;
    take_all.push_back(If(!Done(thing), {MarkAndFire(thing)}));
  }
  OnPreClose(If(finished && !AllDone(things), {TakeSound(), take_all}));
}

Step ComplexItem::Show() {
  return [this] { cmn().level.items.ShowComplexItem(item_); };
}

void ChapterInventory::Init() {
  Declare();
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
  return items_.emplace_back(level_, chapter_, name(), item);
}

}  // namespace wh
