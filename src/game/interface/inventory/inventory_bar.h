#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/interface/inventory/slot_row.h"
#include "game/interface/widget.h"

namespace wh {

// The strip of items that the player holds. It saves nothing: a level load replays the pick-ups
// and uses. The lock button mounts on its "obj_int_inventory_lock" and
// "obj_int_inventory_container".
class InventoryBar : public Widget {
 public:
  struct InvObject {
    std::string name;
    int pos = 0;  // its slot; -1 and the slot count lie outside the window
  };

  explicit InventoryBar(Level& level);

  void Add(double layer) override;

  // Adds one copy of "inv_<x>". The scene object `from` flies in and is consumed; `done` runs when
  // it lands, or at once when there is none. A further copy's `done` replaces the earlier one.
  void AddObject(const std::string& item, const std::string& from = {}, Callback done = {});
  // Removes every copy and deletes the item's object.
  void DeleteObject(const std::string& item);
  // Scrolls the item into view.
  void ShowObject(const std::string& item);
  std::vector<InvObject> GetInvObjects() const;
  // The arrow that scrolls towards the item; empty when that is in view, or not held.
  std::string ArrowTowards(std::string_view item) const;
  bool IsAnimating() const { return is_objects_moving_ || impl().IsAnimating(Prop::kY); }
  // Empty when nothing is dragged.
  const std::string& GetDraggingObject() const { return row_.dragged(); }

  // Asks the bar to open; `mouse_over` says that the player wants it. Asking an open bar, or one
  // that has no reason to open, is a request to close.
  void Show(bool mouse_over = false);
  // Asks the bar to close. It does so a moment later, under auto-hide, if nothing holds it open.
  void Hide(std::optional<bool> mouse_over = std::nullopt);
  void SetAutohide(bool autohide) { is_autohide_ = autohide; }
  bool GetAutohide() const { return is_autohide_; }
  // Slides the bar into view without counting it as open.
  void ShowAnim();

  // Makes way for a hidden-object panel, and comes back. Meanwhile it shows only under the task
  // header's inventory tab.
  void ShowForTaskHeader();
  void HideForTaskHeader();

 private:
  struct Entry {
    int count = 0;  // copies added
    Callback func;  // of the latest copy
  };

  void BindControls();
  void ArrowClick(ScrollSide side);
  void MoveObjects();
  void FlyIn(const std::string& item, const Object& from);
  void Arrive(const std::string& item);
  void EndFlight();
  void StartHide();
  void ArmActivityTimer();
  void OnMovementEnd();
  void Slide(double y, double item_scale, Callback done);
  void SlideTo(double y, double seconds, Callback done);
  void Reappear() const;
  void FollowTab(bool in_front) const;

  SlotRow row_;
  NameMap<Entry> entries_;
  int flights_ = 0;
  bool is_inventory_opened_ = true;
  bool is_autohide_ = false;
  bool is_mouse_over_inventory_ = false;
  bool is_opened_for_taskheader_ = false;
  bool is_objects_moving_ = false;
  bool block_input_inventory_ = false;
};

}  // namespace wh
