#include "levels/level2/ho_cctv/cctv_screens.h"

#include <algorithm>
#include <string>

#include "story/puzzle.h"

namespace wh::level2::cctv {

std::optional<Place> FindItem(std::string_view item) {
  for (int screen = 1; screen <= kCameras; ++screen) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (kItems[screen - 1][slot - 1].name == item) return Place{screen, slot};
    }
  }
  return std::nullopt;
}

int FindTask(std::string_view item) {
  const auto found = std::ranges::find(kTaskOrder, item);
  return found == kTaskOrder.end() ? 0 : static_cast<int>(found - kTaskOrder.begin()) + 1;
}

int Switched(int screen, int dir) {
  const int next = screen + dir;
  if (next > kCameras) return 1;
  if (next < 1) return kCameras;
  return next;
}

Vec2 ArrowTo(int screen, int shown) {
  return Switched(shown, 1) == screen ? kNextArrow : kPreviousArrow;
}

Finds ReadFinds(const Layout& state) {
  Finds finds{};
  for (int screen = 1; screen <= kCameras; ++screen) {
    const auto flags = CheckedList(state, std::to_string(screen), kSlots, 0, 1);
    if (!flags) return {};
    std::ranges::copy(*flags, finds[screen - 1].begin());
  }
  return finds;
}

void WriteFinds(Layout& state, const Finds& finds) {
  for (int screen = 1; screen <= kCameras; ++screen) {
    const auto& flags = finds[screen - 1];
    state[std::to_string(screen)] = {flags.begin(), flags.end()};
  }
}

}  // namespace wh::level2::cctv
