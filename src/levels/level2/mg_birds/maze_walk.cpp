/*
 * Turns clicks on arrows, levers and the stone reset into changed rules and the animations that
 * show them. The handlers share one pattern: copy the rules, let MazeRules decide, store the
 * result, then lock and play steps built from what it reported, so the stored state runs ahead of
 * the picture. On the field the figure stays in place and kBack slides under it, while WalkIn
 * moves the figure itself. A plain step ends in StepEnd, and a raft ride has a step list of its
 * own.
 */
#include "engine/base/random.h"
#include "game/mechanics/cursor_kinds.h"
#include "levels/level2/mg_birds/maze.h"
#include "story/highlight.h"

// The figure's walk: the arrow buttons, each step and what it meets, the raft, the stones and the
// levers.
namespace wh::level2::maze {

void Maze::ShowFacing(int direction) const {
  for (int d = 1; d <= 4; ++d) Obj(Facing(d)).SetAlpha(d == direction);
}

Step Maze::Walk() const { return Sfx(Name("aud_mg_birds_move_{}", random().Between(1, 3))); }

// The event is marked as done when the list is built, not when its steps play.
Steps Maze::WalkIn() {
  cmn_.SetEventDone(kOpenedBy);
  Steps steps = {Lock()};
  // One step for each 100 units, so 300 units take three. The last step ends on kFigureY only if
  // the distance is a multiple of 100.
  for (double y = kWalkInFrom; y > kFigureY; y -= 100) {
    steps.push_back(Walk());
    steps.push_back(Start(Facing(1)));
    steps.push_back(MoveTo(kPlayer, {Obj(kPlayer).x(), y - 100}, kStepTime));
  }
  steps.push_back(Unlock());
  return steps;
}

void Maze::ClickButton(int direction) {
  if (IsSettled()) return;
  MazeRules after = rules();
  const MazeRules::Step step = after.Move(direction);
  // Stored even when the move is refused, because the turn to the new direction still counts.
  Store(after);
  ShowFacing(direction);
  if (step.outcome == MazeRules::Outcome::kRefused) return;
  if (step.outcome == MazeRules::Outcome::kRaft) return cmn_.Run(Raft(step));
  // Set on climbing in, kept through flights, and cleared by climbing out.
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
      // Figure and riders swap: climbing in hides the figure and shows the rider pictures,
      // climbing out does the reverse.
      figure.Animate(Prop::kAlpha, Hold(in ? 1 : 0, in ? 0 : 1));
      for (int d = 1; d <= 4; ++d)
        Obj(Rider(d)).Animate(Prop::kAlpha, Hold(in ? 0 : 1, in ? 1 : 0));
      break;
    }
  }
  if (step.paraplane != Paraplane::kNone) {
    for (int d = 1; d <= 4; ++d) Obj(PlaneFacing(d)).SetAlpha(d == after.paraplane_facing);
  }
  // Runs in flight too, with the same time as the paraplane's own move, so that the field and the
  // paraplane stay in step.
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
    // A plate that passes from a stone to the player, or the other way round, stays pressed and
    // makes no sound.
    if (before == now) continue;
    cmn_.Run(Sfx(now ? "aud_mg_birds_step_button_ground" : "aud_mg_birds_step_off_button_ground"));
    Obj(PlateUp(i)).Animate(Prop::kAlpha, Hold(before ? 0 : 1, now ? 0 : 1));
    Obj(PlateDown(i)).Animate(Prop::kAlpha, Hold(before, now));
  }
  // StepEnd builds its list now, right after the store, although the steps play once kStepTime has
  // passed. Its closures copy what they need, since `step` is gone by then.
  cmn_.Run(Wait(kStepTime), StepEnd(step));
}

Steps Maze::StepEnd(const MazeRules::Step& step) {
  Steps steps = {[this] { CheckUseInput(); }};
  if (step.picked) {
    steps.push_back(Sfx("aud_mg_birds_take_inv"));
    if (step.pole_slot == 0) {
      const MazeRules now = rules();
      // Move puts a picked item at the end of the bar, so the size of the bar is its slot number.
      for (Step& arrival : Arrive(step.picked, static_cast<int>(now.bar.size()))) {
        steps.push_back(std::move(arrival));
      }
    } else {
      const int slot = step.pole_slot;
      // The counterpart of the axe's branch in UseShown: here 11 is the part already on show, so
      // it fades in the slot while 12 grows there, then returns to the pool with its alpha
      // restored.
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
    // When closing, the closed picture's clip starts before the fade, so it is already playing as
    // it appears.
    if (!opens) steps.push_back(Start(kGoalClosed));
    steps.push_back(Meanwhile(Fade(kGoalOpen, opens ? 0 : 1, opens ? 1 : 0, kHalfStep)));
    steps.push_back(Fade(kGoalClosed, opens ? 1 : 0, opens ? 0 : 1, kHalfStep));
  }
  steps.push_back(CheckWin());
  return steps;
}

// Three legs: one cell up onto the water, across, and one cell down to the other bank. The field
// moves the opposite way to the figure, which is why going up adds 100 to y.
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
    // A reset can release a plate but not press one, since neither the stones' starting cells nor
    // the cells the player steps to are plates.
    if (reset.plates_before[i - 1] && !reset.plates_after[i - 1]) {
      steps.push_back(Meanwhile(Fade(PlateUp(i), 0, 1, kHalfStep)));
      steps.push_back(Meanwhile(Fade(PlateDown(i), 1, 0, kHalfStep)));
    }
  }
  steps.push_back(Wait(kHalfStep));
  const int facing = after.facing;
  steps.push_back([this, facing] { ShowFacing(facing); });
  // The step aside comes after the stones have faded out and before they are put back, so no stone
  // appears on top of the figure.
  if (reset.stepped_from) {
    steps.push_back(Walk());
    steps.push_back(Start(Facing(facing)));
    steps.push_back(MoveTo(kBack, BackPos(after.player), kStepTime));
  }
  for (int i = 1; i <= 2; ++i) {
    // The jump to the starting cell happens while the stone is invisible.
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
  // Both fades are started without waiting, so the lists below decide what runs beside them.
  const auto swap = [&](bool to_pulled) {
    return Steps{Meanwhile(Fade(LeverPic(lever, 1), to_pulled ? 1 : 0, to_pulled ? 0 : 1, 0.2)),
                 Meanwhile(Fade(LeverPic(lever, 2), to_pulled ? 0 : 1, to_pulled ? 1 : 0, 0.2))};
  };
  Steps steps = {Lock(), Sfx("aud_mg_birds_turn_lever")};
  if (lever == 1) {
    const bool pulled = after.flags[MazeRules::kLever1Flag - 1] == 1;
    steps.push_back(swap(pulled));
    // Lets the lever finish its 0.2 fade before the raft sets off.
    steps.push_back(Wait(0.2));
    steps.push_back(MoveTo(kRaft, {kRaftX[after.raft - 1], Obj(kRaft).y()}, kRaftTime));
  } else if (lever == 2) {
    // The value after the pull, so the fades run towards the state already stored. Gate 2 swaps
    // two pictures, while gate 1 below slides a single one.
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

void Maze::FocusButton(int button, bool on) {
  level_.cursors.ShowCursor(on ? CURSOR_HAND : CURSOR_DEFAULT);
  FadeHighlight(Obj(Name("spr_birds_button_{}_focus", button)), on, kFocusTime);
}

}  // namespace wh::level2::maze
