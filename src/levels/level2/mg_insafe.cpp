/*
 * Plays the safe's lock: arrow clicks turn a pointer, the move button sends it along an edge of
 * the rules' tree, and a stethoscope can be carried over the mechanism to look into it. The two
 * click handlers work on a copy of the rules, and a change is handed to Move together with the
 * steps that show it. Draw puts the same state on the board without animation, so its resting
 * values must match the ends of the slides. Carrying the stethoscope changes crops and positions
 * only, never the rules.
 */
#include "levels/level2/mg_insafe.h"

#include <algorithm>
#include <numbers>

#include "engine/input/pointer.h"
#include "game/mechanics/cursor_kinds.h"
#include "levels/level2/mg_insafe/safe_lock_rules.h"
#include "story/highlight.h"

namespace wh::level2 {

using namespace steps;

namespace {

using Rules = SafeLockRules;

constexpr char kGame[] = "obj_insafe_game";
constexpr char kBack[] = "obj_insafe_back";
constexpr char kCursor[] = "obj_insafe_cursor";
constexpr char kPointer[] = "spr_insafe_cursor";
constexpr char kStethoscope[] = "obj_insafe_stethoscope";
constexpr char kLens[] = "obj_insafe_stethoscope_crop";
constexpr char kFly[] = "obj_insafe_fly";
constexpr char kBack3[] = "spr_insafe_back3";
constexpr char kPins2[] = "obj_insafe_pins_2";
constexpr char kPin3Back[] = "spr_insafe_pin_3_backlayer";
constexpr char kMoveButton[] = "spr_insafe_start_button";

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kLensSize = 200;
constexpr double kLensLeft = -107;
constexpr double kLensTop = -100;
constexpr double kStethoscopeAbovePointer = 80;
constexpr double kPinSlide = 0.5;
constexpr double kGearTurn = 0.4;
constexpr double kFocusTime = 0.3;
constexpr Rect kLimits{97, 100, 923 - 97, 580 - 100};

// The order counts: SpinGears gives the first two one angle and the last two the other, so a gear
// and its _sh sprite turn together.
const std::string kGears[] = {"spr_insafe_gear_1", "spr_insafe_gear_1_sh", "spr_insafe_gear_2",
                              "spr_insafe_gear_2_sh"};

std::string Pin(int lock) { return Name("obj_insafe_pin{}", lock); }
std::string InnerPin(int lock) { return Name("obj_insafe_pin{}_2", lock); }
// Directions count clockwise while angles fall that way: right, 1, is -pi/2, and left, 3, is
// -3pi/2, which looks the same as pi/2.
double PointerAngle(int direction) { return -kQuarterTurn * direction; }

class SafeLock : public PuzzleOf<Rules> {
 public:
  explicit SafeLock(Place& place) : PuzzleOf(place, "insafe") {}

  void Init() override;
  // Opens the locks where the pointer stands.
  void Skip() override;

 private:
  void Draw() override;
  Steps Finale() override;
  Steps ShowReset(const Rules& before) override;
  Steps ShowSkip(const Rules& before) override;

  void OnArrowClick(const std::string& kind);
  void OnMoveClick();
  void OnButtonFocus(const std::string& kind, bool on) const;
  void StartDrag() const;
  void DragStick() const;
  void DropStick() const;

