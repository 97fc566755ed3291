/*
 * Runs a lock of rings that the player turns by dragging until it is solved, with glows that show
 * which groups are right. `StartDrag`, `DragRing` and `DropRing` follow one another for one ring,
 * tied together by `drag_ring_`; only the drop changes the record, and until then the turn exists
 * on screen alone. Drops, resets and skips all pass through `Move` with the earlier state at hand,
 * so that rings and glows can be animated from it. The win opens the way to two pickups, which may
 * be taken in either order.
 */
#include "levels/level4/mg_ondoor.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/input/pointer.h"
#include "game/mechanics/cursor_kinds.h"
#include "levels/level4/mg_ondoor/door_rings_rules.h"

namespace wh::level4 {

using namespace steps;

namespace {

using Rules = DoorRingsRules;

constexpr char kLocation[] = "rm_outsidestation";
constexpr char kGame[] = "obj_ondoor_mg";
constexpr char kBack[] = "obj_ondoor_back";
constexpr char kDrag[] = "obj_ondoor_drag";
constexpr char kFlying[] = "obj_ondoor_drag_fly";
constexpr char kResting[] = "obj_ondoor_drag_game";
constexpr char kLockRemoval[] = "anm_ondoor_locer_removing";
constexpr char kCaneArea[] = "obj_ondoor_foldingcane_get";
constexpr char kGate[] = "gmg_outsidestation_ondoor";

// The rings turn about this point of the field.
constexpr Vec2 kMiddle{513, 340};
// A ring that is turned dims to this.
constexpr double kDragged = 0.8;
// Also the length of the pause after the glows change, so the fade is over before the next step.
constexpr double kGlowFade = 0.3;

std::string GameRing(int ring) { return Name("spr_ondoor_ring_game_{}", ring); }
std::string StillRing(int ring) { return Name("spr_ondoor_ring_{}", ring); }
std::string Glow(int group) { return Name("spr_ondoor_{}_glow", group); }
double AngleOf(int position) { return position * Rules::kStep; }

class RingLock : public PuzzleOf<Rules> {
 public:
  explicit RingLock(Place& place) : PuzzleOf(place, "ondoor") {}

  void Init() override;
  void Reset() override;
  void Skip() override;

 private:
  void Draw() override;
  Steps Finale() override;
  void PrepareReplay() override {
    drag_ring_ = 0;
    start_point_ = {};
    start_ang_ = 0;
    ang_tmp_ = 0;
  }

  void OnRingFocus(int ring, double on) const;
  void StartDrag(int ring);
  void DragRing();
  void DropRing();
  // The glows follow the rings: at once, or fading from how `before` lit them, with a sound for
  // each group that lights up, and a pause before the win test.
  void Illuminate() const;
  Steps Illuminate(const Rules& before) const;
  // Each ring that differs turns the shorter way from `before` to `after`, all together.
  Steps TurnRings(const Rules& before, const Rules& after) const;
  Vec2 Pointer() const { return engine().pointer().pos(); }
  Step MoveSound() const {
    return
        [this](Cmn& cmn) { cmn.Run(Sfx(Name("aud_mg_ondoor_move_{}", random().Between(1, 8)))); };
  }

