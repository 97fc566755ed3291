#pragma once

#include <array>
#include <string>

#include "game/core/module.h"
#include "game/interface/inventory/slot_window.h"

namespace wh {

// Shows a window of slots under "obj_<widget>", and lets the player hover over and drag what lies
// in them. An item "<kind>_<x>" hangs in the holder "itm_<widget>_<x>", which flies; that in its
// home "sub_<widget>_<x>"; and that in the hub "hub_<widget>_<x>", which slides from slot to slot.
class SlotRow : public Module {
 public:
  static constexpr double kMoveTime = 0.3;
  static constexpr double kSlotY = 2;

  struct Look {
    double scale = 1;
    double focus_scale = 1;
    double parked_y = kSlotY;
  };
  // What the owner wants to know. Each may be empty.
  struct Listeners {
    Callback unfocused;
    Callback return_started;
    Callback returned;
    Callback dropping;  // before the item's own drop handler
  };

  SlotRow(Level& level, std::string widget, Look look, Listeners listeners = {});

  const SlotWindow& window() const { return window_; }
  // Empty when nothing is dragged.
  const std::string& dragged() const { return dragged_; }
  Object Home(std::string_view item) const { return Part("sub", item); }
  Object Holder(std::string_view item) const { return Part("itm", item); }

  // Gives the item a slot at the end. Its own handlers go on running, after the row's.
  void Append(const std::string& item);
  // Deletes the item with its slot, and ends its drag.
  void Delete(const std::string& item);
  // Empties the row and gives the items their handlers back. The slots stay where they stand.
  void Release();
  // Moves a released item under `parent`, and deletes its slot.
  void GiveBack(const std::string& item, std::string_view parent) const;

  // These move the window alone; the slots follow with Place or Slide.
  bool Scroll(ScrollSide side) { return window_.Scroll(side); }
  bool Reveal(std::string_view item) { return window_.Reveal(item); }
  // Puts one slot in its place at once.
  void Place(const std::string& item) const;
  // Moves every slot to its place. `arrived` runs for each.
  void Slide(const Callback& arrived = {}) const;
  bool IsSliding() const;

 private:
  static constexpr std::array kWrapped{Trigger::kDragStart, Trigger::kDrop, Trigger::kEnter,
                                       Trigger::kLeave};

  struct Slot {
    bool returning = false;
    Properties own;  // the item as it came, for its handlers
  };

  Object Part(std::string_view prefix, std::string_view item) const;
  Object Hub(std::string_view item) const { return Part("hub", item); }
  Vec2 PosOf(int slot) const;
  void RunOwnHandler(const std::string& item, Trigger trigger) const;
  void Focus(const std::string& item, bool on) const;
  void StartDrag(const std::string& item);
  void Drop(const std::string& item);
  void EndDrag();
  void FlyBack(const std::string& item);
  void EndReturn(const std::string& item);

  Look look_;
  Listeners listeners_;
  SlotWindow window_;
  NameMap<Slot> slots_;
  std::string dragged_;
};

}  // namespace wh
