#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/geometry.h"
#include "game/core/saved_state.h"

namespace wh::level2 {

// The console's three camera screens, four things on each, and the safe's screen after them.
namespace cctv {

inline constexpr int kCameras = 3;
inline constexpr int kSlots = 4;
inline constexpr int kSafeScreen = 4;

struct Item {
  std::string_view name;
  Vec2 pos;  // of its click area, while its screen is shown
};

inline constexpr std::array<std::array<Item, kSlots>, kCameras> kItems{{
    {{{"stroller", {296, 457}},
      {"teddy", {136, 505}},
      {"umbrella", {708, 343}},
      {"horse", {412, 237}}}},
    {{{"bicycle", {154, 416}},
      {"bag", {226, 474}},
      {"medchest", {762, 426}},
      {"fireext", {652, 549}}}},
    {{{"hat", {621, 548}}, {"ball", {395, 507}}, {"basket", {156, 329}}, {"scooter", {163, 546}}}},
}};

// The panel's order, which is also the number of each task's slot.
inline constexpr std::array<std::string_view, kCameras * kSlots> kTaskOrder{
    "stroller", "bicycle",  "teddy",    "hat",   "ball",    "bag",
    "basket",   "umbrella", "medchest", "horse", "scooter", "fireext"};

inline constexpr Vec2 kPreviousArrow{851, 511};
inline constexpr Vec2 kNextArrow{900, 477};

struct Place {
  int screen = 0;  // 1 to 3
  int slot = 0;    // 1 to 4
};

std::optional<Place> FindItem(std::string_view item);
// The slot of the panel, 1 to 12, or 0.
int FindTask(std::string_view item);
// The camera screen after a press of an arrow: `dir` is -1 or +1, and the safe's screen counts as
// the last of the round.
int Switched(int screen, int dir);
// Where the things of a screen that is not shown wait for the hint: on the arrow that reaches it.
Vec2 ArrowTo(int screen, int shown);

// The saved finds: "1" to "3", four flags each. Anything else gives none found.
using Finds = std::array<std::array<int, kSlots>, kCameras>;
Finds ReadFinds(const Layout& state);
void WriteFinds(Layout& state, const Finds& finds);

}  // namespace cctv
}  // namespace wh::level2