  // The ring in hand, 0 for none. It keeps a second drag from starting, makes stray drag and drop
  // calls harmless, and holds back the focus of the other rings.
  int drag_ring_ = 0;
  Vec2 start_point_;
  // The pointer's angle less the ring's own at the moment of the grab. Taking it from the
  // pointer's present angle gives the ring's angle for the click test.
  double start_ang_ = 0;
  // The last value that `Click` returned, handed back to it at the next movement.
  double ang_tmp_ = 0;
};

void RingLock::Init() {
  Bind("OnRingFocus", [this](int ring, double on) { OnRingFocus(ring, on); });
  Bind("StartDrag", [this](int ring) { StartDrag(ring); });
  Bind("DragRing", [this] { DragRing(); });
  Bind("DropRing", [this] { DropRing(); });

  win()
      .End(Delete(kGame), Enable(kBack))
      .PhaseIn(kLocation, "loc", Delete("spr_outsidestation_garage_closed"),
               Show("spr_outsidestation_garage_open"));

  const Step back = GotoRoom(kLocation);
  // Either pickup may come first, so the mark is set only if the other has not done it.
  const Step won = If(!Done("win_ondoor"), {Mark("win_ondoor")});
  place_.Pickup("foldingcane")
      .At(kCaneArea)
      .From("spr_ondoor_foldingcane")
      // The ladle's mark: the cane is one of its parts. The ladle is drawn apart from this game,
      // so its mark is lit only where it is there.
      .Inv([](Cmn& cmn) { cmn.Obj("inv_ladle_star_light").IfPresent().SetAlpha(1); })
      // The click area goes with the cane, or a second click would give a second cane.
      .End(Delete("spr_ondoor_foldingcane_shadow", "gfx_ondoor_foldingcane", kCaneArea))
      .PhaseIn(kLocation, "loc", If(Done("get_marker"), {Delete(kGate)}))
      .Then(won, If(Done("get_marker"), {back}));
  place_.Pickup("marker")
      .End(Delete("spr_ondoor_marker_shadow", "gfx_ondoor_marker"))
      .PhaseIn(kLocation, "loc", If(Done("get_foldingcane"), {Delete(kGate)}))
      .Then(won, If(Done("get_foldingcane"), {back}));
}

void RingLock::Draw() {
  const Rules now = rules();
  for (int ring = 1; ring <= Rules::kRings; ++ring) {
    // A ring may still be turning or attached to the drag object, so its animation is stopped and
    // it is put back among the resting rings before the recorded angle is set.
    Obj(GameRing(ring))
        .StopAnimations()
        .AttachTo(kResting)
        .SetAlpha(1)
        .SetAngle(AngleOf(now.ring(ring)));
    Obj(StillRing(ring)).SetAlpha(0);
  }
  Illuminate();
}

void RingLock::Illuminate() const {
  const Rules now = rules();
  for (int group = 1; group <= Rules::kGroups; ++group) {
    // Stopping a running fade first keeps it from changing the level set here.
    Obj(Glow(group)).StopAnimations().SetAlpha(now.IsLit(group) ? 1 : 0);
  }
}

Steps RingLock::Illuminate(const Rules& before) const {
  return InOrder(
      Lock(),
      [this, before] {
        // Read when the step runs, after `Move` has been given the new state, while `before` is a
        // copy taken earlier. Comparing the two shows which groups changed.
        const Rules now = rules();
        for (int group = 1; group <= Rules::kGroups; ++group) {
          const bool lit = now.IsLit(group);
          // A group that stays lit is left alone; otherwise it would go dark, fade in again and
          // repeat its sound.
          if (lit == before.IsLit(group)) continue;
          if (lit) cmn_.Run(Sfx("aud_mg_ondoor_right"));
          Obj(Glow(group))
              .Animate(Prop::kAlpha,
                       {{0, kLinear, lit ? 0 : 1}, {kGlowFade, kLinear, lit ? 1 : 0}});
        }
      },
      Wait(kGlowFade));
}

void RingLock::OnRingFocus(int ring, double on) const {
  // Other rings stay as they are while one is turned.
  if (drag_ring_ != 0 && ring != drag_ring_) return;
  const Object sprite = Obj(GameRing(ring));
  // One channel is enough, as the colours set here are greys.
  const double c = sprite.color().r;
  level_.cursors.ShowCursor(on == 1 ? CURSOR_GET : CURSOR_DEFAULT);
  // A level above the present one brightens for as long as one below would dim.
  const double d = std::abs(on == 1 ? 1 - c : c - on);
  // Starts from the present level, so a fade broken off midway goes on without a jump. The length
  // equals the change: from 1 down to 0.8 takes 0.2 seconds.
  sprite.Animate(Prop::kColor, {{0, kEaseOut, Color{c, c, c}}, {d, kEaseOut, Color{on, on, on}}});
}

void RingLock::StartDrag(int ring) {
  if (IsSettled() || drag_ring_ != 0) return;
  drag_ring_ = ring;
  level_.cursors.ShowCursor(CURSOR_DEFAULT);
  // Any level other than 1 also selects the default cursor, so the ring dims without the grabbing
  // hand coming back.
  OnRingFocus(ring, kDragged);
  start_point_ = Pointer();
  start_ang_ = Rules::CentreAngle(start_point_) - AngleOf(rules().ring(ring));
  // The ring leaves the resting group for as long as it is held; the steps of `DropRing` attach it
  // there again.
  Obj(GameRing(ring)).AttachTo(kFlying);
  engine().pointer().StartDrag(kDrag);
}

void RingLock::DragRing() {
  if (drag_ring_ == 0) return;
  const Vec2 cursor = Pointer();
  // Measured from the grab point each time, not added up movement by movement, so small errors do
  // not gather.
  const double turned = Rules::Angle(start_point_, cursor, kMiddle);
  if (const auto click = Rules::Click(Rules::CentreAngle(cursor) - start_ang_, ang_tmp_)) {
    ang_tmp_ = *click;
    cmn_.Run(MoveSound());
  }
  // The record still holds the position from before the drag, so the whole turn is added to that
  // angle.
  Obj(GameRing(drag_ring_)).SetAngle(AngleOf(rules().ring(drag_ring_)) + turned);
}

void RingLock::DropRing() {
  if (drag_ring_ == 0) return;
  // Let go at once, so a second drop call finds no ring and returns before it can record another
  // turn.
  const int ring = std::exchange(drag_ring_, 0);
  cmn_.Run(Lock());
  level_.cursors.ShowCursor(CURSOR_DEFAULT);
  // Splits the turn into whole steps, which go into the record, and a rest, which is only shown
  // easing away.
  const Rules::Snap snap = Rules::DropPlace(Rules::Angle(start_point_, Pointer(), kMiddle));
  const Rules before = rules();
  Rules after = before;
  after.Turn(ring, snap.steps);
  // The angle of the new position. The ring starts at this plus the rest and eases to it in as
  // many seconds as the rest is large, so 0.25 takes a quarter of a second.
  const double at = AngleOf(after.ring(ring));
  // The ring settles on its step; no rest at all still ends the turn.
  Move(after, MoveSound(),
       Animate(GameRing(ring), Prop::kAngle,
               {{0, kEaseOut, at + snap.rest}, {std::abs(snap.rest), kEaseOut, at}}),
       Attach(GameRing(ring), kResting), InOrder(Illuminate(before)));
}

Steps RingLock::TurnRings(const Rules& before, const Rules& after) const {
  Steps steps;
  double longest = 0;
  for (int ring = 1; ring <= Rules::kRings; ++ring) {
    if (before.ring(ring) == after.ring(ring)) continue;
    const Rules::Way turn = Rules::Path(before.ring(ring), after.ring(ring));
    longest = std::max(longest, turn.seconds);
    // Each turn runs beside the others and none is waited for here; the single wait after the loop
    // covers the longest.
    steps.push_back(
        Meanwhile(Animate(GameRing(ring), Prop::kAngle,
                          {{0, kEaseInOut, turn.from}, {turn.seconds, kEaseInOut, turn.to}})));
  }
  steps.push_back(Wait(longest));
  return InOrder(steps);
}

void RingLock::Reset() {
  if (IsSettled()) return;
  const Rules before = rules();
  record().skip = false;
  // At the starting position no ring has to turn, so the record is stored directly, without the
  // turning and glowing steps of a `Move`.
  if (before.ToLayout() == Rules().ToLayout()) {
    Store(Rules());
    return cmn_.Run(Lock(), Unlock());
  }
  Move(Rules(), TurnRings(before, Rules()), InOrder(Illuminate(before)));
}

void RingLock::Skip() {
  if (IsSettled()) return;
  const Rules before = rules();
  record().skip = true;
  // The solved state is reached by the same turns and glows as a reset, only with another target.
  Move(Rules::Solved(), TurnRings(before, Rules::Solved()), InOrder(Illuminate(before)));
}

Steps RingLock::Finale() {
  return InOrder(If(InReplay(), {Wait(0.5)},
                    {Sfx("aud_mg_ondoor_win"),
                     [this] {
                       // The still rings take over at the very angles of the game rings, so the
                       // swap does not show as a jump before the lock's removal plays. `Draw`
                       // reverses the swap, and a replay does without it.
                       const Rules now = rules();
                       for (int ring = 1; ring <= Rules::kRings; ++ring) {
                         Obj(StillRing(ring)).SetAlpha(1).SetAngle(AngleOf(now.ring(ring)));
                         Obj(GameRing(ring)).SetAlpha(0);
                       }
                     },
                     Play(kLockRemoval, "")}));
}

}  // namespace

OnDoor::OnDoor(Level& level)
    : MiniGame(level, {.chapter = "level4",
                       .name = "mg_ondoor",
                       .location = kLocation,
                       .make_puzzle = Make<RingLock>,
                       .takes_drags = true}) {}

}  // namespace wh::level4
