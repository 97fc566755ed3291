#pragma once

#include <string>
#include <string_view>

#include "levels/level2/mg_birds/maze_rules.h"
#include "story/mini_game.h"
#include "story/tracks.h"

// The names that the dream maze's files share.
namespace wh::level2::maze {

using namespace steps;

using Cell = MazeRules::Cell;
using Paraplane = MazeRules::Paraplane;

constexpr char kBack[] = "obj_birds_back";
constexpr char kPlayer[] = "obj_birds_player";
constexpr char kBar[] = "obj_birds_inventory";
constexpr char kPool[] = "obj_birds_inventory_pull";
constexpr char kFly[] = "obj_birds_inventory_fly";
constexpr char kBarTimer[] = "tmr_birds_timer";
constexpr char kVeil[] = "spr_birds_black";
constexpr char kControls[] = "obj_birds_interface";
constexpr char kWinArea[] = "obj_birds_win";
constexpr char kParaplane[] = "obj_birds_obstacle_7";
constexpr char kRaft[] = "spr_birds_platform";
constexpr char kGate1[] = "spr_birds_gate_1";
constexpr char kGate2[] = "anm_birds_gate_2";
constexpr char kGate2Open[] = "spr_birds_gate_2_2";
constexpr char kGate2Touch[] = "obj_birds_gate_2_touch";
constexpr char kGoalClosed[] = "anm_birds_obstacle_13";
constexpr char kGoalOpen[] = "spr_birds_obstacle_13_2";
constexpr char kWeb[] = "anm_birds_obstacle_1";
constexpr char kOpenedBy[] = "opn_birds";

constexpr double kStepTime = 0.6;
constexpr double kHalfStep = 0.3;
constexpr double kArrival = 0.5;
constexpr double kPutBack = 0.15;
constexpr double kReorder = 0.3;
constexpr double kVeilTime = 0.5;
constexpr double kRaftTime = 1;
constexpr double kRestScale = 0.8;
constexpr double kHoverScale = 0.9;
constexpr double kFocusTime = 0.3;
constexpr double kWalkInFrom = 820;
constexpr double kFigureY = 320;
constexpr int kSlots = 7;
constexpr double kSlotX[kSlots] = {0, 80, 160, 240, 320, 400, 480};
constexpr double kRaftX[2] = {206, 506};
constexpr double kGate1Open = -655;
constexpr double kGate1Closed = -704;
constexpr double kIphoneXBarY = 642;

inline Vec2 BackPos(Cell cell) { return {800.0 - 100 * (cell.x - 1), 1500.0 - 100 * (cell.y - 1)}; }
inline Vec2 StonePos(Cell cell) { return {-388.0 + 100 * cell.x, -1280.0 + 100 * cell.y}; }
inline Vec2 ParaplanePos(Cell area) {
  return {923.0 + 100 * (area.x - 1), -285.0 + 100 * (area.y - 1)};
}

inline std::string Facing(int d) { return Name("anm_birds_player_{}", d); }
inline std::string ItemSprite(int n) { return Name("spr_birds_inv_item_{}", n); }
inline std::string FieldSprite(int n) { return Name("spr_birds_inventory{}", n); }
inline std::string Holder(int s) { return Name("obj_birds_inventory_con_{}", s); }
inline std::string SlotFrame(int s) { return Name("spr_birds_inventory_con_{}", s); }
inline std::string Stone(int i) { return Name("spr_birds_stone_{}", i); }
inline std::string PlateUp(int i) { return Name("spr_birds_plato_{}", i); }
inline std::string PlateDown(int i) { return Name("spr_birds_plato_{}_win", i); }
inline std::string Area(int n) { return Name("obj_birds_obstacle_use_{}", n); }
inline std::string Rider(int d) { return Name("spr_birds_obstacle_7_{}_man", d); }
inline std::string PlaneFacing(int d) { return Name("obj_birds_obstacle_7_{}", d); }
inline std::string LeverPic(int k, int pose) { return Name("spr_birds_lever_{}_{}", k, pose); }

inline Keys Hold(double from, double to) {
  return {{0, kLinear, from}, {kHalfStep, kLinear, from}, {kStepTime, kLinear, to}};
}

// The maze's puzzle. The figure's walk and the bar of items each have a file of their own beside
// this one.
class Maze : public Puzzle {
 public:
  explicit Maze(Place& place) : Puzzle(place, "birds") {}

  void Init() override;
  void Reset() override;
  void Skip() override;
  // As the game comes into sight and goes out of it.
  void Enter();
  void Exit();

 private:
  MazeRules rules() const { return MazeRules::From(record().state).value_or(MazeRules()); }
  void Store(const MazeRules& rules) const { record().state = rules.ToLayout(); }
  void StartConditions() const {
    record().skip = false;
    Store(MazeRules());
  }

  bool IsSolved() const override { return rules().IsSolved(); }
  void Draw() override;
  Steps Finale() override;
  void Proceed() override;
  void PrepareReplay() override { paraplane_active_ = false; }

  void ClickButton(int direction);
  void ClickLever(int lever);
  void Use(int item);
  // What a use does in the field, after the item has left the bar; the last step unlocks.
  Steps UseShown(std::string_view flag, int slot, const MazeRules& after);
  // The item that a use frees, or the pole that grows from the freed hook, into its slot.
  Step ArriveFreed(int freed);
  void Touch(const std::string& area, const char* sound, const std::string& animation);
  void StartDrag(int item);
  void FocusItem(int item, bool on);
  void FocusButton(int button, bool on);

  Steps StepEnd(const MazeRules::Step& step);
  Steps Raft(const MazeRules::Step& step);
  Steps ResetStones();
  Steps WalkIn();
  Step Walk() const;
  void ShowFacing(int direction) const;
  void CheckUseInput() const;
  void EmptyBar() const;
  void PutBack(int item, int slot) const;
  Steps Arrive(int item, int slot) const;
  void RemoveInvItem(int slot) const;
  Steps Veiled(Step change);
  void ShowInventory(bool on) const;

  bool paraplane_active_ = false;
  // The chest has made the fishing pole out of the hook in the bar: the hook keeps its slot until
  // the pole grows there.
  bool pole_awaited_ = false;
};

}  // namespace wh::level2::maze
