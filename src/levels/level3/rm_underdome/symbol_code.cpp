/*
 * Runs a keypad on which each press fills one position of a stored entry and lights its star. A
 * click is turned into a new entry and handed on with its animation, and the follow-up step then
 * either moves the hint to the next key or wipes the entry. Drawing rebuilds the stars and the
 * hint from the stored entry alone. After the win the same class serves the power screen, whose
 * clicks are ignored until then.
 */
#include "levels/level3/rm_underdome/symbol_code.h"

#include "game/interface/focus_fade.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kKeypad[] = "obj_computers_buttons";
constexpr char kPasswordScreen[] = "obj_computers_screen_password";
constexpr char kPowerScreen[] = "obj_computers_screen_power";
constexpr char kPrompt[] = "txt_computers_enter_password";
constexpr char kError[] = "txt_computers_wrong_password";
constexpr char kTimer[] = "tmr_computers_screen_timer";
constexpr double kStarFade = 0.1;
constexpr double kPressTime = 0.15;
constexpr double kPressDepth = 10;
constexpr int kCancel = 2;

std::string Key(int key) { return Name("spr_computers_button_{}", key); }
std::string Star(int position) { return Name("spr_computers_star_{}", position); }
std::string ScreenPart(int button, std::string_view part) {
  return Name("spr_computers_screen_button_{}_{}", button, part);
}
std::string ScreenLabel(int button) { return Name("txt_computers_screen_button_{}", button); }

// The step hands its continuation to the timer, so whatever follows in a sequence waits until the
// time runs out.
Step RunTimer(double seconds) {
  return [seconds](Cmn& cmn, Callback next) { cmn.Obj(kTimer).StartTimer(seconds, next); };
}

// The key sinks and comes back up, its highlight with it.
Step PressDown(const std::string& object) {
  return Animate(
      object, Prop::kY,
      {{0, kEaseOut, 0.0}, {kPressTime, kEaseOut, kPressDepth}, {2 * kPressTime, kEaseOut, 0.0}});
}

}  // namespace

void SymbolCode::Init() {
  win().HintsAt(Key(SymbolCodeRules::kRightCode.front()));
  Bind("OnClick", [this](int key) { OnClick(key); });
  Bind("OnButtonHover", [this](int key, int on) { OnButtonHover(key, on == 1); });
  Bind("OnScreenClick", [this](int button) { OnScreenClick(button); });
  Bind("OnScreenHover", [this](int button, int on) { OnScreenHover(button, on == 1); });

  place_.OnPreOpen([this] { Prepare(); });
  // A saved entry is checked again: an interrupted win completes, a wrong one clears.
  place_.OnOpen(If(Done("use_codenumber") && !Done(win().name()), {Lock(), CheckWin()}));

  win().End(Delete("spr_underdome_screen_1", kPasswordScreen), Disable(kKeypad),
            Show("spr_underdome_screen_2"), Reveal(kPowerScreen));
}

// With all five positions filled, NextKey stays on the last key, 9, so there is a key to point at
// even then.
void SymbolCode::PointHintAt(const SymbolCodeRules& code) {
  cmn_.Run(HintAt(win().name(), Key(code.NextKey())));
}

void SymbolCode::Draw() {
  const SymbolCodeRules code = rules();
  PointHintAt(code);
  for (int position = 1; position <= SymbolCodeRules::kPositions; ++position)
    Obj(Star(position)).SetAlpha(code.IsFilled(position) ? 1 : 0);
}

// The key's range is checked here because Press stores whatever number it is given.
void SymbolCode::OnClick(int key) {
  if (IsSettled() || key < 1 || key > SymbolCodeRules::kKeys) return;
  SymbolCodeRules code = rules();
  // Read before Press, which moves Current on: with 3, 5 entered it is 3, so the new key lights
  // star 3 and not star 4.
  const int position = code.Current();
  if (position > SymbolCodeRules::kPositions) return;
  code.Press(key);
  Move(code, Sfx("aud_mmg_zz_computers_click"), Meanwhile(FadeIn(Star(position), kStarFade)),
       Meanwhile(PressDown(Key(key) + "_focus")), PressDown(Key(key)));
}

