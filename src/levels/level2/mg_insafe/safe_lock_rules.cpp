/*
 * Holds the map of the lock's nodes and the moves over it, with no drawing. From and ToLayout read
 * and write the same three entries in the same order, locks, direction and position, and Move
 * follows the edge that Turn has chosen.
 */
#include "levels/level2/mg_insafe/safe_lock_rules.h"

#include "story/puzzle.h"

namespace wh::level2 {
namespace {

struct Node {
  int lock;
  // Indexed by direction; holds node numbers, with 0 for no edge.
  std::array<int, 4> next;  // up, right, down, left
  Vec2 pos;
};

// A tree: each edge stands in both of its nodes' rows.
constexpr std::array<Node, SafeLockRules::kNodes> kGraph{{
    {0, {0, 2, 4, 0}, {427, 107}},    {0, {0, 0, 5, 1}, {648, 108}},
    {0, {0, 4, 8, 0}, {225, 194}},    {0, {1, 0, 0, 3}, {429, 192}},
    {0, {2, 6, 0, 0}, {648, 192}},    {0, {0, 0, 10, 5}, {806, 194}},
    {1, {0, 8, 0, 0}, {120, 256}},    {0, {3, 0, 0, 7}, {225, 260}},
    {0, {0, 10, 14, 0}, {725, 348}},  {0, {6, 0, 0, 9}, {807, 350}},
    {2, {0, 12, 0, 0}, {115, 389}},   {0, {0, 0, 18, 11}, {302, 390}},
    {0, {0, 0, 20, 0}, {641, 448}},   {0, {9, 15, 0, 0}, {727, 448}},
    {0, {0, 0, 22, 14}, {805, 447}},  {3, {0, 17, 0, 0}, {115, 519}},
    {0, {0, 0, 23, 16}, {230, 521}},  {0, {12, 19, 0, 0}, {300, 521}},
    {0, {0, 20, 24, 18}, {506, 524}}, {0, {13, 0, 0, 19}, {642, 523}},
    {0, {0, 22, 25, 0}, {728, 530}},  {0, {15, 0, 0, 21}, {806, 529}},
    {0, {17, 24, 0, 0}, {230, 621}},  {0, {19, 25, 0, 23}, {507, 623}},
    {0, {21, 0, 0, 24}, {729, 623}},
}};

// Nodes count from 1 and rows from 0, so node 0 throws from at() and never reads a row.
const Node& At(int node) { return kGraph.at(node - 1); }

}  // namespace

std::optional<SafeLockRules> SafeLockRules::From(const Layout& layout) {
  const Layout* lock_list = layout.Entry(0, 3);
  const Layout* direction_entry = layout.Entry(1, 3);
  const Layout* position_entry = layout.Entry(2, 3);
  if (!lock_list || !direction_entry || !position_entry) return std::nullopt;
  const auto locks = lock_list->Numbers(kLocks, 0, 1);
  const auto direction = direction_entry->number();
  const auto position = position_entry->number();
  if (!locks || !direction || *direction < 0 || *direction > 3 || !position || *position < 1 ||
      *position > kNodes) {
    return std::nullopt;
  }
  // Filled only after every check, so a direction of 0 to 3 and a node of 1 to 25 hold from here
  // on.
  SafeLockRules rules;
  for (int lock = 0; lock < kLocks; ++lock) rules.locks_[lock] = (*locks)[lock] != 0;
  rules.direction_ = *direction;
  rules.position_ = *position;
  return rules;
}

SafeLockRules SafeLockRules::Solved() {
  // A fresh lock, so the pointer stands on kStartNode and points up.
  SafeLockRules rules;
  rules.OpenAll();
  return rules;
}

Layout SafeLockRules::ToLayout() const {
  return {std::vector<int>{locks_[0], locks_[1], locks_[2]}, direction_, position_};
}

int SafeLockRules::Neighbour(int node, int direction) { return At(node).next.at(direction); }

int SafeLockRules::LockAt(int node) { return At(node).lock; }

Vec2 SafeLockRules::NodePos(int node) { return At(node).pos; }

// Left adds 3 in place of taking 1 off, which keeps the remainder from going negative: 0 becomes
// 3.
void SafeLockRules::Turn(bool left) { direction_ = (direction_ + (left ? 3 : 1)) % 4; }

// A blocked move changes nothing. From node 17 pointing left the pointer reaches node 16 and sets
// locks_[2], lock 3; coming back there later is only kMoved.
SafeLockRules::Step SafeLockRules::Move() {
  const int next = Neighbour(position_, direction_);
  if (next == 0) return Step::kBlocked;
  position_ = next;
  const int lock = LockAt(next);
  if (lock == 0 || is_open(lock)) return Step::kMoved;
  locks_[lock - 1] = true;
  return Step::kOpenedLock;
}

}  // namespace wh::level2
