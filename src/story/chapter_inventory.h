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
  // Opens the close-up as a click on the item does, or closes the one that is open.
  Step Show();

 private:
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
