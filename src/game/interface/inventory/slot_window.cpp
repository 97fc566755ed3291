/*
 * Tracks which stretch of a list of names is in view, by the index of the first one shown. Scroll,
 * Reveal and Remove shift that index, and SlotOf turns a list index into a place relative to it.
 */
#include "game/interface/inventory/slot_window.h"

#include <algorithm>
#include <utility>

namespace wh {

int SlotWindow::SlotOf(std::string_view name) const {
  // With seven slots scrolled by 2, index 5 gives slot 3, index 0 gives -1 and index 12 gives 7. A
  // name that is not listed throws.
  return std::clamp(IndexOf(name).value() - left_, kParkedLeft, size_);
}

bool SlotWindow::CanScroll(ScrollSide side) const {
  return side == ScrollSide::kLeft ? left_ > 0 : left_ + size_ < std::ssize(names_);
}

void SlotWindow::Remove(std::string_view name) {
  const std::optional<int> index = IndexOf(name);
  if (!index) return;
  // With three slots scrolled by 2 over five names, removing index 3 scrolls back to 1, and the
  // remaining four still fill the window.
  if (*index < left_ + size_ && left_ > 0) --left_;
  names_.erase(names_.begin() + *index);
}

bool SlotWindow::Scroll(ScrollSide side) {
  if (!CanScroll(side)) return false;
  left_ += side == ScrollSide::kLeft ? -1 : 1;
  return true;
}

bool SlotWindow::Reveal(std::string_view name) {
  const std::optional<int> index = IndexOf(name);
  if (!index) return false;
  // Seven slots at 0 move to 3 to show index 9; a name already in view leaves the window alone.
  const int left = std::clamp(left_, *index - size_ + 1, *index);
  return std::exchange(left_, left) != left;
}

std::optional<int> SlotWindow::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(names_, name);
  if (found == names_.end()) return std::nullopt;
  return static_cast<int>(found - names_.begin());
}

}  // namespace wh
