/*
 * Shows and plays the safe's dial: the digits and the knob come from `rules()`, and the marker,
 * lamps and hint follow from them. A click turns a copy of the rules, builds the animations that
 * fit the result and hands both to `Move`. `Draw` sets the same picture without animation, so a
 * change to how a set, current or waiting window looks belongs in both. Once solved, `Finale`
 * opens the door, and the `win()` event in `DeclareSafe` fixes the resting state.
 */
#include "levels/level4/rm_lvl4policestation/safe_dial.h"

#include <numbers>

#include "engine/engine.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kKnob[] = "spr_lvl4safe_keylocker";
constexpr char kMarker[] = "spr_lvl4safe_dial";
constexpr char kLeft[] = "spr_lvl4safe_arrow_left";
constexpr char kRight[] = "spr_lvl4safe_arrow_right";
constexpr char kDoor[] = "obj_lvl4safe_safe_mmg";
constexpr char kCoverOpen[] = "spr_lvl4safe_safe_cover_open";
constexpr char kBolts[] = "anm_firecabinet_safe";
constexpr double kTurnTime = 0.3;
// One position of the knob, counter-clockwise: 36 degrees.
constexpr double kStep = 2 * std::numbers::pi / SafeDialRules::kPositions;
constexpr std::array<double, SafeDialRules::kDigits> kMarkerX = {-43, -14, 17, 46};
constexpr double kDoorSwing = 256;

std::string Digit(int at) { return Name("txt_lvl4safe_number_{}", at); }
// The lamp over a window, lit once its digit is right and set for good.
std::string Lamp(int at) { return Name("spr_lvl4safe_set_{}", at); }
// A window still to come reads dim, so that its 0 is not taken for a digit already set.
constexpr double kWaitingAlpha = 0.3;

}  // namespace

void SafeDial::Init() {
  win().HintsAt(kLeft);
  cmn_.level.engine.handlers().Bind("rm_lvl4policestation.zz_lvl4safe.OnArrowClick",
                                    [this](int step) { OnArrowClick(step); });
  PlayableWhen(Done("use_lvl4safecode"));
}

// The arrow is chosen when the step runs, so it follows the latest turn. With the first digit at
// 8, knob 3 points right (-1), but one turn to 4 makes left (+1) the shorter way.
Step SafeDial::PointHint() {
  return [this] { cmn_.Run(HintAt(win().name(), rules().Towards() == 1 ? kLeft : kRight)); };
}

Step SafeDial::SetKnob() {
  return [this] { Obj(kKnob).SetAngle(rules().knob() * kStep); };
}

void SafeDial::Draw() {
  const SafeDialRules dial = rules();
  for (int at = 1; at <= SafeDialRules::kDigits; ++at) {
    // With digits 8, 0, 0, 0 the first window is set, the second is current at full alpha, and the
    // last two stay dim.
    const bool set = dial.IsSolved() || at < dial.Current();
    Obj(Digit(at))
        .SetLiteral(std::to_string(dial.digit(at)))
        .SetAlpha(set || at == dial.Current() ? 1 : kWaitingAlpha);
    Obj(Lamp(at)).SetAlpha(set ? 1 : 0);
  }
  cmn_.Run(SetKnob(), PointHint());
  // A solved dial has no current digit, and index -1 would throw.
  if (dial.Current() != 0) Obj(kMarker).SetX(kMarkerX.at(dial.Current() - 1));
}

void SafeDial::OnArrowClick(int step) {
  if (IsSettled() || (step != 1 && step != -1)) return;
  SafeDialRules dial = rules();
  const double from = dial.knob() * kStep;
  // Taken before `Turn`, which may move `Current()` on; the lamp and the new digit belong to this
  // window.
  const int at = dial.Current();
  const bool right = dial.Turn(step);
  const int next = dial.Current();
  const Object marker = Obj(kMarker);
  Steps after;
  if (right) after.push_back(Sfx("aud_zz_lvl4safe_right"));
  // The right digit stays set by itself: its lamp lights, and the next window wakes.
  if (right) after.push_back(Meanwhile(FadeIn(Lamp(at), kTurnTime)));
  if (right && next != 0) {
    after.push_back(Meanwhile(Fade(Digit(next), kWaitingAlpha, 1, kTurnTime)));
    after.push_back(MoveTo(kMarker, {kMarkerX.at(next - 1), marker.pos().y}, kTurnTime));
  }
  // The angle runs past the full circle so that the knob never spins back: from 9 to 0 it goes
  // from 324 to 360 degrees, and `SetKnob` then puts it at 0.
  Move(
      dial, Sfx("aud_zz_lvl4safe_click"),
      [this, at, digit = dial.digit(at)] { Obj(Digit(at)).SetLiteral(std::to_string(digit)); },
      Animate(kKnob, Prop::kAngle, {{0, kLinear, from}, {kTurnTime, kLinear, from + step * kStep}}),
      SetKnob(), after);
}

void SafeDial::Proceed() { cmn_.Run(PointHint(), Unlock()); }

// The bolts slide back and the door swings open.
Steps SafeDial::Finale() {
  constexpr double kSwing = 0.5;
  // Narrowing the door while shifting it makes it seem to turn on its edge. The cover ends at
  // scale 1, which the `win()` event also sets.
  return {
      FadeOut(kMarker, kTurnTime),
      Sfx("aud_zz_lvl4safe_open_door_safe"),
      Show(kBolts),
      Play(kBolts, "func_open_bolt"),
      Meanwhile(Animate(kDoor, Prop::kX, {{0, kLinear, 0.0}, {kSwing, kLinear, kDoorSwing}})),
      Meanwhile(Animate(kDoor, Prop::kScaleX, {{0, kLinear, 1.0}, {kSwing, kLinear, 0.0}})),
      Meanwhile(Fade(kDoor, 1, 0, kSwing)),
      Meanwhile(Animate(kCoverOpen, Prop::kScaleX, {{0, kLinear, 0.0}, {kSwing, kLinear, 1.0}})),
      Fade(kCoverOpen, 0, 1, kSwing)};
}

}  // namespace wh::level4
