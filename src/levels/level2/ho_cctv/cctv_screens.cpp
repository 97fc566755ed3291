/*
 * Answers lookups in the console's fixed tables and carries the finds between the saved layout and
 * a plain array. Screens and slots count from 1, so table accesses subtract one.
 */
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

// From screen 3 a step of 1 gives 4, past the cameras, so 1; from the safe's 4 a step of -1 gives
// 3.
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
    const Layout* screen_list = state.Entry(screen - 1, kCameras);
    const auto flags = screen_list ? screen_list->Numbers(kSlots, 0, 1) : std::nullopt;
    // One unreadable screen discards the others' finds too.
    if (!flags) return {};
    std::ranges::copy(*flags, finds[screen - 1].begin());
  }
  return finds;
}

void WriteFinds(Layout& state, const Finds& finds) {
  std::vector<Layout> screens;
  for (const auto& flags : finds)
    screens.emplace_back(std::vector<int>(flags.begin(), flags.end()));
  state = std::move(screens);
}

}  // namespace wh::level2::cctv
