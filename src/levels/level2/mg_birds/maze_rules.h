#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "game/core/saved_state.h"

namespace wh::level2 {

// The dream maze: a figure walked cell by cell over a fixed field, stones pushed onto two plates,
// items carried in a bar of its own and used on the obstacles. Cells, directions, items, obstacles
// and levers count from 1; directions are 1 up, 2 left, 3 right, 4 down.
class MazeRules {
 public:
  static constexpr int kWidth = 22;
  static constexpr int kHeight = 16;
  static constexpr int kObstacles = 13;
  static constexpr int kItems = 12;
  static constexpr int kLevers = 3;
  static constexpr int kFlags = 14;  // the obstacles', then lever 1's
  static constexpr int kLever1Flag = 14;
  static constexpr int kGoalFlag = 13;
  static constexpr int kParaplaneFlag = 7;

  struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
  };
  using Plates = std::array<int, 2>;

  enum class Paraplane { kNone, kClimbIn, kFly, kClimbOut };
  enum class Outcome { kRefused, kWalk, kRaft };
  struct Push {
    int stone;  // 1 or 2
    Cell from;
    Cell to;
  };
  // What a direction button did, for the drawing of it.
  struct Step {
    Outcome outcome = Outcome::kRefused;
    Cell from;
    Cell to;
    std::vector<Push> pushes;
    Plates plates_before{};
    Plates plates_after{};
    int goal_before = 0;
    int goal_after = 0;
    Paraplane paraplane = Paraplane::kNone;
    Cell paraplane_from;  // its area cell, column and row
    int picked = 0;       // the item taken
    int pole_slot = 0;    // when the pick-up made the fishing pole, the slot it took
  };
  struct StonesReset {
    Plates plates_before{};
    Plates plates_after{};
    std::optional<Cell> stepped_from;  // the player's cell, when the player had to step aside
  };

  // One way to use an item on an obstacle.
  struct Use {
    std::string_view flag;  // its use flag, also its name in the saved layout
    int item;
    int area;         // the obstacle whose area takes the drop
    int clears = 0;   // the obstacle flag it sets
    int becomes = 0;  // an item that takes the used one's slot
    int frees = 0;    // an item that joins the bar once the used one has left
  };
  static const std::array<Use, 10> kUses;
  static const Use* UseOf(int item);

  // The start layout.
  MazeRules() = default;
  // The saved layout: {player {x, y, facing}, 14 flags, 12 taken flags, the bar, {gate 1, gate 2,
  // raft side}, the use flags by name, {stone 1 {x, y}, stone 2 {x, y}, paraplane {column, row,
  // facing}}}.
  static std::optional<MazeRules> From(const Layout& layout);
  static MazeRules Solved();
  Layout ToLayout() const;
  bool IsSolved() const { return player == kGoal; }
  bool IsUntouched() const;

  static int CodeAt(Cell cell);
  static bool IsInside(Cell cell) {
    return cell.x >= 1 && cell.x <= kWidth && cell.y >= 1 && cell.y <= kHeight;
  }
  static Cell Next(Cell cell, int direction);
  bool IsPassable(Cell cell) const;
  bool CanTakeStone(Cell cell) const;
  // The cells from which obstacle n is worked.
  static const std::vector<Cell>& UseCells(int obstacle);
  bool StandsToUse(int obstacle) const;
  // 0 when the item is not in the bar.
  int SlotOf(int item) const;
  bool IsUsed(std::string_view use) const;
  Plates PlatesNow() const;
  bool StonesBlocked() const;

  // Each changes the layout and tells what happened.
  Step Move(int direction);
  StonesReset ResetStones();
  void PullLever(int lever);
  // The slot that the item left or that its product took; 0 when the use does not apply here.
  int Apply(const Use& use);

  static constexpr Cell kStart{9, 16};
  static constexpr Cell kGoal{13, 3};
  static constexpr std::array<Cell, 2> kPlates{{{12, 4}, {14, 4}}};
  static constexpr std::array<Cell, 2> kStoneStarts{{{10, 6}, {14, 7}}};
  static constexpr std::array<Cell, kLevers> kLeverCells{{{7, 8}, {9, 8}, {16, 7}}};
  static constexpr Cell kGate2Sides[2] = {{11, 6}, {11, 8}};

  Cell player = kStart;
  int facing = 1;
  std::array<int, kFlags> flags{};
  std::array<int, kItems> taken{};
  std::vector<int> bar;
  int gate1 = 0;
  int gate2 = 0;
  int raft = 2;                // 1 at column 6, 2 at column 9
  std::array<int, 10> used{};  // in the order of kUses
  std::array<Cell, 2> stones = kStoneStarts;
  Cell paraplane{4, 2};
  int paraplane_facing = 3;

 private:
  int& Flag(int n) { return flags[n - 1]; }
  int Flag(int n) const { return flags[n - 1]; }
  int StoneAt(Cell cell) const;
};

}  // namespace wh::level2
