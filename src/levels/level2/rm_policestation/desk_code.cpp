/*
 * Runs the code lock's entry, from a key click to the win or the wiped display. The bound handlers
 * pass each click to Press, which adds the digit to a copy of the rules and hands that copy to
 * Move with the steps that flash the key and update the display. Proceed tests the last digit: a
 * right one moves the hint on, a wrong one stores an empty entry.
 */
#include "levels/level2/rm_policestation/desk_code.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kKeyboard[] = "obj_vuvidusdesk_keyboard_2";
constexpr char kKeyboardLight[] = "spr_vuvidusdesk_keyboard_light";
constexpr char kDisplay[] = "txt_vuvidusdesk_password";
constexpr char kCaption[] = "txt_vuvidusdesk_note_text_14";
constexpr double kPressTime = 0.15;
// A wrong entry leaves the display dimmed.
constexpr double kDisplayAlpha = 0.8;

std::string HintPlace(int digit) { return Name("obj_vuvidusdesk_hint_{}", digit); }

// Holds until half a second, and is gone at one.
Keys FadeAfterHold() { return {{0, kLinear, 1.0}, {0.5, kLinear, 1.0}, {1, kLinear, 0.0}}; }

// Even keys show the display at 0.8 and odd ones hide it. The last of the eight has index 7, so
// the blink ends hidden at 1.5 seconds and the caller has to bring the alpha back.
Keys Blink() {
  Keys keys;
  const double times[] = {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.5};
  for (size_t i = 0; i < std::size(times); ++i) {
    keys.push_back({times[i], kEaseIn, i % 2 == 0 ? kDisplayAlpha : 0.0});
  }
  return keys;
}

}  // namespace

void DeskCode::Init() {
  win().HintsAt(HintPlace(DeskCodeRules::RightDigit(1)));
  auto& handlers = cmn_.level.engine.handlers();
  handlers.Bind("rm_policestation.zz_vuvidusdesk.ClickPassword",
                [this](int digit) { Press(digit); });
  handlers.Bind("rm_policestation.zz_vuvidusdesk.FocusPassword",
                [this](int digit, int inout) { Focus(digit, inout == 1); });
}

void DeskCode::Draw() {
  const DeskCodeRules code = rules();
  if (code.position() == DeskCodeRules::kFull) Obj(kKeyboard).SetInput(false);
  Obj(kDisplay).SetLiteral(code.Display());
}

// The rules are read when the step runs, not when it is built, so it shows the entry as stored by
// then. With `last` at 0 it blanks the display.
Step DeskCode::ShowEntry(int last) {
  return [this, last] { Obj(kDisplay).SetLiteral(rules().Display(last)); };
}

void DeskCode::Focus(int digit, bool on) {
  Hover(Name("txt_vuvidusdesk_pass_{}_focus", digit), on);
}

void DeskCode::Press(int digit) {
  DeskCodeRules code = rules();
  // Taken before Type moves the position on, so it is the place of the new digit. For the third
  // digit it is 3, the position becomes 4, and ShowEntry(3) shows three digits.
  const int at = code.position();
  if (at == DeskCodeRules::kFull) return;
  code.Type(digit);
  // Testing the fourth digit is enough, since an earlier wrong one would have cleared the entry.
  const bool full_and_right =
      code.position() == DeskCodeRules::kFull && !code.IsWrongAt(DeskCodeRules::kDigits);
  const std::string light = Name("spr_vuvidusdesk_pass_{}", digit);
  Move(code, Sfx("aud_zz_vuvidusdesk_click"),
       If([=] { return full_and_right; }, {Disable(kKeyboard)}),
       Meanwhile(Animate(
           kKeyboardLight, Prop::kAlpha,
           {{0, kLinear, 1.0}, {kPressTime, kLinear, 0.0}, {2 * kPressTime, kLinear, 1.0}})),
       Fade(light, 0, 1, kPressTime), ShowEntry(at), Fade(light, 1, 0, kPressTime));
}

void DeskCode::Proceed() {
  DeskCodeRules code = rules();
  // The digit just typed stands one before the position. An empty entry gives 0 here, which never
  // counts as wrong.
  if (!code.IsWrongAt(code.position() - 1)) {
    cmn_.Run(HintAt(win().name(), HintPlace(code.NextRightDigit())), Unlock());
    return;
  }
  code.Clear();
  // The empty entry is stored before the steps run, because ShowEntry reads the stored rules.
  Store(code);
  cmn_.Run(
      Lock(), HintAt(win().name(), HintPlace(code.NextRightDigit())),
      Sfx("aud_zz_vuvidusdesk_wrong"), Animate(kDisplay, Prop::kAlpha, Blink()), Unlock(),
      ShowEntry(0), [](Cmn& cmn) { cmn.Obj(kDisplay).SetAlpha(kDisplayAlpha); },
      // An entry left full by a load switched the keys off; a fresh one takes them again.
      Enable(kKeyboard));
}

// The monitor comes to life; the win's own steps hand over the radio and close the desk.
Steps DeskCode::Finale() {
  return {Sfx("aud_zz_vuvidusdesk_win_mmg"),
          Meanwhile(Animate(kDisplay, Prop::kAlpha, FadeAfterHold())),
          Animate(kCaption, Prop::kAlpha, FadeAfterHold()),
          Delete("spr_vuvidusdesk_pc_power_1"),
          Show("anm_vuvidusdesk_monitor"),
          Play("anm_vuvidusdesk_monitor", "func_monitor"),
          Wait(1)};
}

}  // namespace wh::level2
