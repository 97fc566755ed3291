#pragma once

#include <string>
#include <string_view>

#include "game/core/module.h"

namespace wh {

// Drop tests, multi-part items and complex items.
class Items : public Module {
 public:
  explicit Items(Level& level) : Module(level, "common_impl") {}

  void Init() override;

  // Whether `item` was dropped on `area`, with no room switch, close-up, note, video, or
  // conversation on screen in the way.
  bool ApplyObj(std::string_view item, std::string_view area) const;
  // The drop test inside a close-up; `target` is "obj_complex_<item>_use_<x>".
  bool ObjIntersectCheck(std::string_view obj, std::string_view target) const;

  // Shows the pieces held of "inv_<name>", and their number.
  void GetMultyObject(std::string_view name, int count) const;
  bool CheckMultiObject(std::string_view name, int count) const;

  // Adds an item that is opened by a click and never dragged.
  void InventoryComplexItemAdd(const std::string& inv_obj, const std::string& scene_obj = {},
                               Callback done = {}) const;
  // Opens "inv_complex_<name>"; with any close-up on screen, closes that one instead.
  void ShowComplexItem(std::string_view name) const;
  void HideComplexItem() const;

 private:
  bool HasPiece(std::string_view name, int piece) const;
  bool DialogHoldsItemsBack() const;
};

}  // namespace wh
