/*
 * Runs the wave puzzle on the radio's screen, where four switches each pick one of three wave
 * segments. OpenMg zooms in and begins play, and ClickSwitch passes each new state to Move
 * together with its animation. Draw sets the same picture at once, without animation. On a win,
 * Finale prints the safe's code before the screen fades, and the win's End leaves the tuned radio
 * in the cabinet.
 */
#include "levels/level1/rm_memoryshard/radio_wave.h"

#include "engine/base/random.h"
#include "levels/level1/rm_memoryshard/safe_dial_rules.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr char kStartControl[] = "gmg_filecabinet_radiowave";
constexpr char kCabinet[] = "obj_filecabinet_layer_1";
constexpr char kScreen[] = "obj_filecabinet_game";

// Indexed by position minus 1: position 1 stands at 0.9, position 2 at 0 and position 3 at -0.9.
constexpr double kAngles[] = {0.9, 0, -0.9};
constexpr int kHandleSounds = 3;
constexpr double kZoomTime = 0.7;
constexpr double kOpenPause = 0.3;
constexpr double kTurnTime = 0.3;
constexpr double kTurnAllTime = 0.5;
constexpr double kDigitTime = 0.2;

std::string Switch(int number) { return Name("spr_filecabinet_switch_{}", number); }

std::string Segment(int number, int position) {
  return Name("spr_filecabinet_wave_part_{}_{}", number, position);
}

Step TurnSwitch(int number, int from, int to, double seconds) {
  return Animate(Switch(number), Prop::kAngle,
                 {{0, kLinear, kAngles[from - 1]}, {seconds, kLinear, kAngles[to - 1]}});
}

Step ChangeSegment(int number, int from, int to, double seconds) {
  return InOrder(Meanwhile(FadeOut(Segment(number, from), seconds)),
                 FadeIn(Segment(number, to), seconds));
}

// All the turns run side by side, so the closing wait is what holds the sequence until they end.
// Switches that don't move are skipped, or their segment would fade out and in at once. From the
// start to the solution switch 3 goes from 3 straight to 1.
Steps TurnAll(const RadioWaveRules& before, const RadioWaveRules& after) {
  Steps all;
  for (int number = 1; number <= RadioWaveRules::kSwitches; ++number) {
    const int from = before.position(number);
    const int to = after.position(number);
    if (from == to) continue;
    all.push_back(Meanwhile(TurnSwitch(number, from, to, kTurnAllTime)));
    all.push_back(Meanwhile(ChangeSegment(number, from, to, kTurnAllTime)));
  }
  return InOrder(all, Wait(kTurnAllTime));
}

// Each step captures its own copy of the text so far, so the code grows digit by digit. The digits
// come from the safe's own rules, which keeps the two puzzles in agreement.
Steps PrintCode() {
  Steps all;
  std::string printed;
  for (const int digit : SafeDialRules::Solved().positions) {
    printed += std::to_string(digit);
    all.push_back(
        [printed](Cmn& cmn) { cmn.Obj("txt_filecabinet_game_code").SetLiteral(printed); });
    all.push_back(Wait(kDigitTime));
  }
  return all;
}

Steps ShowTunedRadio() {
  return InOrder(Delete(kStartControl), Show("spr_filecabinet_radio_win"),
                 Start("anm_filecabinet_wave", "func_way_wright_small"));
}

}  // namespace

void RadioWave::Init() {
  Bind("OpenMg", [this] { cmn_.Run(OpenMg()); });
  Bind("ClickSwitch", [this](int number) { ClickSwitch(number); });
  Bind("FocusSwitch", [this](int number, int on) { Hover(Switch(number) + "_focus", on != 0); });

  place_.OnPreOpen([this] { Prepare(); });
  place_.OnPreClose([this] { Leave(); });
  place_.OnClose(Conceal(kScreen));
  win()
      .HintsAt(kStartControl)
      .End(ShowTunedRadio(), Delete(kScreen), Enable("anm_filecabinet_box"),
           Show("spr_memoryshard_cabinet_code"));
}

// The step is built while the cabinet is being declared, so whether the puzzle is solved is asked
// through a condition when the step runs. The cabinet's zoom is undone only once the screen is up
// and covers the jump.
Step RadioWave::OpenMg() {
  const auto zoom_out = [this] { Obj(kCabinet).StopAnimations().SetScale(1).SetPos({0, 0}); };
  const Condition unsolved = [this] { return !IsSolved(); };
  return InOrder(
      Lock(), [this] { Obj(kCabinet).ScaleTo(1.5, kZoomTime); },
      MoveTo(kCabinet, {127, 127}, kZoomTime), FadeIn(kScreen, 0.5), Reveal(kScreen), zoom_out,
      If(unsolved, {Begin(), Locked(Wait(kOpenPause))}, {Wait(kOpenPause), Begin()}));
}

// A switch turns back at either end. Switch 2 starts at 2 going up, so it shows 3, 2 and then 1,
// its right position, on the third click.
void RadioWave::ClickSwitch(int number) {
  RadioWaveRules after = rules();
  const int from = after.position(number);
  after.Turn(number);
  const int to = after.position(number);
  const int sound = random().Between(1, kHandleSounds);
  Move(after, Sfx(Name("aud_mmg_zz_filecabinet_click_handle_{}", sound)),
       TurnSwitch(number, from, to, kTurnTime), ChangeSegment(number, from, to, kTurnTime));
}

// With every switch at its starting position there is nothing to animate, so the reset is skipped.
void RadioWave::Reset() {
  if (rules().positions != RadioWaveRules().positions) PuzzleOf::Reset();
}

void RadioWave::Draw() {
  const RadioWaveRules now = rules();
  for (int number = 1; number <= RadioWaveRules::kSwitches; ++number) {
    Obj(Switch(number)).SetAngle(kAngles[now.position(number) - 1]);
    for (int position = 1; position <= RadioWaveRules::kPositions; ++position) {
      Obj(Segment(number, position)).SetAlpha(position == now.position(number));
    }
  }
}

Steps RadioWave::ShowReset(const RadioWaveRules& before) { return TurnAll(before, {}); }

Steps RadioWave::ShowSkip(const RadioWaveRules& before) {
  return TurnAll(before, RadioWaveRules::Solved());
}

Steps RadioWave::Finale() {
  return InOrder(Sfx("aud_mmg_zz_filecabinet_radio_code"), ShowTunedRadio(), PrintCode(), Wait(1),
                 FadeOut(kScreen, 0.5));
}

}  // namespace wh::level1
