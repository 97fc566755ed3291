/*
 * Holds the maze as plain numbers and decides what a move, a lever, a stone reset or an item use
 * does to it, without drawing anything. The fixed field gives a code for each cell, and the flags,
 * gates and stones decide whether that cell can be entered now. Move, ResetStones and Apply change
 * the object and return what the caller needs to show it. From and ToLayout turn the same state
 * into a saved layout and back, and From refuses a layout that breaks the ranges the other methods
 * index by.
 */
#include "levels/level2/mg_birds/maze_rules.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace wh::level2 {
namespace {

using Cell = MazeRules::Cell;

// Row by row: 0 cloud, 20 path, 1 to 13 obstacles, 6 water, 7 the paraplane's area, 13 the goal,
// 101 to 106 items, 201 to 203 levers, -1 and -2 gates.
constexpr int kField[MazeRules::kHeight][MazeRules::kWidth] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 20, 20, 20, 20, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 20, 20, 20, 20, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 20, 4, 0, 6, 6, 6, 6, 0, 0, 0, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 20, 20, 20, 0, 20, 0, 0, 20, 20, 20, 20, 20, 20, 20, 0, 20, 9, 0, 20, 20, 20},
    {20, 20, 0, 20, 20, 5, 20, 0, 20, 0, 20, 20, 20, 0, 20, 0, 20, 0, 0, 20, 0, 20},
    {20, 0, 0, 20, 0, 20, 20, 0, 20, 20, 20, 20, -1, 20, 20, 0, 20, 20, 20, 20, 0, 20},
    {20, 20, 20, 20, 0, 20, 20, 0, 20, 0, -2, 0, 0, 20, 20, 203, 0, 0, 0, 0, 0, 20},
    {0, 0, 3, 0, 0, 0, 201, 0, 202, 0, 20, 20, 20, 20, 20, 0, 0, 0, 20, 0, 20, 20},
    {0, 20, 20, 20, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 105, 0, 20, 8, 20, 0},
    {20, 20, 20, 0, 20, 20, 20, 20, 0, 103, 0, 0, 7, 7, 7, 7, 0, 0, 20, 0, 20, 20},
    {1, 0, 0, 0, 0, 20, 0, 20, 0, 20, 20, 20, 7, 7, 7, 7, 0, 20, 20, 0, 0, 0},
    {20, 20, 104, 0, 20, 20, 0, 20, 0, 0, 20, 20, 0, 0, 0, 20, 0, 20, 20, 0, 12, 20},
    {20, 20, 0, 0, 20, 0, 0, 20, 20, 0, 0, 20, 0, 20, 20, 20, 0, 0, 20, 0, 0, 20},
    {2, 20, 0, 101, 20, 102, 0, 20, 20, 20, 20, 20, 0, 106, 0, 20, 20, 20, 20, 20, 20, 20},
    {0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Codes 1 to 13 double as obstacle numbers and, through IsPassable, as flag numbers, so the path
// code has to stay outside that range.
constexpr int kCloud = 0;
constexpr int kPath = 20;
constexpr int kWater = 6;

// Entry n - 1 belongs to obstacle n. An empty list means that no cell allows a use there, as for
// 6, 10 and 11. Obstacle 2 lies at {1, 14} and can be worked from above, {1, 13}, or from the
// right, {2, 14}.
const std::array<std::vector<Cell>, MazeRules::kObstacles> kUseCells = {{
    {{1, 10}},
    {{1, 13}, {2, 14}},
    {{3, 9}},
    {{3, 3}, {4, 4}},
    {{5, 5}},
    {},
    {{12, 11}},
    {{19, 9}},
    {{17, 4}},
    {},
    {},
    {{22, 12}},
    {{13, 4}},
}};

using List = std::vector<Layout>;

template <typename Range>
Layout Numbers(const Range& values) {
  return std::vector<int>(std::begin(values), std::end(values));
}

// The entry's whole numbers, when it is a list of `size` of them.
std::optional<std::vector<int>> WholeNumbers(const Layout& entry, size_t size) {
  return entry.Numbers(size, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

bool IsFlag(int value) { return value == 0 || value == 1; }

}  // namespace

// The order here is the order of `used`, so the two must keep the same length. Each item number
// occurs once, which lets UseOf stop at the first match; items 4 and 11 have no entry and are just
// parts of item 12.
const std::array<MazeRules::Use, 10> MazeRules::kUses = {{
    {.flag = "use_torch1", .item = 1, .area = 3, .becomes = 7},
    {.flag = "use_torch2", .item = 7, .area = 1, .clears = 1},
    {.flag = "use_cup1", .item = 3, .area = 2, .becomes = 8},
    {.flag = "use_cup2", .item = 8, .area = 3, .clears = 3},
    {.flag = "use_axe", .item = 2, .area = 4, .frees = 11},
    {.flag = "use_fan", .item = 5, .area = 8, .clears = 8},
    {.flag = "use_key", .item = 6, .area = 9, .frees = 9},
    {.flag = "use_bird", .item = 9, .area = 12, .frees = 10},
    {.flag = "use_lantern", .item = 10, .area = 5, .clears = 5},
    {.flag = "use_fishingpole", .item = 12, .area = 7, .clears = 7},
}};

const MazeRules::Use* MazeRules::UseOf(int item) {
  const auto found = std::ranges::find(kUses, item, &Use::item);
  return found == kUses.end() ? nullptr : &*found;
}

// Checks the shape of all entries first, then the values, and returns nothing at the first
// failure, so a caller never gets a half-filled maze.
std::optional<MazeRules> MazeRules::From(const Layout& layout) {
  const List* entries = layout.list();
  if (!entries || entries->size() != 7) return std::nullopt;
  const List& entry = *entries;
  const auto player = WholeNumbers(entry[0], 3);
  const auto flags = WholeNumbers(entry[1], kFlags);
  const auto taken = WholeNumbers(entry[2], kItems);
  const List* bar_list = entry[3].list();
  // The bar has no fixed length, so its own size is passed here and the limit of 7 is tested
  // below.
  const auto bar = bar_list ? WholeNumbers(entry[3], bar_list->size()) : std::nullopt;
  const auto gates = WholeNumbers(entry[4], 3);
  const Layout::Named* uses = entry[5].named();
  const List* pieces = entry[6].list();
  if (!player || !flags || !taken || !bar || bar->size() > 7 || !gates || !uses || !pieces ||
      pieces->size() != 3) {
    return std::nullopt;
  }
  const auto stone1 = WholeNumbers((*pieces)[0], 2);
  const auto stone2 = WholeNumbers((*pieces)[1], 2);
  const auto plane = WholeNumbers((*pieces)[2], 3);
  // With the count equal and each name of kUses found in the loop below, the saved uses can hold
  // no unknown name.
  if (!stone1 || !stone2 || !plane || uses->size() != kUses.size()) return std::nullopt;

  MazeRules rules;
  for (size_t i = 0; i < kUses.size(); ++i) {
    const auto found = uses->find(kUses[i].flag);
    const std::optional<int> value = found == uses->end() ? std::nullopt : found->second.number();
    if (!value || !IsFlag(*value)) return std::nullopt;
    // Stored by table index, whatever order the saved names come in.
    rules.used[i] = *value;
  }
  if (!std::ranges::all_of(*flags, IsFlag) || !std::ranges::all_of(*taken, IsFlag) ||
      !IsFlag((*gates)[0]) || !IsFlag((*gates)[1])) {
    return std::nullopt;
  }
  const auto is_direction = [](int d) { return d >= 1 && d <= 4; };
  rules.player = {(*player)[0], (*player)[1]};
  rules.facing = (*player)[2];
  std::ranges::copy(*flags, rules.flags.begin());
  std::ranges::copy(*taken, rules.taken.begin());
  rules.bar = *bar;
  rules.gate1 = (*gates)[0];
  rules.gate2 = (*gates)[1];
  rules.raft = (*gates)[2];
  rules.stones = {{{(*stone1)[0], (*stone1)[1]}, {(*stone2)[0], (*stone2)[1]}}};
  rules.paraplane = {(*plane)[0], (*plane)[1]};
  rules.paraplane_facing = (*plane)[2];

  // Sorting a copy puts equal items side by side, {3, 1, 3} becoming {1, 3, 3}, while rules.bar
  // keeps its slot order. A duplicate would make SlotOf find just the first one.
  std::vector<int> sorted = rules.bar;
  std::ranges::sort(sorted);
  const bool bar_ok = std::ranges::adjacent_find(sorted) == sorted.end() &&
                      std::ranges::all_of(sorted, [](int n) { return n >= 1 && n <= kItems; });
  // Two stones may not share a cell, since StoneAt would report the first and hide the second. The
  // paraplane's limits match its area of 4 columns by 2 rows.
  const bool cells_ok = IsInside(rules.player) && CodeAt(rules.player) != kCloud &&
                        std::ranges::all_of(rules.stones, IsInside) &&
                        rules.stones[0] != rules.stones[1] && rules.paraplane.x >= 1 &&
                        rules.paraplane.x <= 4 && rules.paraplane.y >= 1 && rules.paraplane.y <= 2;
  if (!bar_ok || !cells_ok || !is_direction(rules.facing) ||
      !is_direction(rules.paraplane_facing) || (rules.raft != 1 && rules.raft != 2)) {
    return std::nullopt;
  }
  return rules;
}

MazeRules MazeRules::Solved() {
  MazeRules rules;
  rules.player = kGoal;
  // Flags 1, 3, 5, 7 and 8 are those that kUses clears, and 13 is the goal, open because both
  // stones lie on the plates. Lever 1's flag is 0, which goes with raft side 2 as in PullLever.
  rules.flags = {1, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0};
  rules.taken.fill(1);
  rules.gate1 = 1;
  rules.gate2 = 1;
  rules.raft = 2;
  rules.used.fill(1);
  rules.stones = kPlates;
  rules.paraplane = {1, 2};
  rules.paraplane_facing = 1;
  return rules;
}

// Must write the entries in the order and sizes that From expects.
Layout MazeRules::ToLayout() const {
  Layout::Named uses;
  // Uses are saved by name, so reordering kUses does not change the meaning of a saved layout.
  for (size_t i = 0; i < kUses.size(); ++i) uses[std::string(kUses[i].flag)] = used[i];
  return List{
      Numbers(std::array{player.x, player.y, facing}),
      Numbers(flags),
      Numbers(taken),
      Numbers(bar),
      Numbers(std::array{gate1, gate2, raft}),
      std::move(uses),
      List{Numbers(std::array{stones[0].x, stones[0].y}),
           Numbers(std::array{stones[1].x, stones[1].y}),
           Numbers(std::array{paraplane.x, paraplane.y, paraplane_facing})},
  };
}

bool MazeRules::IsUntouched() const {
  return player == kStart && std::ranges::none_of(taken, [](int t) { return t > 0; });
}

// Cells count from 1 and the table from 0, row first: {9, 16} reads kField[15][8], a path. Outside
// the field the answer is cloud, so callers may ask about a neighbour of an edge cell.
int MazeRules::CodeAt(Cell cell) {
  return IsInside(cell) ? kField[cell.y - 1][cell.x - 1] : kCloud;
}

Cell MazeRules::Next(Cell cell, int direction) {
  switch (direction) {
    case 1: return {cell.x, cell.y - 1};
    case 2: return {cell.x - 1, cell.y};
    case 3: return {cell.x + 1, cell.y};
    default: return {cell.x, cell.y + 1};
  }
}

// Item and lever cells can be walked on like path. An obstacle opens with the flag of its own
// number, so the goal, code 13, opens when Move sets flag 13. Cloud falls through to false.
bool MazeRules::IsPassable(Cell cell) const {
  const int code = CodeAt(cell);
  if (code == kPath || code > 100) return true;
  if (code == -1) return gate1 == 1;
  if (code == -2) return gate2 == 1;
  return code >= 1 && code <= kObstacles && Flag(code) == 1;
}

// Water is ruled out here by itself, whatever its flag says. Another stone in the cell is not
// considered; Move deals with that by pushing both.
bool MazeRules::CanTakeStone(Cell cell) const {
  const int code = CodeAt(cell);
  return IsInside(cell) && code != kCloud && code != kWater && IsPassable(cell);
}

const std::vector<Cell>& MazeRules::UseCells(int obstacle) { return kUseCells[obstacle - 1]; }

bool MazeRules::StandsToUse(int obstacle) const {
  return std::ranges::count(UseCells(obstacle), player) > 0;
}

int MazeRules::SlotOf(int item) const {
  const auto found = std::ranges::find(bar, item);
  return found == bar.end() ? 0 : static_cast<int>(found - bar.begin()) + 1;
}

bool MazeRules::IsUsed(std::string_view use) const {
  const auto found = std::ranges::find(kUses, use, &Use::flag);
  return found != kUses.end() && used[found - kUses.begin()] == 1;
}

int MazeRules::StoneAt(Cell cell) const {
  if (stones[0] == cell) return 1;
  if (stones[1] == cell) return 2;
  return 0;
}

// A plate counts as pressed under the player as well as under a stone.
MazeRules::Plates MazeRules::PlatesNow() const {
  Plates plates{};
  for (int i = 0; i < 2; ++i) {
    plates[i] = player == kPlates[i] || StoneAt(kPlates[i]) != 0;
  }
  return plates;
}

bool MazeRules::StonesBlocked() const {
  return std::ranges::any_of(stones, [](Cell s) { return s.x == 9 || s.x == 15 || s.y == 8; });
}

// Tries one step and either completes it or leaves everything but the facing as it was. The stones
// are moved only after the target cell itself has passed its test, so a refusal needs no undoing.
MazeRules::Step MazeRules::Move(int direction) {
  Step step;
  facing = direction;
  step.from = player;
  step.plates_before = PlatesNow();
  const Cell target = Next(player, direction);
  step.to = target;
  if (!IsInside(target) || CodeAt(target) == kCloud) return step;

  if (const int first = StoneAt(target)) {
    const Cell beyond = Next(target, direction);
    step.pushes.push_back({first, target, beyond});
    if (const int second = StoneAt(beyond)) {
      // The far stone goes in front, so it leaves its cell before the near one enters it. With two
      // stones in the maze the row cannot be longer.
      step.pushes.insert(step.pushes.begin(), {second, beyond, Next(beyond, direction)});
    }
    for (const Push& push : step.pushes) {
      // One blocked stone stops the whole row. The fresh Step drops the collected pushes, so the
      // caller has none to draw.
      if (!CanTakeStone(push.to)) return Step{.from = player, .to = target};
    }
  }

  if (CodeAt(target) == kWater) {
    // Water is entered just from the path cells under its two ends, going up. The left bank also
    // needs lever 1's flag; the right bank does not.
    const bool from_left = player == Cell{6, 4} && direction == 1 && Flag(kLever1Flag) == 1;
    const bool from_right = player == Cell{9, 4} && direction == 1;
    if (!from_left && !from_right) return Step{.from = player, .to = target};
    step.outcome = Outcome::kRaft;
    step.to = from_left ? Cell{9, 4} : Cell{6, 4};
    player = step.to;
    facing = 4;
    raft = from_left ? 2 : 1;
    // plates_after stays at zero on this path, so it must not be compared with plates_before for a
    // raft ride.
    return step;
  }
  if (!IsPassable(target)) return Step{.from = player, .to = target};

  step.outcome = Outcome::kWalk;
  player = target;
  for (const Push& push : step.pushes) stones[push.stone - 1] = push.to;

  if (Flag(kParaplaneFlag) == 1) {
    const bool was_in = CodeAt(step.from) == 7;
    const bool is_in = CodeAt(target) == 7;
    step.paraplane_from = paraplane;
    if (!was_in && is_in) step.paraplane = Paraplane::kClimbIn;
    if (was_in && is_in) {
      step.paraplane = Paraplane::kFly;
      // The area covers columns 13 to 16 and rows 10 to 11, so cell {13, 10} gives place {1, 1}
      // and {16, 11} gives {4, 2}.
      paraplane = {target.x - 12, target.y - 9};
    }
    if (was_in && !is_in) step.paraplane = Paraplane::kClimbOut;
    if (step.paraplane != Paraplane::kNone) paraplane_facing = direction;
  }

  step.plates_after = PlatesNow();
  step.goal_before = Flag(kGoalFlag);
  // Worked out again after each completed walk, once player and stones are in place, so the goal
  // shuts when a plate is left.
  Flag(kGoalFlag) = step.plates_after[0] && step.plates_after[1];
  step.goal_after = Flag(kGoalFlag);

  const int code = CodeAt(target);
  // The upper bound keeps levers, 201 to 203, out of the index; code 104 gives item 4 and
  // taken[3].
  if (code > 100 && code < 200 && taken[code - 101] == 0) {
    step.picked = code - 100;
    taken[step.picked - 1] = 1;
    if (step.picked == 4 && IsUsed("use_axe")) {
      // Item 11 has no use of its own and leaves the bar only by joining item 4, so after the axe
      // it is still there to be replaced.
      step.pole_slot = SlotOf(11);
      bar[step.pole_slot - 1] = 12;
    } else {
      bar.push_back(step.picked);
    }
  }
  return step;
}

MazeRules::StonesReset MazeRules::ResetStones() {
  StonesReset reset;
  reset.plates_before = PlatesNow();
  stones = kStoneStarts;
  // A stone would otherwise land on the player, who is moved to a neighbouring path cell and
  // turned that way: left from {10, 6}, up from {14, 7}.
  if (player == kStoneStarts[0]) {
    reset.stepped_from = player;
    player = {9, 6};
    facing = 2;
  } else if (player == kStoneStarts[1]) {
    reset.stepped_from = player;
    player = {14, 6};
    facing = 1;
  }
  reset.plates_after = PlatesNow();
  return reset;
}

void MazeRules::PullLever(int lever) {
  if (lever == 1) {
    Flag(kLever1Flag) = 1 - Flag(kLever1Flag);
    // The raft comes to the side that the lever now names, wherever it was before.
    raft = Flag(kLever1Flag) == 1 ? 1 : 2;
  } else if (lever == 2) {
    gate2 = 1 - gate2;
  } else {
    gate1 = 1 - gate1;
  }
}

int MazeRules::Apply(const Use& use) {
  const int slot = SlotOf(use.item);
  if (slot == 0 || !StandsToUse(use.area)) return 0;
  // The index comes from the address, so `use` must be an element of kUses itself, not a copy.
  used[&use - kUses.data()] = 1;
  if (use.clears) Flag(use.clears) = 1;
  if (use.becomes) {
    bar[slot - 1] = use.becomes;
    return slot;
  }
  // Slots after this one move down, so item 4 is looked up only afterwards. With the axe, {2, 4,
  // 3} becomes {4, 3} and then {12, 3}; without item 4, {2, 3} becomes {3} and then {3, 11}.
  bar.erase(bar.begin() + slot - 1);
  if (use.frees) {
    // Items 9 and 11 are marked as taken when they are freed; for 10 the mark stays as it was.
    taken[use.frees - 1] = use.frees == 9 || use.frees == 11 ? 1 : taken[use.frees - 1];
    const int part4 = SlotOf(4);
    if (use.frees == 11 && part4 != 0) {
      bar[part4 - 1] = 12;
    } else {
      bar.push_back(use.frees);
    }
  }
  // Column 1 is beside {12, 11}, the cell from which the paraplane is worked.
  if (use.clears == kParaplaneFlag) paraplane.x = 1;
  return slot;
}

}  // namespace wh::level2
