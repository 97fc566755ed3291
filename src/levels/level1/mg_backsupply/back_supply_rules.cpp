/*
 * Follows the current through a fixed map of wired pieces and tells which wires and lamps it
 * reaches. The map and the inputs are constants; the only state is how far each piece is turned.
 * Trace starts from each input in turn, and Illuminate walks on from piece to piece, asking Joins
 * whether a piece is open on a side. All the walks add to one Current, so what one has passed is
 * known to the next.
 */
#include "levels/level1/mg_backsupply/back_supply_rules.h"

#include <algorithm>

#include "story/puzzle.h"

namespace wh::level1 {
namespace {

// In clockwise order: Joins and Turn count sides and quarter turns modulo kSides.
enum Side { kUp, kRight, kDown, kLeft, kSides };

// The sides that an unturned piece joins.
using Piece = std::array<bool, kSides>;
constexpr Piece kBend = {false, true, true, false};
constexpr Piece kStraight = {true, false, true, false};
constexpr Piece kThreeWay = {true, true, true, false};

// Larger than any crosspoint number, so one int can hold either: 7 is crosspoint 7, and 102 is
// lamp 2.
constexpr int kLamp = 100;

struct Crosspoint {
  Piece piece;
  // Where each side's wire leads: to a crosspoint, to kLamp plus a lamp, or nowhere (0).
  std::array<int, kSides> wires;
};

// A wire between two crosspoints must stand in both entries: 1 has 2 on its right, and 2 has 1 on
// its left. SideTowards finds the way back by this and has no answer for a wire entered only once.
constexpr Crosspoint kMap[BackSupplyRules::kCrosspoints] = {
    {kBend, {kLamp + 2, 2, 0, 6}},      // 1
    {kBend, {0, 3, 7, 1}},              // 2
    {kThreeWay, {kLamp + 3, 4, 9, 2}},  // 3
    {kBend, {kLamp + 4, 0, 10, 3}},     // 4
    {kBend, {kLamp + 1, 6, 8, 0}},      // 5
    {kBend, {1, 7, 8, 5}},              // 6
    {kBend, {0, 2, 13, 6}},             // 7
    {kStraight, {5, 6, 12, 11}},        // 8
    {kBend, {3, 10, 15, 14}},           // 9
    {kBend, {4, 0, 16, 9}},             // 10
    {kBend, {8, 12, 20, 0}},            // 11
    {kBend, {8, 13, 17, 11}},           // 12
    {kStraight, {7, 14, 18, 12}},       // 13
    {kBend, {9, 15, 19, 13}},           // 14
    {kBend, {9, 16, 19, 14}},           // 15
    {kBend, {10, 0, 0, 15}},            // 16
    {kBend, {12, 21, 20, 0}},           // 17
    {kBend, {13, 19, 21, 0}},           // 18
    {kBend, {14, 15, 0, 18}},           // 19
    {kThreeWay, {17, 21, 0, 11}},       // 20
    {kStraight, {17, 18, 0, 20}},       // 21
};

constexpr std::pair<int, Side> kInputs[] = {{21, kDown}, {19, kDown}, {16, kRight}};

int SideTowards(int crosspoint, int neighbour) {
  const auto& wires = kMap[crosspoint - 1].wires;
  return static_cast<int>(std::ranges::find(wires, neighbour) - wires.begin());
}

}  // namespace

std::optional<BackSupplyRules> BackSupplyRules::From(const Layout& layout) {
  const auto saved = layout.Numbers(kCrosspoints, 0, kSides - 1);
  if (!saved) return std::nullopt;
  BackSupplyRules rules;
  std::ranges::copy(*saved, rules.turns_.begin());
  return rules;
}

BackSupplyRules BackSupplyRules::Solved() {
  BackSupplyRules rules;
  // One path through it: in at the bottom of 21, then 17, 12, 11, 8, 6 and 5, and up to lamp 1.
  rules.turns_ = {1, 3, 0, 2, 1, 3, 0, 1, 1, 3, 1, 3, 0, 0, 3, 1, 1, 1, 3, 2, 0};
  return rules;
}

// The quarter turns of each piece.
Layout BackSupplyRules::ToLayout() const { return std::vector<int>(turns_.begin(), turns_.end()); }

void BackSupplyRules::Turn(int crosspoint) {
  int& turns = turns_.at(crosspoint - 1);
  // One step clockwise is three counter-clockwise, which keeps the number from going negative: 0
  // becomes 3, and 3 becomes 2.
  turns = (turns + kSides - 1) % kSides;
}

BackSupplyRules::Current BackSupplyRules::Trace() const {
  Current current;
  for (const auto& [crosspoint, side] : kInputs) Illuminate(crosspoint, side, current);
  return current;
}

// Looks up the unturned piece as many sides further on as it has been turned. A bend turned once
// joins up and right: up reads its right, and right reads its down.
bool BackSupplyRules::Joins(int crosspoint, int side) const {
  return kMap[crosspoint - 1].piece[(side + quarter_turns(crosspoint)) % kSides];
}

void BackSupplyRules::Illuminate(int crosspoint, int entered_side, Current& current) const {
  if (!Joins(crosspoint, entered_side)) return;
  for (int side = 0; side < kSides; ++side) {
    const int next = kMap[crosspoint - 1].wires[side];
    if (side == entered_side || next == 0 || !Joins(crosspoint, side)) continue;
    // A piece counts only when it sends the current on, not when the current merely enters it. The
    // wire after it counts even if the next piece does not join it.
    current.crosspoints.insert(crosspoint);
    if (next > kLamp) {
      current.lamps.emplace(crosspoint, next - kLamp);
      continue;
    }
    // The wires can form a ring, so the current stops at one that it has passed.
    const bool is_new = current.wires.insert(std::minmax(crosspoint, next)).second;
    if (is_new) Illuminate(next, SideTowards(next, crosspoint), current);
  }
}

}  // namespace wh::level1
