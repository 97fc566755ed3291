/*
 * Runs the dream maze on screen and ties it to the mini-game's opening and closing. The state
 * lives in the record as a layout: rules() reads it into a MazeRules value, and Store() writes a
 * changed value back. Draw() rebuilds the field from that layout, so reset, skip, replay and the
 * won game all reach their picture through it. Timed changes run as steps through cmn_, usually
 * between a lock and an unlock.
 */
#include "levels/level2/mg_birds.h"

#include "game/interface/widgets.h"
#include "game/port/port.h"
#include "levels/level2/mg_birds/maze.h"

namespace wh::level2 {
namespace maze {

void Maze::Init() {
  Bind("ClickButton", [this](int direction) { ClickButton(direction); });
  Bind("FocusButton", [this](int button, int on) { FocusButton(button, on != 0); });
  Bind("ClickLever", [this](int lever) { ClickLever(lever); });
  Bind("StartDragInvItem", [this](int item) { StartDrag(item); });
  Bind("FocusInvItem", [this](int item, int on) { FocusItem(item, on != 0); });
  // The torch and the cup each serve at two places, with an item number for each: stage 1 of the
  // torch uses item 1, any other stage item 7.
  Bind("use_torch", [this](int stage) { Use(stage == 1 ? 1 : 7); });
  Bind("use_cup", [this](int stage) { Use(stage == 1 ? 3 : 8); });
  for (const auto& [handler, item] : {std::pair{"use_axe", 2},
                                      {"use_fan", 5},
                                      {"use_key", 6},
                                      {"use_bird", 9},
                                      {"use_lantern", 10},
                                      {"use_fishingpole", 12}}) {
    // The handler outlives this loop, so it keeps its own copy of item.
    Bind(handler, [this, item] { Use(item); });
  }
  // The slot is looked up at the moment of the wrong drop, because an item's place in the bar can
  // change after binding.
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
  // Each pickup checks for the other, so gmg_dreams_birds is deleted only when both rewards are
  // taken, in either order. The bulb alone leaves the player here; with the ring already taken it
  // also leads back to the dreams.
  place_.Pickup("bulb")
      .PhaseIn("rm_dreams", "dreams", If(Done("get_weddingring1"), {Delete("gmg_dreams_birds")}))
      .Then(If(Done("get_weddingring1"), {back_to_dreams}));
}

void Maze::Enter() {
  Obj("int_taskpanel").IfPresent().SetInput(false);
  // Clear of the strip that the phone's corners leave below.
  if (level_.port.IsIphoneX()) Obj(kBar).SetY(kIphoneXBarY);
  // A replay starts from a fresh layout and shows the bar at once, without touching the inventory.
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
  // The bar takes input only when fully faded in, so no item can be dragged while it is still
  // appearing.
  Obj(kBar).SetInput(false).SetAlpha(0).FadeTo(1, kVeilTime, kLinear,
                                               [this] { Obj(kBar).SetInput(true); });
}

void Maze::Exit() {
  // There is nothing to undo in these cases: a replay never hid the inventory, and Finale() brings
  // it back after a win.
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
  // The solved layout is stored before the veil starts; the steps only bring the picture up to
  // date, and CheckWin() follows once it is.
  record().skip = true;
  Store(MazeRules::Solved());
  cmn_.Run(Veiled([this] {
             EmptyBar();
             Draw();
           }),
           CheckWin());
}

// The change runs while the veil is opaque, so the jump from one picture to the other isn't seen.
// The lock spans both fades, one second in all.
Steps Maze::Veiled(Step change) {
  return InOrder(Lock(), Fade(kVeil, 0, 1, kVeilTime), change, Fade(kVeil, 1, 0, kVeilTime),
                 Unlock());
}

void Maze::Draw() {
  const MazeRules now = rules();
  pole_awaited_ = false;
  // A solved layout whose win isn't marked yet must take no more moves.
  if (now.IsSolved() && !IsWon()) cmn_.Run(Lock());
  paraplane_active_ = MazeRules::CodeAt(now.player) == 7;
  Obj(kPlayer).SetAlpha(!paraplane_active_);
  for (int d = 1; d <= 4; ++d) {
    Obj(Rider(d)).SetAlpha(paraplane_active_);
    Obj(PlaneFacing(d)).SetAlpha(d == now.paraplane_facing);
  }
  // Walking slides the field, not the figure: one more in x moves kBack by -100, so cell (13, 2)
  // puts it at (-400, 1400).
  Obj(kBack).StopAnimations().SetPos(BackPos(now.player));
  Obj(kParaplane).StopAnimations().SetPos(ParaplanePos(now.paraplane));
  ShowFacing(now.facing);

  for (int n = 1; n <= MazeRules::kItems; ++n) {
    const double shown = now.taken[n - 1] ? 0 : 1;
    Obj(FieldSprite(n)).IfPresent().StopAnimations().SetAlpha(shown);
    Obj(FieldSprite(n) + "_sh").IfPresent().StopAnimations().SetAlpha(shown);
  }
  // Slots count from 1 and the bar from 0, so bar[0] hangs in holder 1. Slots past the bar's end
  // aren't touched here, hence the EmptyBar() before Draw() wherever the bar may shrink.
  for (int s = 1; s <= static_cast<int>(now.bar.size()); ++s) {
    Obj(ItemSprite(now.bar[s - 1])).AttachTo(Holder(s)).SetPos({}).SetScale(kRestScale);
    Obj(SlotFrame(s)).SetAlpha(1);
  }

  const bool lever1 = now.flags[MazeRules::kLever1Flag - 1] == 1;
  Obj(LeverPic(1, 1)).SetAlpha(!lever1);
  Obj(LeverPic(1, 2)).SetAlpha(lever1);
  // The raft is 1 or 2, standing at x 206 or 506; any other value would read outside the array.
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

  // Until opn_birds is done the figure waits at y 820 under a lock, for Proceed() to play
  // WalkIn(); afterwards it stands at y 320.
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
  // Obstacles 4 and 9 stay visible after their use, held at another frame, where others are
  // hidden.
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
  // Some areas are also shut by a finished use, whatever their flag says: with use_fishingpole
  // done, area 7 takes no input even if its flag is 0.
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

void Maze::Proceed() {
  // The order matters: the walk-in comes before anything else, and blocked stones are reset before
  // the base class goes on. Each case returns, so one call starts one of them.
  if (!cmn_.IsEventDone(kOpenedBy)) return cmn_.Run(WalkIn());
  if (rules().StonesBlocked()) return cmn_.Run(ResetStones());
  Puzzle::Proceed();
}

void Maze::Touch(const std::string& area, const char* sound, const std::string& animation) {
  cmn_.Run(Lock(), Sfx(sound), Remark(area), Play(animation), Unlock());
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
  // Storing y = 2 keeps the layout in step with the walk just shown, or the next Draw() would put
  // the figure back. Only y is written, so x must already be 13. A replay stores nothing here.
  steps.push_back([this] {
    if (cmn_.IsReplay()) return;
    MazeRules after = rules();
    after.player.y = 2;
    Store(after);
  });
  return steps;
}

}  // namespace maze

using maze::Maze;

Birds::Birds(Level& level)
    : MiniGame(level, {.chapter = "level2",
                       .name = "mg_birds",
                       .location = "rm_dreams",
                       .make_puzzle = Make<Maze>}) {}

// The base class goes first, and Enter() is skipped if no maze is found.
void Birds::PreOpen() {
  MiniGame::PreOpen();
  if (auto* maze = level_.Find<Maze>()) maze->Enter();
}

void Birds::PreClose() {
  MiniGame::PreClose();
  if (auto* maze = level_.Find<Maze>()) maze->Exit();
}

}  // namespace wh::level2
