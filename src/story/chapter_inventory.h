#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/core/hooks.h"
#include "story/place.h"

namespace wh {

// An inventory item that opens as a close-up, where parts are applied and things taken out.
class ComplexItem : public Place {
 public:
  // A part that fits, and when the player has it.
  struct Part {
    Part(const char* item) : Part(item, steps::Done(Name("get_{}", item))) {}
    Part(std::string item, Condition when) : name(std::move(item)), taken(std::move(when)) {}

    std::string name;
    Condition taken;
  };

  ComplexItem(Level& level, const std::string& chapter, const std::string& module,
              const std::string& item);

  // The uses of these parts, declared apart, darken the item's star unless another part is held or
  // none is missing.
  void MarkerFollows(std::vector<Part> parts);
  // Closing the close-up while `finished` holds hands over what is still in it, in this order.
  void GivesOnClosing(Condition finished, std::vector<std::string> things);
  // The one thing that the item turns into. Once `finished` holds, a click on `area` or closing the
  // close-up takes it, and "obj_complex_<item>_<result>" flies into the item's slot.
  PickupEvent& Becomes(const std::string& result, const std::string& area, Condition finished);

  // A handler for the item's click, which opens the close-up and runs the steps as it fades in. A
  // click that only closes another close-up runs none. Answers what the handler does.
  Step OpenedBy(const std::string& handler, auto&&... steps) {
    Step open = OpenWith(InOrder(steps...));
    Handler(handler, open);
    return open;
  }
  // The remark on the place that wants this part.
  Step AskFor(const std::string& part) const;

 private:
  Step OpenWith(Steps steps) const;

  std::string item_;
};

// A chapter's inventory module. Its scene file holds the items; a subclass declares the complex
// ones. A close-up's `OnPreClose` steps run as it begins to fade out.
class ChapterInventory : public Module, public InventoryHooks {
 public:
  ChapterInventory(Level& level, std::string chapter, std::string name)
      : Module(level, std::move(name)), chapter_(std::move(chapter)) {}

  void Init() final;
  void CloseUpClosing(const std::string& close_up) final;

  ComplexItem& AddComplexItem(const std::string& item);

 protected:
  virtual void Declare() = 0;

 private:
  std::string chapter_;
  std::deque<ComplexItem> items_;
};

}  // namespace wh
