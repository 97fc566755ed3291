/*
 * Lets the player drag wires between cells of the board and shows by lights which columns hold too
 * many wire ends. StartDrag notes the wire and the grip, DragWire moves only the picture, and
 * DropWire asks the rules for a cell, then either flies the wire home or hands a changed copy of
 * the rules to Move. A wire hangs from the board at rest and from a separate fly object while in
 * hand, so each path that ends a drag must attach it to the board again. Reset and ShowSkip share
 * Rearrange, which swaps layouts by fading instead of flying.
 */
#include "levels/level3/rm_outsideinstitute/switchboard.h"

#include <utility>

#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/services/phone_bridge.h"
#include "game/mechanics/cursor_kinds.h"
#include "levels/level3/ho_innightmare/doll_rules.h"

namespace wh::level3 {

using namespace steps;
using Rules = SwitchboardRules;
using Counts = Rules::Counts;

namespace {

constexpr char kBoard[] = "obj_switchboard_wires";
constexpr char kFly[] = "obj_switchboard_wires_fly";
constexpr char kGame[] = "obj_switchboard_game";
constexpr char kGloves[] = "anm_switchboard_gloves";
constexpr char kGlovesPicture[] = "obj_switchboard_gloves";
constexpr char kSwitch[] = "anm_switchboard_mmg_win";
// Also the time of a whole hover grow or shrink in FocusWire.
constexpr double kFade = 0.3;
constexpr double kShadowFade = 0.15;
constexpr double kHoverScale = 1.05;

std::string Wire(int wire) { return Name("obj_switchboard_wire_{}", wire); }
std::string Shadow(int wire) { return Name("spr_switchboard_wire_{}_sh", wire); }
// A column's light for at most one end (good) or for two or more.
std::string Light(int column, bool good) {
  return Name("spr_switchboard_light_{}_{}", column, good ? 1 : 0);
}

// Waits. The column's lights turn to `good`.
Steps CrossFade(int column, bool good) {
  return {Meanwhile(Fade(Light(column, good), 0, 1, kFade)),
          Meanwhile(Fade(Light(column, !good), 1, 0, kFade))};
}

// Only a column that crosses between one end and two gets steps. At the start column 7 holds three
// ends: taking one away leaves two and changes nothing, taking a second away turns its light good.
// None of the steps waits, so callers add their own Wait.
Steps CrossFades(const Counts& before, const Counts& after) {
  Steps steps;
  for (int column = 1; column <= Rules::kColumns; ++column) {
    const bool was = Rules::IsGood(before[column - 1]), is = Rules::IsGood(after[column - 1]);
    if (was != is) steps.push_back(CrossFade(column, is));
  }
  return steps;
}

}  // namespace

void Switchboard::Init() {
  win().HintsAt(kGame);
  Bind("FocusWire", [this](int wire, int inout) { FocusWire(wire, inout == 1); });
  Bind("StartDrag", [this](int wire) { StartDrag(wire); });
  Bind("DragWire", [this] { DragWire(); });
  Bind("DropWire", [this] { DropWire(); });

  PlayableWhen(Done("use_safefuse", "use_electricmeter", "use_rubbergloves"));
  place_.Marks("use_fuseelecric");
  // The grounds show them after the sparks, or after the fall that follows.
  HoldsToastsAfterWin();

  win()
      // Input stays locked: the room's sparks free it, and show the held achievements after them.
      .Then(Mark("use_fuseelecric"), Lock(), CloseZone());
}

Step Switchboard::OpenMg(const StoryEvent& use) {
  return InOrder(Lock(), Sfx("aud_zz_switchboard_use_gloves"), Show(kGloves),
                 Meanwhile(FadeOut(kGlovesPicture, kFade)), Play(kGloves), Fade(kGame, 0, 1, 0.5),
                 Unlock(), use.FirePhase("end"), Begin());
}

void Switchboard::Draw() {
  const Rules board = rules();
  // Any wire in hand is let go, so a late DropWire finds 0 and does nothing.
  chosen_ = 0;
  for (int wire = 1; wire <= Rules::kWires; ++wire) {
    // Attaching and scaling again undoes a drag or a hover that was cut short.
    Obj(Wire(wire)).AttachTo(kBoard).SetPos(board.PlaceOf(wire)).SetScale(1).SetAlpha(1);
    Obj(Shadow(wire)).SetAlpha(1);
  }
  const Counts counts = board.CountLights();
  for (int column = 1; column <= Rules::kColumns; ++column) {
    const bool good = Rules::IsGood(counts[column - 1]);
    Obj(Light(column, true)).SetAlpha(good ? 1 : 0);
    Obj(Light(column, false)).SetAlpha(good ? 0 : 1);
  }
}

void Switchboard::FocusWire(int wire, bool on) const {
  if (wire < 1 || wire > Rules::kWires) return;
  const Object object = Obj(Wire(wire));
  const double scale = object.scale().x;
  const double target = on ? kHoverScale : 1;
  level_.cursors.Set(on ? CURSOR_GET : CURSOR_DEFAULT);
  // A whole grow or shrink takes 0.3 s, a part of one its share of that.
  const double seconds =
      std::max(0.0, (on ? kHoverScale - scale : scale - 1) * kFade / (kHoverScale - 1));
  cmn_.Run(Animate(object.name(), Prop::kScale,
                   {{0, kEaseOut, Vec2{scale, scale}}, {seconds, kEaseOut, Vec2{target, target}}}));
}

Vec2 Switchboard::Cursor(bool lifted) const {
  Vec2 pointer = engine().pointer().pos();
  if (lifted) {
    pointer = doll::RaisedDrop(pointer, engine().options().platform, engine().phone().IsTablet());
  }
  const Vec2 origin = Obj(kBoard).AbsolutePos();
  // The clamp comes after the grip is added, so it is the wire's centre, not the pointer, that
  // stays within the border: a centre at x = 300 is held at 240.
  return Rules::Clamp({pointer.x - origin.x + grip_.x, pointer.y - origin.y + grip_.y});
}

void Switchboard::StartDrag(int wire) {
  if (IsSettled() || wire < 1 || wire > Rules::kWires) return;
  chosen_ = wire;
  // The wire is held where it was grabbed, not by its centre.
  const Vec2 pointer = engine().pointer().pos();
  const Vec2 origin = Obj(kBoard).AbsolutePos();
  const Vec2 centre = Obj(Wire(wire)).pos();
  // With the centre at x = 50 and the pointer at 62, both in board coordinates, the grip is -12,
  // and moving the pointer to 100 puts the centre at 88.
  grip_ = {centre.x - (pointer.x - origin.x), centre.y - (pointer.y - origin.y)};
  cmn_.Run(Sfx("aud_mmg_zz_switchboard_take"), Attach(Wire(wire), kFly),
           Meanwhile(Fade(Shadow(wire), 1, 0, kShadowFade)));
  // The wire shrinks back from its hover size as it is picked up, and the cursor returns to the
  // default.
  FocusWire(wire, false);
}

void Switchboard::DragWire() const {
  if (chosen_ != 0) Obj(Wire(chosen_)).SetPos(Cursor(false));
}

void Switchboard::DropWire() {
  // The hand is emptied first, so drag events that come during the flight no longer move the wire.
  const int wire = std::exchange(chosen_, 0);
  if (wire == 0 || IsSettled()) return;
  const Rules before = rules();
  // Cursor still needs the grip, so it is read before the grip is cleared. The raised point can
  // differ from where the last drag left the picture, which is why both paths first Put the wire
  // at the drop.
  const Vec2 drop = Cursor(true);
  grip_ = {};
  const Counts old_counts = before.CountLights();
  // From the start layout, wire 1 dropped at row 1, column 5 would cover columns 5 to 7, where
  // wire 4 lies, so there is no target and it goes home.
  const std::optional<Rules::Cell> target = before.CheckWirePos(wire, drop);
  const std::string object = Wire(wire);

  // Nowhere to go, or its own place: it flies back and nothing is saved.
  if (!target || *target == before.cell(wire)) {
    const Vec2 home = before.PlaceOf(wire);
    // A return of 100 units takes 0.3 s; the same distance to a new place takes 0.2 s.
    const double seconds = Rules::FlightTime(drop, home, /*returns=*/true);
    cmn_.Run(Lock(), Put(object, drop), Meanwhile(Fade(Shadow(wire), 0, 1, seconds)),
             MoveTo(object, home, seconds), Sfx("aud_mmg_zz_switchboard_drop"),
             Attach(object, kBoard), CheckWin());
    return;
  }
  Rules after = before;
  after.Place(wire, *target);
  const Vec2 place = after.PlaceOf(wire);
  const double seconds = Rules::FlightTime(drop, place, /*returns=*/false);
  // The lights change only once the wire has landed and hangs from the board again.
  Move(after, Put(object, drop), Meanwhile(Fade(Shadow(wire), 0, 1, seconds)),
       MoveTo(object, place, seconds), Sfx("aud_mmg_zz_switchboard_right"), Attach(object, kBoard),
       Relight(old_counts, after.CountLights()));
}

Steps Switchboard::Relight(const Counts& before, const Counts& after) const {
  Steps steps = CrossFades(before, after);
  // With no light changing there is neither a sound nor a pause.
  if (steps.empty()) return steps;
  const int sound = random().Between(1, 3);
  steps.push_back(Sfx(Name("aud_mmg_zz_switchboard_sound_{}", sound)));
  steps.push_back(Wait(kFade));
  return steps;
}

Steps Switchboard::Rearrange(const Rules& from, const Rules& to) const {
  Steps out, in;
  for (int wire = 1; wire <= Rules::kWires; ++wire) {
    if (from.cell(wire) == to.cell(wire)) continue;
    out.push_back(Meanwhile(Fade(Wire(wire), 1, 0, kFade)));
    in.push_back(Meanwhile(Fade(Wire(wire), 0, 1, kFade)));
  }
  // The target is captured by value because this runs later, when the caller's temporary rules are
  // gone. It seats every wire, moved or not, and brings all shadows back.
  const auto place = [to](Cmn& cmn) {
    for (int wire = 1; wire <= Rules::kWires; ++wire) {
      cmn.Obj(Wire(wire)).AttachTo(kBoard).SetPos(to.PlaceOf(wire));
      cmn.Obj(Shadow(wire)).SetAlpha(1);
    }
  };
  // The moved wires jump while they are invisible: the first Wait lets them fade out, and only
  // after placing do they fade in. The lights change during the fade-out.
  return InOrder(out, CrossFades(from.CountLights(), to.CountLights()), Wait(kFade), place, in,
                 Wait(kFade));
}

void Switchboard::Reset() {
  // With every wire on its start there is nothing to put back, and nothing is locked.
  if (IsSettled() || rules() == Rules()) return;
  const Rules before = rules();
  record().skip = false;
  Move(Rules(), Rearrange(before, Rules()));
}

// The twelve ends of six wires must spread over twelve columns, so a solved board has exactly one
// end in each. Wires that already stand in their solved cell do not fade.
Steps Switchboard::ShowSkip(const Rules& before) { return Rearrange(before, Rules::Solved()); }

// The lamps change over, the board fades and the switch is thrown.
Steps Switchboard::Finale() {
  // The first lamp runs alongside the second, which sets the pace: they change over between 0.5 s
  // and 1 s, and the second holds until 1.5 s before the board starts to fade.
  return {Meanwhile(Animate("spr_switchboard_game_lamp_1", Prop::kAlpha,
                            {{0, kLinear, 1.0}, {0.5, kLinear, 1.0}, {1, kLinear, 0.0}})),
          Animate("spr_switchboard_game_lamp_2", Prop::kAlpha,
                  {{0, kLinear, 0.0}, {0.5, kLinear, 0.0}, {1, kLinear, 1.0}, {1.5, kLinear, 1.0}}),
          FadeOut(kGame, 0.5),
          Sfx("aud_zz_switchboard_after_mmg_switch"),
          Show(kSwitch),
          Play(kSwitch)};
}

}  // namespace wh::level3
