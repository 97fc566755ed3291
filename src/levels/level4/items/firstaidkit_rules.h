#pragma once

#include <array>
#include <optional>

#include "engine/base/geometry.h"
#include "game/core/saved_state.h"

namespace wh::level4 {

// The first-aid kit's lock: five parts on a grid of three by three slots, slid along rows and
// columns through empty slots. Slots count from 1, row by row from the top left; 0 is an empty
// slot. Positions are in the close-up's own coordinates.
class FirstAidKitRules {
 public:
  static constexpr int kSlots = 9;
  static constexpr int kParts = 5;
  // Between the centres of neighbouring slots.
  static constexpr double kStep = 82;

  // The ranges within which a taken part may be carried.
  struct Bounds {
    double x_low = 0, x_high = 0, y_low = 0, y_high = 0;

    bool operator==(const Bounds&) const = default;
    Vec2 Clamp(Vec2 at) const;
  };

  // The start: {0, 1, 0, 4, 3, 5, 0, 2, 0}.
  FirstAidKitRules() = default;
  // Nine entries, each of the five parts once: else none.
  static std::optional<FirstAidKitRules> From(const Layout& layout);
  static FirstAidKitRules Solved();
  Layout ToLayout() const;
  bool IsSolved() const;

  static Vec2 Centre(int slot);
  // What stands in the slot: a part, or 0.
  int At(int slot) const { return slots_.at(slot - 1); }
  // The slot of the part; 0 when it has none.
  int FindPosition(int part) const;
  // Takes the part out of its slot and puts it into this one.
  void Put(int part, int slot);

  // Where the part in `slot` may go: along its row and its column, through empty slots, two at
  // most. When it could go either way, the cursor at `at`, compared with `last`, picks the axis:
  // the one it has moved along more, and sideways on a tie.
  Bounds RecalculateRestrictions(int slot, Vec2 at, Vec2 last) const;
  // The slot whose centre lies nearest; on a tie the lower.
  static int GetDropPlace(Vec2 at);
  // A slot whose centre lies within 6 units of `at` on both axes, and that is empty or holds
  // `part`; 0 when there is none.
  int SlotReachedBy(int part, Vec2 at) const;

 private:
  explicit FirstAidKitRules(std::array<int, kSlots> slots) : slots_(slots) {}

  bool IsEmpty(int slot) const { return At(slot) == 0; }

  std::array<int, kSlots> slots_ = {0, 1, 0, 4, 3, 5, 0, 2, 0};
};

}  // namespace wh::level4
