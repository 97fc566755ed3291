#include "levels/level2/mg_birds.h"

#include "engine/base/random.h"
#include "game/interface/interface.h"
#include "game/interface/widgets.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/items.h"
#include "game/mechanics/texts.h"
#include "game/port/port.h"
#include "levels/level2/mg_birds/maze_rules.h"

namespace wh::level2 {

using namespace steps;

namespace {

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

Vec2 BackPos(Cell cell) { return {800.0 - 100 * (cell.x - 1), 1500.0 - 100 * (cell.y - 1)}; }
Vec2 StonePos(Cell cell) { return {-388.0 + 100 * cell.x, -1280.0 + 100 * cell.y}; }
Vec2 ParaplanePos(Cell area) { return {923.0 + 100 * (area.x - 1), -285.0 + 100 * (area.y - 1)}; }

std::string Facing(int d) { return Name("anm_birds_player_{}", d); }
std::string ItemSprite(int n) { return Name("spr_birds_inv_item_{}", n); }
std::string FieldSprite(int n) { return Name("spr_birds_inventory{}", n); }
std::string Holder(int s) { return Name("obj_birds_inventory_con_{}", s); }
std::string SlotFrame(int s) { return Name("spr_birds_inventory_con_{}", s); }
std::string Stone(int i) { return Name("spr_birds_stone_{}", i); }
std::string PlateUp(int i) { return Name("spr_birds_plato_{}", i); }
std::string PlateDown(int i) { return Name("spr_birds_plato_{}_win", i); }
std::string Area(int n) { return Name("obj_birds_obstacle_use_{}", n); }
std::string Rider(int d) { return Name("spr_birds_obstacle_7_{}_man", d); }
std::string PlaneFacing(int d) { return Name("obj_birds_obstacle_7_{}", d); }
std::string LeverPic(int k, int pose) { return Name("spr_birds_lever_{}_{}", k, pose); }

Keys Hold(double from, double to) {
  return {{0, kLinear, from}, {kHalfStep, kLinear, from}, {kStepTime, kLinear, to}};
}
Keys Over(double seconds, auto from, auto to, Ease ease = kLinear) {
  return {{0, kLinear, from}, {seconds, ease, to}};
}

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

void Maze::Init() {
  Bind("ClickButton", [this](int direction) { ClickButton(direction); });
  Bind("FocusButton", [this](int button, int on) { FocusButton(button, on != 0); });
  Bind("ClickLever", [this](int lever) { ClickLever(lever); });
  Bind("StartDragInvItem", [this](int item) { StartDrag(item); });
  Bind("FocusInvItem", [this](int item, int on) { FocusItem(item, on != 0); });
  Bind("use_torch", [this](int stage) { Use(stage == 1 ? 1 : 7); });
  Bind("use_cup", [this](int stage) { Use(stage == 1 ? 3 : 8); });
  for (const auto& [handler, item] : {std::pair{"use_axe", 2},
                                      {"use_fan", 5},
                                      {"use_key", 6},
                                      {"use_bird", 9},
                                      {"use_lantern", 10},
                                      {"use_fishingpole", 12}}) {
    Bind(handler, [this, item] { Use(item); });
  }
  Bind("use_wrong", [this](int item) { PutBack(item, rules().SlotOf(item)); });
  Bind("web_touch", [this] { Touch(Area(1), "aud_xx_mg_birds_web", kWeb); });
  Bind("gate_2_touch", [this] { Touch(kGate2Touch, "aud_xx_mg_birds_gate", kGate2); });

  place_.Event(kOpenedBy);
  // The field stays as the win left it, also after a load.
  win().End([this] { Draw(); }, Delete(kBar), Enable(kWinArea), Disable(kControls));

  const Names rewards{"get_bulb", "get_weddingring1"};
  // The switch itself keeps the room from further clicks; a lock here would outlast it.
  const Step back_to_dreams = GotoRoom("rm_dreams");
  // The ring is taken by the area around it, which the scene binds.
  place_.Pickup("weddingring1")
      .CountsMapTask()
      .End(Delete("obj_birds_weddingring1_get"))
      .PhaseIn("rm_dreams", "dreams", If(Done("get_bulb"), {Delete("gmg_dreams_birds")}))
      .Script(If(!Done(win().name()), {Mark(win().name())}), TakeWhatIsLeft(rewards),
              back_to_dreams);
  place_.Pickup("bulb")
      .PhaseIn("rm_dreams", "dreams", If(Done("get_weddingring1"), {Delete("gmg_dreams_birds")}))
      .Then(If(Done("get_weddingring1"), {back_to_dreams}));
}

void Maze::Enter() {
  Obj("int_taskpanel").IfPresent().SetInput(false);
  // Clear of the strip that the phone's corners leave below.
  if (level_.port.IsIphoneX()) Obj(kBar).SetY(kIphoneXBarY);
  if (cmn_.IsReplay()) {
    StartConditions();
    EmptyBar();
    Draw();
    Obj(kBar).SetAlpha(1).SetInput(true);
    return;
  }
  if (IsWon()) return Draw();
  // A missing or malformed layout gives the start.
  if (!MazeRules::From(record().state)) StartConditions();
  ShowInventory(false);
  Obj(kBar).SetInput(false).SetAlpha(0).FadeTo(1, kVeilTime, kLinear,
                                               [this] { Obj(kBar).SetInput(true); });
}

void Maze::Exit() {
  if (IsWon() || cmn_.IsReplay()) return;
  ShowInventory(true);
  Obj(kBar).SetInput(false).FadeTo(0, kVeilTime);
}

void Maze::ShowInventory(bool on) const {
  level_.widgets.WidgetSetVisible(InterfaceWidget::kInventory, on, /*fade=*/true);
  level_.widgets.WidgetSetInput(InterfaceWidget::kInventory, on);
  Obj("int_inventory_impl").IfPresent().SetInput(on);
}

void Maze::Reset() {
  if (IsSettled() || rules().IsUntouched()) return;
  StartConditions();
  cmn_.Run(Veiled([this] {
    EmptyBar();
    Draw();
  }));
}

void Maze::Skip() {
  if (IsSettled()) return;
  record().skip = true;
  Store(MazeRules::Solved());
  cmn_.Run(Veiled([this] {
             EmptyBar();
             Draw();
           }),
           CheckWin());
}

Steps Maze::Veiled(Step change) {
  return InOrder(Lock(), Fade(kVeil, 0, 1, kVeilTime), change, Fade(kVeil, 1, 0, kVeilTime),
                 Unlock());
}

void Maze::EmptyBar() const {
  for (int s = 1; s <= kSlots; ++s) Obj(SlotFrame(s)).SetAlpha(0);
  for (int n = 1; n <= MazeRules::kItems; ++n) {
    Obj(ItemSprite(n)).StopAnimations().AttachTo(kPool).SetPos({}).SetAlpha(1).SetScale(kRestScale);
  }
}

void Maze::Draw() {
  const MazeRules now = rules();
  pole_awaited_ = false;
  if (now.IsSolved() && !IsWon()) cmn_.Run(Lock());
  paraplane_active_ = MazeRules::CodeAt(now.player) == 7;
  Obj(kPlayer).SetAlpha(!paraplane_active_);
  for (int d = 1; d <= 4; ++d) {
    Obj(Rider(d)).SetAlpha(paraplane_active_);
    Obj(PlaneFacing(d)).SetAlpha(d == now.paraplane_facing);
  }
  Obj(kBack).StopAnimations().SetPos(BackPos(now.player));
  Obj(kParaplane).StopAnimations().SetPos(ParaplanePos(now.paraplane));
  ShowFacing(now.facing);

  for (int n = 1; n <= MazeRules::kItems; ++n) {
    const double shown = now.taken[n - 1] ? 0 : 1;
    Obj(FieldSprite(n)).IfPresent().StopAnimations().SetAlpha(shown);
    Obj(FieldSprite(n) + "_sh").IfPresent().StopAnimations().SetAlpha(shown);
  }
  for (int s = 1; s <= static_cast<int>(now.bar.size()); ++s) {
    Obj(ItemSprite(now.bar[s - 1])).AttachTo(Holder(s)).SetPos({}).SetScale(kRestScale);
    Obj(SlotFrame(s)).SetAlpha(1);
  }

  const bool lever1 = now.flags[MazeRules::kLever1Flag - 1] == 1;
  Obj(LeverPic(1, 1)).SetAlpha(!lever1);
  Obj(LeverPic(1, 2)).SetAlpha(lever1);
  Obj(kRaft).StopAnimations().SetX(kRaftX[now.raft - 1]);
  Obj(kGate2).SetAlpha(!now.gate2);
  Obj(kGate2Open).SetAlpha(now.gate2);
  Obj(LeverPic(2, 1)).SetAlpha(!now.gate2);
  Obj(LeverPic(2, 2)).SetAlpha(now.gate2);
  const bool goal = now.flags[MazeRules::kGoalFlag - 1] == 1;
  Obj(kGoalClosed).StopAnimations().SetAlpha(!goal);
  Obj(kGoalOpen).StopAnimations().SetAlpha(goal);
  Obj(kGate1).StopAnimations().SetY(now.gate1 ? kGate1Open : kGate1Closed);
  Obj(LeverPic(3, 1)).SetAlpha(!now.gate1);
  Obj(LeverPic(3, 2)).SetAlpha(now.gate1);

  const bool walked_in = cmn_.IsEventDone(kOpenedBy);
  if (!walked_in) cmn_.Run(Lock());
  Obj(kPlayer).StopAnimations().SetY(walked_in ? kFigureY : kWalkInFrom);
  CheckUseInput();

  const MazeRules::Plates plates = now.PlatesNow();
  for (int i = 1; i <= 2; ++i) {
    Obj(Stone(i)).StopAnimations().SetPos(StonePos(now.stones[i - 1])).SetAlpha(1);
    Obj(PlateUp(i)).StopAnimations().SetAlpha(!plates[i - 1]);
    Obj(PlateDown(i)).StopAnimations().SetAlpha(plates[i - 1]);
  }

  const auto set = [](const Object& object, bool shown, bool playing) {
    object.StopAnimations().SetAlpha(shown).SetPlaying(playing);
  };
  const Object web = Obj(kWeb);
  web.StopAnimations().SetClip("func_click_web").SetFrame(0).SetPlaying(false);
  web.SetAlpha(!now.IsUsed("use_torch2"));
  set(Obj("anm_birds_obstacle_3"), !now.IsUsed("use_cup2"), !now.IsUsed("use_cup2"));
  Obj("anm_birds_obstacle_4").SetPlaying(false).SetFrame(now.IsUsed("use_axe") ? 300 : 0);
  set(Obj("anm_birds_obstacle_8"), !now.IsUsed("use_fan"), !now.IsUsed("use_fan"));
  Obj("anm_birds_obstacle_9").SetPlaying(false).SetFrame(now.IsUsed("use_key") ? 300 : 0);
  set(Obj("anm_birds_obstacle_12"), !now.IsUsed("use_bird"), false);
  Obj("anm_birds_obstacle_12").SetFrame(0);
  Obj("spr_birds_obstacle_5").StopAnimations().SetAlpha(!now.IsUsed("use_lantern"));
  for (const char* use :
       {"anm_birds_use_inventory3", "anm_birds_use_inventory5", "anm_birds_use_inventory8"}) {
    Obj(use).SetPlaying(false).SetFrame(0).SetAlpha(0);
  }
}

void Maze::CheckUseInput() const {
  const MazeRules now = rules();
  const auto closed_for_good = [&](int n) {
    switch (n) {
      case 2: return now.IsUsed("use_cup1");
      case 4: return now.IsUsed("use_axe");
      case 7: return now.IsUsed("use_fishingpole");
      case 9: return now.IsUsed("use_key");
      case 12: return now.IsUsed("use_bird");
      case 13: return now.flags[12] == 1;
      default: return false;
    }
  };
  for (int n = 1; n <= MazeRules::kObstacles; ++n) {
    Obj(Area(n)).SetInput(now.StandsToUse(n) && now.flags[n - 1] == 0 && !closed_for_good(n));
  }
  for (int k = 1; k <= MazeRules::kLevers; ++k) {
    Obj(Name("obj_birds_lever_{}", k)).SetInput(now.player == MazeRules::kLeverCells[k - 1]);
  }
  const bool beside_gate2 =
      now.player == MazeRules::kGate2Sides[0] || now.player == MazeRules::kGate2Sides[1];
  Obj(kGate2Touch).SetInput(now.gate2 == 0 && beside_gate2);
}

void Maze::ShowFacing(int direction) const {
  for (int d = 1; d <= 4; ++d) Obj(Facing(d)).SetAlpha(d == direction);
}

Step Maze::Walk() const {
  return Sfx(Name("aud_mg_birds_move_{}", engine().random().Between(1, 3)));
}

Steps Maze::WalkIn() {
  cmn_.SetEventDone(kOpenedBy);
  Steps steps = {Lock()};
  for (double y = kWalkInFrom; y > kFigureY; y -= 100) {
    steps.push_back(Walk());
    steps.push_back(Start(Facing(1)));
    steps.push_back(MoveTo(kPlayer, {Obj(kPlayer).x(), y - 100}, kStepTime));
  }
  steps.push_back(Unlock());
  return steps;
}

void Maze::Proceed() {
  if (!cmn_.IsEventDone(kOpenedBy)) return cmn_.Run(WalkIn());
  if (rules().StonesBlocked()) return cmn_.Run(ResetStones());
  Puzzle::Proceed();
}

void Maze::ClickButton(int direction) {
  if (IsSettled()) return;
  MazeRules after = rules();
  const MazeRules::Step step = after.Move(direction);
  Store(after);
  ShowFacing(direction);
  if (step.outcome == MazeRules::Outcome::kRefused) return;
  if (step.outcome == MazeRules::Outcome::kRaft) return cmn_.Run(Raft(step));
  paraplane_active_ = step.paraplane == Paraplane::kClimbIn ||
                      (paraplane_active_ && step.paraplane != Paraplane::kClimbOut);

  cmn_.Run(Lock());
  const Object figure = Obj(kPlayer);
  switch (step.paraplane) {
    case Paraplane::kNone:
      cmn_.Run(Walk());
      Obj(Facing(direction)).Play();
      break;
    case Paraplane::kFly:
      cmn_.Run(Sfx("aud_mg_birds_in_plane_move"));
      Obj(kParaplane)
          .Animate(Prop::kPos, Over(kStepTime, ParaplanePos(step.paraplane_from),
                                    ParaplanePos(after.paraplane)));
      break;
    case Paraplane::kClimbIn:
    case Paraplane::kClimbOut: {
      const bool in = step.paraplane == Paraplane::kClimbIn;
      cmn_.Run(in ? Sfx("aud_mg_birds_in_plane") : Walk());
      Obj(Facing(direction)).Play();
      figure.Animate(Prop::kAlpha, Hold(in ? 1 : 0, in ? 0 : 1));
      for (int d = 1; d <= 4; ++d)
        Obj(Rider(d)).Animate(Prop::kAlpha, Hold(in ? 0 : 1, in ? 1 : 0));
      break;
    }
  }
  if (step.paraplane != Paraplane::kNone) {
    for (int d = 1; d <= 4; ++d) Obj(PlaneFacing(d)).SetAlpha(d == after.paraplane_facing);
  }
  Obj(kBack).Animate(Prop::kPos, Over(kStepTime, BackPos(step.from), BackPos(step.to)));
  if (step.picked) {
    Obj(FieldSprite(step.picked)).Animate(Prop::kAlpha, Hold(1, 0));
    Obj(FieldSprite(step.picked) + "_sh").Animate(Prop::kAlpha, Hold(1, 0));
  }
  if (!step.pushes.empty()) cmn_.Run(Sfx("aud_mg_birds_move_stone"));
  for (const auto& push : step.pushes) {
    Obj(Stone(push.stone))
        .Animate(Prop::kPos, Over(kStepTime, StonePos(push.from), StonePos(push.to)));
  }
  for (int i = 1; i <= 2; ++i) {
    const int before = step.plates_before[i - 1];
    const int now = step.plates_after[i - 1];
    if (before == now) continue;
    cmn_.Run(Sfx(now ? "aud_mg_birds_step_button_ground" : "aud_mg_birds_step_off_button_ground"));
    Obj(PlateUp(i)).Animate(Prop::kAlpha, Hold(before ? 0 : 1, now ? 0 : 1));
    Obj(PlateDown(i)).Animate(Prop::kAlpha, Hold(before, now));
  }
  cmn_.Run(Wait(kStepTime), StepEnd(step));
}

Steps Maze::StepEnd(const MazeRules::Step& step) {
  Steps steps = {[this] { CheckUseInput(); }};
  if (step.picked) {
    steps.push_back(Sfx("aud_mg_birds_take_inv"));
    if (step.pole_slot == 0) {
      const MazeRules now = rules();
      for (Step& arrival : Arrive(step.picked, static_cast<int>(now.bar.size()))) {
        steps.push_back(std::move(arrival));
      }
    } else {
      const int slot = step.pole_slot;
      steps.push_back([this, slot] {
        Obj(ItemSprite(12)).AttachTo(Holder(slot)).SetPos({}).SetScale(0);
        Obj(ItemSprite(11)).Animate(Prop::kAlpha, Over(0.2, 1, 0, kEaseOut), [this] {
          Obj(ItemSprite(11)).AttachTo(kPool).SetAlpha(1);
        });
      });
      steps.push_back(
          Animate(ItemSprite(12), Prop::kScale, Over(kArrival, 0, kRestScale, kEaseOut)));
    }
  } else if (step.goal_before != step.goal_after) {
    const bool opens = step.goal_after == 1;
    steps.push_back(Sfx(opens ? "aud_mg_birds_open_gates" : "aud_mg_birds_close_gates"));
    if (!opens) steps.push_back(Start(kGoalClosed));
    steps.push_back(Meanwhile(Fade(kGoalOpen, opens ? 0 : 1, opens ? 1 : 0, kHalfStep)));
    steps.push_back(Fade(kGoalClosed, opens ? 1 : 0, opens ? 0 : 1, kHalfStep));
  }
  steps.push_back(CheckWin());
  return steps;
}

Steps Maze::Raft(const MazeRules::Step& step) {
  const bool from_left = step.from.x == 6;
  const Vec2 bank = BackPos(step.from);
  const Vec2 on_water = {bank.x, bank.y + 100};
  const Vec2 across = {BackPos(step.to).x, on_water.y};
  return InOrder(Lock(), Walk(), Start(Facing(1)), MoveTo(kBack, on_water, kStepTime),
                 Sfx("aud_mg_birds_move_water"), Hide(Facing(1)), Show(Facing(4)),
                 Meanwhile(MoveTo(kRaft, {kRaftX[from_left ? 1 : 0], Obj(kRaft).y()}, kRaftTime)),
                 MoveTo(kBack, across, kRaftTime), Walk(), Start(Facing(4)),
                 MoveTo(kBack, BackPos(step.to), kStepTime), Unlock());
}

Steps Maze::ResetStones() {
  MazeRules after = rules();
  const MazeRules::StonesReset reset = after.ResetStones();
  Store(after);
  Steps steps = {Lock()};
  for (int i = 1; i <= 2; ++i) {
    steps.push_back(Meanwhile(Fade(Stone(i), 1, 0, kHalfStep)));
    if (reset.plates_before[i - 1] && !reset.plates_after[i - 1]) {
      steps.push_back(Meanwhile(Fade(PlateUp(i), 0, 1, kHalfStep)));
      steps.push_back(Meanwhile(Fade(PlateDown(i), 1, 0, kHalfStep)));
    }
  }
  steps.push_back(Wait(kHalfStep));
  const int facing = after.facing;
  steps.push_back([this, facing] { ShowFacing(facing); });
  if (reset.stepped_from) {
    steps.push_back(Walk());
    steps.push_back(Start(Facing(facing)));
    steps.push_back(MoveTo(kBack, BackPos(after.player), kStepTime));
  }
  for (int i = 1; i <= 2; ++i) {
    steps.push_back(Put(Stone(i), StonePos(MazeRules::kStoneStarts[i - 1])));
    steps.push_back(Meanwhile(Fade(Stone(i), 0, 1, kHalfStep)));
  }
  steps.push_back(Wait(kHalfStep));
  steps.push_back([this] { CheckUseInput(); });
  steps.push_back(Unlock());
  return steps;
}

void Maze::ClickLever(int lever) {
  if (IsSettled()) return;
  MazeRules after = rules();
  after.PullLever(lever);
  Store(after);
  const auto swap = [&](bool to_pulled) {
    return Steps{Meanwhile(Fade(LeverPic(lever, 1), to_pulled ? 1 : 0, to_pulled ? 0 : 1, 0.2)),
                 Meanwhile(Fade(LeverPic(lever, 2), to_pulled ? 0 : 1, to_pulled ? 1 : 0, 0.2))};
  };
  Steps steps = {Lock(), Sfx("aud_mg_birds_turn_lever")};
  if (lever == 1) {
    const bool pulled = after.flags[MazeRules::kLever1Flag - 1] == 1;
    steps.push_back(swap(pulled));
    steps.push_back(Wait(0.2));
    steps.push_back(MoveTo(kRaft, {kRaftX[after.raft - 1], Obj(kRaft).y()}, kRaftTime));
  } else if (lever == 2) {
    const bool open = after.gate2 == 1;
    steps.push_back(swap(open));
    steps.push_back(Meanwhile(Fade(kGate2Open, open ? 0 : 1, open ? 1 : 0, kHalfStep)));
    steps.push_back(Fade(kGate2, open ? 1 : 0, open ? 0 : 1, kHalfStep));
  } else {
    const bool open = after.gate1 == 1;
    steps.push_back(Sfx(open ? "aud_mg_birds_off_pikes" : "aud_mg_birds_on_pikes"));
    steps.push_back(swap(open));
    steps.push_back(MoveTo(kGate1, {Obj(kGate1).x(), open ? kGate1Open : kGate1Closed}, kHalfStep));
  }
  steps.push_back([this] { CheckUseInput(); });
  steps.push_back(Unlock());
  cmn_.Run(steps);
}

void Maze::Touch(const std::string& area, const char* sound, const std::string& animation) {
  cmn_.Run(Lock(), Sfx(sound), Remark(area), Play(animation), Unlock());
}

void Maze::StartDrag(int item) {
  cmn_.Run(Sfx("aud_mg_birds_click_inv"));
  const int slot = rules().SlotOf(item);
  const Object sprite = Obj(ItemSprite(item)).AttachTo(kFly);
  if (slot == 0) return;
  sprite.SetPos(Obj(Holder(slot)).pos());
  Obj(SlotFrame(slot)).FadeTo(0, kPutBack);
}

void Maze::PutBack(int item, int slot) const {
  level_.texts.WrongApply();
  if (slot == 0) return;
  Obj(ItemSprite(item)).AttachTo(Holder(slot)).SetPos({});
  Obj(SlotFrame(slot)).Animate(Prop::kAlpha, Over(kPutBack, 0, 1));
}

Steps Maze::Arrive(int item, int slot) const {
  return InOrder(
      [this, item, slot] {
        Obj(ItemSprite(item))
            .StopAnimations()
            .SetAlpha(1)
            .SetScale(0)
            .AttachTo(Holder(slot))
            .SetPos({});
        Obj(SlotFrame(slot)).Animate(Prop::kAlpha, Over(kArrival, 0, 1, kEaseOut));
      },
      Animate(ItemSprite(item), Prop::kScale, Over(kArrival, 0, kRestScale, kEaseOut)));
}

void Maze::RemoveInvItem(int slot) const {
  const MazeRules now = rules();  // already without the item
  const int length = static_cast<int>(now.bar.size()) + 1;
  Obj(kBar).SetInput(false);
  for (int s = slot + 1; s <= length; ++s) {
    Obj(Holder(s)).MoveTo({kSlotX[s - 2], Obj(Holder(s)).y()}, kReorder);
  }
  Obj(kBarTimer).StartTimer(kReorder, [this, length] {
    for (int s = 1; s <= kSlots; ++s) {
      Obj(Holder(s)).StopAnimations().SetX(kSlotX[s - 1]);
    }
    const MazeRules later = rules();
    for (int s = 1; s < length && s <= static_cast<int>(later.bar.size()); ++s) {
      const int shown = later.bar[s - 1] == 12 && pole_awaited_ ? 4 : later.bar[s - 1];
      Obj(ItemSprite(shown)).AttachTo(Holder(s)).SetPos({});
      Obj(SlotFrame(s)).SetAlpha(1);
    }
    Obj(SlotFrame(length)).SetAlpha(0);
    Obj(kBar).SetInput(true);
  });
}

void Maze::Use(int item) {
  const MazeRules::Use* use = MazeRules::UseOf(item);
  MazeRules after = rules();
  const int slot = after.SlotOf(item);
  if (!use || !after.StandsToUse(use->area) ||
      !level_.items.ApplyObj(ItemSprite(item), Area(use->area))) {
    return PutBack(item, slot);
  }
  after.Apply(*use);
  Store(after);
  pole_awaited_ = use->frees == 11 && after.SlotOf(12) != 0;
  cmn_.Run(Lock());
  Obj(ItemSprite(item)).AttachTo(kPool).SetPos({}).SetScale(kRestScale);
  if (use->flag != "use_torch1") Obj(Area(use->area)).SetInput(false);
  if (!use->becomes) RemoveInvItem(slot);
  cmn_.Run(UseShown(use->flag, slot, after));
}

Step Maze::ArriveFreed(int freed) {
  return [this, freed](Cmn&, Callback next) {
    const MazeRules now = rules();
    const int at = now.SlotOf(freed == 11 && now.SlotOf(12) ? 12 : freed);
    const int shown = now.bar[at - 1];
    if (shown != 12) return cmn_.Run(Arrive(shown, at), std::move(next));
    // The pole grows in the hook's slot, whose frame stays lit.
    pole_awaited_ = false;
    Obj(ItemSprite(12)).StopAnimations().SetAlpha(1).SetScale(0).AttachTo(Holder(at)).SetPos({});
    cmn_.Run(Animate(ItemSprite(12), Prop::kScale, Over(kArrival, 0, kRestScale, kEaseOut)),
             std::move(next));
  };
}

Steps Maze::UseShown(std::string_view flag, int slot, const MazeRules& after) {
  if (flag == "use_torch1") {
    return InOrder(Sfx("aud_mg_birds_take_inv"), Arrive(7, slot), Unlock());
  }
  if (flag == "use_torch2") {
    return InOrder(Sfx("aud_mg_birds_burn_web"), Play(kWeb, "func_fire_on web"), Unlock(),
                   [this] { Obj(kWeb).SetAlpha(0).SetClip("func_click_web").SetFrame(0); });
  }
  if (flag == "use_cup1") {
    return InOrder(Put("obj_birds_back_3", Obj(kBack).pos()), Show("anm_birds_use_inventory3"),
                   Sfx("aud_mg_birds_fill_water"), Play("anm_birds_use_inventory3", ""),
                   Meanwhile(Fade("anm_birds_use_inventory3", 1, 0, kHalfStep)),
                   Sfx("aud_mg_birds_take_inv"), Arrive(8, slot), Unlock());
  }
  if (flag == "use_cup2") {
    return InOrder(
        Sfx("aud_mg_birds_burn_off"), Show("anm_birds_use_inventory8"),
        [this] {
          Obj("anm_birds_obstacle_3")
              .Animate(Prop::kAlpha, {{0, kLinear, 1}, {2, kLinear, 1}, {2.3, kLinear, 0}});
        },
        Play("anm_birds_use_inventory8", ""), Unlock(),
        [this] {
          Obj("anm_birds_obstacle_3").SetPlaying(false);
          Obj("anm_birds_use_inventory8").SetAlpha(0).SetFrame(0);
        });
  }
  if (flag == "use_axe") {
    return InOrder(Sfx("aud_mg_birds_broke_chest"), Play("anm_birds_obstacle_4", ""),
                   Meanwhile(Fade(FieldSprite(11), 1, 0, kHalfStep)),
                   Meanwhile(Fade(FieldSprite(11) + "_sh", 1, 0, kHalfStep)),
                   If([this] { return rules().SlotOf(12) != 0; }, {[this] {
                        Obj(ItemSprite(4)).Animate(Prop::kAlpha, Over(0.2, 1, 0, kEaseOut), [this] {
                          Obj(ItemSprite(4)).AttachTo(kPool).SetAlpha(1);
                        });
                      }}),
                   Sfx("aud_mg_birds_take_inv"), ArriveFreed(11), Unlock());
  }
  if (flag == "use_fan") {
    return InOrder(Sfx("aud_mg_birds_fan"), Show("anm_birds_use_inventory5"),
                   Meanwhile(Fade("anm_birds_obstacle_8", 1, 0, 0.8)),
                   Play("anm_birds_use_inventory5", ""), Unlock(), [this] {
                     Obj("anm_birds_obstacle_8").SetPlaying(false);
                     Obj("anm_birds_use_inventory5").SetAlpha(0).SetFrame(0);
                   });
  }
  if (flag == "use_key") {
    return InOrder(Sfx("aud_mg_birds_open_cage"), Play("anm_birds_obstacle_9", ""),
                   Meanwhile(Fade(FieldSprite(9), 1, 0, kHalfStep)), Sfx("aud_mg_birds_take_inv"),
                   ArriveFreed(9), Unlock());
  }
  if (flag == "use_bird") {
    return InOrder(Sfx("aud_mg_birds_bird_light"), Play("anm_birds_obstacle_12", ""),
                   Meanwhile(Fade("anm_birds_obstacle_12", 1, 0, kHalfStep)),
                   Sfx("aud_mg_birds_take_inv"), ArriveFreed(10), Unlock());
  }
  if (flag == "use_lantern") {
    return InOrder(Sfx("aud_mg_birds_dark"), Fade("spr_birds_obstacle_5", 1, 0, kArrival),
                   Unlock());
  }
  if (flag == "use_fishingpole") {
    return InOrder(Sfx("aud_mg_birds_use_rope"),
                   MoveTo(kParaplane, ParaplanePos({1, after.paraplane.y}), 1), Unlock());
  }
  return {};
}

void Maze::FocusItem(int item, bool on) {
  const Object sprite = Obj(ItemSprite(item));
  const double s = sprite.scale().x;
  const double target = on ? kHoverScale : kRestScale;
  const double seconds = std::abs(target - s) * kFocusTime / (kHoverScale - kRestScale);
  if (on) {
    level_.interface.PopupShow(Name("pop_birdsinv{}", item));
  } else {
    level_.interface.PopupHide();
  }
  level_.cursors.ShowCursor(on ? CURSOR_GET : CURSOR_DEFAULT);
  sprite.Animate(Prop::kScale, Over(seconds, s, target, kEaseOut));
}

void Maze::FocusButton(int button, bool on) {
  const Object glow = Obj(Name("spr_birds_button_{}_focus", button));
  const double a = glow.alpha();
  level_.cursors.ShowCursor(on ? CURSOR_HAND : CURSOR_DEFAULT);
  glow.Animate(Prop::kAlpha, Over((on ? 1 - a : a) * kFocusTime, a, on ? 1.0 : 0.0, kEaseOut));
}

Steps Maze::Finale() {
  Steps steps;
  if (!cmn_.IsReplay()) {
    steps.push_back([this] { ShowInventory(true); });
    steps.push_back(Meanwhile(Fade(kBar, 1, 0, kVeilTime)));
  }
  steps.push_back(Walk());
  steps.push_back(Start(Facing(1)));
  steps.push_back(MoveTo(kBack, BackPos({13, 2}), kStepTime));
  steps.push_back([this] {
    if (cmn_.IsReplay()) return;
    MazeRules after = rules();
    after.player.y = 2;
    Store(after);
  });
  return steps;
}

}  // namespace

Birds::Birds(Level& level)
    : MiniGame(level, {.chapter = "level2",
                       .name = "mg_birds",
                       .location = "rm_dreams",
                       .make_puzzle = Make<Maze>}) {}

void Birds::PreOpen() {
  MiniGame::PreOpen();
  if (auto* maze = level_.Find<Maze>()) maze->Enter();
}

void Birds::PreClose() {
  MiniGame::PreClose();
  if (auto* maze = level_.Find<Maze>()) maze->Exit();
}

}  // namespace wh::level2
