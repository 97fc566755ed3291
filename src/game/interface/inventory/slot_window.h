#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

enum class ScrollSide { kLeft, kRight };

inline constexpr std::array kScrollSides{ScrollSide::kLeft, ScrollSide::kRight};
constexpr std::string_view ToString(ScrollSide side) {
  return side == ScrollSide::kLeft ? "left" : "right";
}

// An ordered list of names, of which a fixed number show at a time.
class SlotWindow {
 public:
  // Where everything left of the window is parked. The place on the right is `size()`.
  static constexpr int kParkedLeft = -1;

  explicit SlotWindow(int size = 0) : size_(size) {}

  int size() const { return size_; }
  const std::vector<std::string>& names() const { return names_; }
  bool Contains(std::string_view name) const { return IndexOf(name).has_value(); }
  // From kParkedLeft to `size()`. `name` must be in the list.
  int SlotOf(std::string_view name) const;
  bool IsInView(int slot) const { return slot > kParkedLeft && slot < size_; }
  bool CanScroll(ScrollSide side) const;

  void Append(std::string name) { names_.push_back(std::move(name)); }
  // A scrolled window stays full.
  void Remove(std::string_view name);
  // These two answer whether the window has moved: by one, or as little as shows `name`.
  bool Scroll(ScrollSide side);
  bool Reveal(std::string_view name);

 private:
  std::optional<int> IndexOf(std::string_view name) const;

  int size_;
  int left_ = 0;
  std::vector<std::string> names_;
};

}  // namespace wh