  // The stethoscope's place for the pointer's, 80 above it and within the limits.
  Vec2 StethoscopeAt(Vec2 pointer) const;
  Vec2 InGame(Vec2 field) const;
  // The mechanism seen through the lens at `lens`, or nothing while it is not carried.
  void ShowWindow(Vec2 lens, bool open) const;
  void PutPointerOn(int node) const;
  Step SlidePin(int lock, bool open) const;
  Step SpinGears(double gear_1, double gear_2) const;
  Step Blink(const std::string& sprite, double low) const;
};

void SafeLock::Init() {
  Bind("OnArrowClick", [this](const std::string& kind) { OnArrowClick(kind); });
  Bind("OnMoveClick", [this] { OnMoveClick(); });
  Bind("OnButtonFocus", [this](const std::string& kind, int on) { OnButtonFocus(kind, on != 0); });
  Bind("StartDrag", [this] { StartDrag(); });
  Bind("DragStick", [this] { DragStick(); });
  Bind("DropStick", [this] { DropStick(); });

  win()
      .End(Delete(kGame), Enable(kBack))
      .PhaseIn("rm_policestation", "policestation",
               Show("spr_policestation_insafe_gun", "spr_policestation_insafe_knife",
                    "spr_policestation_insafe_door"));
  place_.Pickup("gun").Complex().PhaseIn("rm_policestation", "policestation",
                                         Delete("spr_policestation_insafe_gun"));
  place_.Pickup("knife").PhaseIn("rm_policestation", "policestation",
                                 Delete("spr_policestation_insafe_knife"));
  place_.EmptiedBy("get_gun", "get_knife");
}

// Opens the locks on a copy, so the pointer keeps its node and direction. The old rules go to
// ShowSkip, which must know which pins were still closed.
void SafeLock::Skip() {
  if (IsSettled()) return;
  const Rules before = rules();
  Rules after = before;
  after.OpenAll();
  record().skip = true;
  Move(after, ShowSkip(before));
}

void SafeLock::Draw() {
  const Rules now = rules();
  Store(now);
  // Closed first, because PutPointerOn reads the lens's crop back and would otherwise keep an open
  // lens open.
  ShowWindow(Obj(kStethoscope).pos(), false);
  PutPointerOn(now.position());
  Obj(kPointer).StopAnimations().SetAngle(PointerAngle(now.direction()));
  for (int lock = 1; lock <= Rules::kLocks; ++lock) {
    const bool open = now.is_open(lock);
    Obj(Pin(lock)).StopAnimations().SetX(open ? 60 : -1);
    Obj(InnerPin(lock)).StopAnimations().SetX(open ? -439 : -500);
  }
}

Steps SafeLock::Finale() {
  return InOrder(
      Disable(kGame),
      If(InReplay(), {Wait(0.5)},
         {Sfx("aud_mg_insafe_open_safe"),
          Animate(kGame, Prop::kAlpha, {{0, kLinear, 1}, {0.5, kLinear, 1}, {1, kLinear, 0}})}));
}

Steps SafeLock::ShowReset(const Rules& before) {
  if (before.ToLayout() == Rules().ToLayout()) return {};
  Steps steps = {[this] {
    PutPointerOn(Rules::kStartNode);
    Obj(kPointer).SetAngle(0);
  }};
  bool slid = false;
  for (int lock = 1; lock <= Rules::kLocks; ++lock) {
    if (!before.is_open(lock)) continue;
    steps.push_back(Meanwhile(SlidePin(lock, false)));
    slid = true;
  }
  // The pins slide side by side, so one wait covers them all, and none is needed when no pin was
  // open.
  if (slid) steps.push_back(Wait(kPinSlide));
  return steps;
}

Steps SafeLock::ShowSkip(const Rules& before) {
  Steps steps;
  for (int lock = 1; lock <= Rules::kLocks; ++lock) {
    if (!before.is_open(lock)) steps.push_back(Meanwhile(SlidePin(lock, true)));
  }
  if (!steps.empty()) steps.push_back(Sfx("aud_mg_insafe_right"));
  steps.push_back(Wait(kPinSlide));
  return steps;
}

void SafeLock::OnArrowClick(const std::string& kind) {
  const bool left = kind == "left";
  Rules after = rules();
  after.Turn(left);
  // A full turn ends on the look it began with, so setting the gears back to 0 afterwards does not
  // show.
  const double turn = left ? kTwoPi : -kTwoPi;
  Move(after, Sfx("aud_mg_insafe_move"), SpinGears(turn, turn),
       Blink(Name("spr_insafe_arrow_{}", kind), 0.5), [this, after] {
         Obj(kPointer).SetAngle(PointerAngle(after.direction()));
         for (const std::string& gear : kGears) Obj(gear).StopAnimations().SetAngle(0);
       });
}

void SafeLock::OnMoveClick() {
  if (IsSettled()) return;
  Rules after = rules();
  // Move changes the copy and tells what happened. When blocked, the copy is dropped and the rules
  // stay as they were; the two gear pairs only lean by an angle of 1 in opposite directions and
  // swing back.
  const Rules::Step step = after.Move();
  if (step == Rules::Step::kBlocked) {
    const auto swing = [this](const std::string& gear, double angle) {
      return Meanwhile(
          Animate(gear, Prop::kAngle,
                  {{0, kEaseInOut, 0}, {0.2, kEaseInOut, angle}, {0.4, kEaseInOut, 0}}));
    };
    return cmn_.Run(Locked(Sfx("aud_xx_mg_insafe_mech"), swing(kGears[0], -1), swing(kGears[1], -1),
                           swing(kGears[2], 1), swing(kGears[3], 1), Blink(kMoveButton, 0)));
  }
  const int lock = Rules::LockAt(after.position());
  // False for a node without a lock and for one whose lock is already open, so SlidePin is never
  // called with lock 0.
  const bool opens = step == Rules::Step::kOpenedLock;
  // Blink holds the sequence for 0.4 seconds while pin and gears move alongside; when a lock
  // opens, 0.1 more lets the pin's 0.5 run out. The wait is a difference, so kPinSlide must not be
  // shorter than kGearTurn.
  Move(
      after, Sfx("aud_mg_insafe_move"), [this, after] { PutPointerOn(after.position()); },
      opens ? InOrder(Sfx("aud_mg_insafe_right"), Meanwhile(SlidePin(lock, true))) : Step(Steps()),
      SpinGears(-kTwoPi, kTwoPi), Blink(kMoveButton, 0),
      opens ? Wait(kPinSlide - kGearTurn) : Step(Steps()));
}

void SafeLock::OnButtonFocus(const std::string& kind, bool on) const {
  level_.cursors.ShowCursor(on ? CURSOR_HAND : CURSOR_DEFAULT);
  FadeHighlight(Obj(Name("spr_insafe_button_focus_{}", kind)), on, kFocusTime);
}

void SafeLock::StartDrag() const {
  if (IsSettled()) return;
  cmn_.Run(Sfx("aud_mg_insafe_take"));
  ShowWindow(Obj(kStethoscope).pos(), true);
  level_.cursors.ShowCursor(CURSOR_NULL);
  // The engine drags kFly, while DragStick places the stethoscope itself, which can then stop at
  // its limits while the pointer goes on.
  engine().pointer().StartDrag(kFly);
}

void SafeLock::DragStick() const {
  const Vec2 at = StethoscopeAt(InGame(engine().pointer().pos()));
  Obj(kStethoscope).SetPos(at);
  ShowWindow(at, true);
}

void SafeLock::DropStick() const {
  level_.cursors.ShowCursor(CURSOR_GET);
  const Vec2 at = StethoscopeAt(InGame(engine().pointer().pos()));
  Obj(kStethoscope).SetPos(at);
  ShowWindow(at, false);
}

// The board may be drawn scaled; the stethoscope and its limits are in the board's own units.
Vec2 SafeLock::InGame(Vec2 field) const {
  const Object game = Obj(kGame);
  const Vec2 origin = game.AbsolutePos();
  const Vec2 scale = game.AbsoluteScale();
  // With the board's origin at (100, 50) and a scale of 0.5, a pointer at (300, 250) is at (400,
  // 400) on the board. Neither scale may be 0.
  return {(field.x - origin.x) / scale.x, (field.y - origin.y) / scale.y};
}

Vec2 SafeLock::StethoscopeAt(Vec2 pointer) const {
  // A pointer at (50, 150) gives (97, 100): 50 is left of the limit, and 150 - 80 = 70 is above
  // it.
  return {std::clamp(pointer.x, kLimits.x, kLimits.x + kLimits.w),
          std::clamp(pointer.y - kStethoscopeAbovePointer, kLimits.y, kLimits.y + kLimits.h)};
}

// Each layer lies still under the lens, and its crop opens where the lens is. The mechanism stays
// in view through the lens while it rests too, so that the player sees what the buttons do; only
// the lens's dark backing goes with the carrying.
void SafeLock::ShowWindow(Vec2 lens, bool open) const {
  const double size = kLensSize;
  const Vec2 node = Rules::NodePos(rules().position());
  // The empty crop hides the backing and is also the mark by which PutPointerOn knows that the
  // lens is closed.
  Obj(kLens).SetPos(lens).SetCrop(open ? Rect{kLensLeft, kLensTop, size, size} : Rect{0, 0, 0, 0});
  // A crop is in its layer's own space, so the layer's place is taken off the lens's. With lens
  // and pointer both at (805, 447), node 15, it starts at (-85, -92) and surrounds the pointer's
  // origin.
  Obj(kCursor).SetCrop(Rect{lens.x - node.x - 85, lens.y - node.y - 92, size, size});
  for (const char* layer : {kBack3, kPins2}) {
    Obj(layer).SetCrop(Rect{lens.x - 602, lens.y - 474, size, size});
  }
  Obj(kPin3Back).SetCrop(Rect{lens.x - 243, lens.y - 478, size, size});
}

// The cursor's crop comes from rules().position() and not from `node`, so the two fit together
// only when the rules already stand on that node.
void SafeLock::PutPointerOn(int node) const {
  Obj(kCursor).SetPos(Rules::NodePos(node));
  const Object stethoscope = Obj(kStethoscope);
  const std::optional<Rect> crop = Obj(kLens).crop();
  ShowWindow(stethoscope.pos(), crop && crop->w > 0);
}

// Both sprites move by 61, from -1 to 60 and from -500 to -439, starting from those fixed ends
// wherever they stand. The closing wait gives the step its length; callers that want to go on
// meanwhile wrap it.
Step SafeLock::SlidePin(int lock, bool open) const {
  const auto slide = [](std::string pin, double from, double to) {
    return Meanwhile(
        Animate(std::move(pin), Prop::kX, {{0, kEaseIn, from}, {kPinSlide, kEaseIn, to}}));
  };
  return InOrder(open ? slide(Pin(lock), -1, 60) : slide(Pin(lock), 60, -1),
                 open ? slide(InnerPin(lock), -500, -439) : slide(InnerPin(lock), -439, -500),
                 Wait(kPinSlide));
}

// The turns run alongside and nothing here waits for them, so a caller needs a later step at least
// kGearTurn long, such as Blink.
Step SafeLock::SpinGears(double gear_1, double gear_2) const {
  Steps steps;
  for (int index = 0; index < 4; ++index) {
    const double turn = index < 2 ? gear_1 : gear_2;
    steps.push_back(Meanwhile(
        Animate(kGears[index], Prop::kAngle, {{0, kEaseInOut, 0}, {kGearTurn, kEaseInOut, turn}})));
  }
  return InOrder(steps);
}

// Lasts as long as kGearTurn, and its caller's sequence waits for it. A `low` of 0 makes the
// sprite vanish halfway, 0.5 only dims it.
Step SafeLock::Blink(const std::string& sprite, double low) const {
  return Animate(sprite, Prop::kAlpha, {{0, kLinear, 1}, {0.2, kLinear, low}, {0.4, kLinear, 1}});
}

}  // namespace

InSafe::InSafe(Level& level)
    : MiniGame(level,
               {"level2", "mg_insafe", "rm_policestation", Make<SafeLock>, /*takes_drags=*/true}) {}

}  // namespace wh::level2
