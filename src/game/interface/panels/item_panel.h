#pragma once

#include <string>
#include <vector>

#include "game/interface/inventory/slot_row.h"
#include "game/interface/widget.h"

namespace wh {

// One picture of the picture panel.
struct HoItem {
  std::string name;     // "itm_<scene>_<item>"
  bool marked = false;  // another action comes first
  std::string hint;     // the scene object by which it is found
};

// Lists what a hidden-object scene asks for as pictures, which it borrows from the scene's
// "obj_<scene>_items". A picture is about 90 units across.
class ItemPanel : public Widget {
 public:
  explicit ItemPanel(Level& level);

  void Add(double layer) override;

  void Show(std::vector<HoItem> ho_items);
  void Hide();
  bool IsAnimating() const { return impl().IsAnimating(Prop::kY) || row_.IsSliding(); }
  bool already_hide() const { return already_hide_; }
  // The list of the last Show, whole.
  const std::vector<HoItem>& ho_items() const { return ho_items_; }
  int count_visible_objects() const { return row_.window().size(); }

  // The found scene object flies into its picture; `arrived` runs there, and the object goes.
  void HoItemContourFindAnim(const std::string& object, const std::string& item, Callback arrived);
  // Takes a picture off the panel and deletes it.
  void DeleteObject(const std::string& item);
  // Points at the object of a picture in view, or sends Event_HoHint_NoObjects.
  void ShowHoHint() const;
  // Sends Event_DialogHo_Show when no picture is left.
  void TryCompleteHo() const;

 private:
  void Furnish(const std::string& item) const;
  void MoveObjects();
  void ShowArrows() const;
  void ReturnPictures();

  SlotRow row_;
  std::vector<HoItem> ho_items_;
  std::string items_hub_;  // empty while the panel holds no pictures
  bool already_hide_ = true;
};

}  // namespace wh
