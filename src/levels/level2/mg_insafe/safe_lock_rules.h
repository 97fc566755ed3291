#pragma once

#include <array>
#include <optional>

#include "engine/base/geometry.h"
#include "game/core/saved_state.h"

namespace wh::level2 {

// The lock behind the safe's door: a pointer walks a tree of 25 nodes, and three of its leaves each
// open a lock. Nodes and locks count from 1; directions are 0 up, 1 right, 2 down, 3 left.
class SafeLockRules {
 public:
  static constexpr int kNodes = 25;
  static constexpr int kLocks = 3;
  static constexpr int kStartNode = 15;

  enum class Step { kBlocked, kMoved, kOpenedLock };

  static std::optional<SafeLockRules> From(const Layout& layout);
  // Every lock open, where the pointer stands.
  static SafeLockRules Solved();
  Layout ToLayout() const;

  // The node's neighbour in that direction, or 0.
  static int Neighbour(int node, int direction);
  // The lock that the node opens, or 0.
  static int LockAt(int node);
  // Where the pointer stands on the node, in the mechanism's own space.
  static Vec2 NodePos(int node);

  bool is_open(int lock) const { return locks_.at(lock - 1); }
  int direction() const { return direction_; }
  int position() const { return position_; }
  bool IsSolved() const { return is_open(1) && is_open(2) && is_open(3); }

  // A quarter turn of the pointer.
  void Turn(bool left);
  // Along the edge that the pointer points at.
  Step Move();
  void OpenAll() { locks_ = {true, true, true}; }

 private:
  std::array<bool, kLocks> locks_{};
  int direction_ = 0;
  int position_ = kStartNode;
};

}  // namespace wh::level2