void SymbolCode::Proceed() {
  const SymbolCodeRules code = rules();
  // A correct beginning is not wrong: 3, 5 goes on to hint at 4, while 3, 4 fails at its second
  // symbol and is cleared at once.
  if (!code.IsWrong()) {
    PointHintAt(code);
    return cmn_.Run(Unlock());
  }
  // The error blinks twice, then the stars of the entry go out.
  const int entered = code.Current() - 1;
  // The number of lit stars is taken before this, since an empty entry would give 0 and leave them
  // lit.
  Store(SymbolCodeRules());
  PointHintAt(SymbolCodeRules());
  Steps stars;
  for (int position = 1; position <= entered; ++position)
    stars.push_back(Meanwhile(Fade(Star(position), 1, 0, kStarFade)));
  // The error holds the sequence for 0.8 seconds, then the stars fade for 0.1 while the timer
  // waits for them, so input returns at about 0.9.
  cmn_.Run(Lock(), Sfx("aud_mmg_zz_computers_wrong"),
           Meanwhile(Animate(
               kPrompt, Prop::kAlpha,
               {{0, kLinear, 1.0}, {0.1, kLinear, 0.0}, {0.9, kLinear, 0.0}, {1, kLinear, 1.0}})),
           Animate(kError, Prop::kAlpha,
                   {{0, kLinear, 0.0},
                    {0.1, kLinear, 1.0},
                    {0.2, kLinear, 1.0},
                    {0.4, kLinear, 0.0},
                    {0.5, kLinear, 1.0},
                    {0.6, kLinear, 1.0},
                    {0.8, kLinear, 0.0}}),
           stars, RunTimer(0.1), Unlock());
}

// The password screen gives way to the power screen.
Steps SymbolCode::Finale() {
  return {Sfx("aud_mmg_zz_computers_right"), Meanwhile(Fade(kPasswordScreen, 1, 0, 0.5)),
          Fade(kPowerScreen, 0, 1, 0.5)};
}

// The keypad's hand shows in every game mode.
void SymbolCode::OnButtonHover(int key, bool on) const {
  level_.cursors.Set(on ? CURSOR_HAND : CURSOR_DEFAULT);
  FadeFocus(Obj(Key(key) + "_focus"), on, kAnimTime, kEaseOut);
}

void SymbolCode::OnScreenHover(int button, bool on) const {
  if (on) {
    level_.cursors.ShowCursor(CURSOR_HAND);
  } else {
    level_.cursors.Set(CURSOR_DEFAULT);
  }
  Obj(ScreenPart(button, "on")).SetAlpha(on);
  Obj(ScreenPart(button, "select")).SetAlpha(on);
  Obj(ScreenLabel(button)).SetAlpha(on);
  Obj(ScreenLabel(button) + "_green").SetAlpha(!on);
}

void SymbolCode::OnScreenClick(int button) {
  // Once the power-off is marked, further clicks do nothing, so it can't fire twice.
  if (!IsWon() || cmn_.IsEventDone("clk_takeoffhelmetbutton")) return;
  // Cancel only blinks and leaves the screen as it was; a click with any other number switches the
  // power off.
  if (button == kCancel) {
    return cmn_.Run(Locked(Sfx("aud_mmg_zz_computers_cancel"),
                           Animate(ScreenPart(kCancel, "on_red"), Prop::kAlpha,
                                   {{0, kLinear, 0.0},
                                    {0.1, kLinear, 1.0},
                                    {0.2, kLinear, 0.0},
                                    {0.3, kLinear, 1.0},
                                    {0.4, kLinear, 0.0}})));
  }
  // The event is marked first, and the zone closes last, after the changed screen has stayed up
  // for a second.
  cmn_.Run(Lock(), Sfx("aud_mmg_zz_computers_off_power"), MarkAndFire("clk_takeoffhelmetbutton"),
           Hide("txt_computers_power_on", "spr_computers_screen_power"),
           Show("txt_computers_power_off", "txt_computers_buttons_on"), RunTimer(1), Unlock(),
           steps::CloseZone());
}

}  // namespace wh::level3
