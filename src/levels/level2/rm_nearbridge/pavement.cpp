/*
 * Shows the jimmy puzzle over the pavement zone and turns button presses into new layouts.
 * OpenMg() raises the overlay. RotatePart() and ChangePart() then work on a copy of the rules and
 * hand it to Move() with the steps that show the change, while ChangeView() alters only the view.
 * Which view is up lives in view_, outside the saved layout, so Reset() and ShowSkip() go through
 * TurnTo() to return to view 1. Another shared flag, active_, runs from opening to the finale or
 * the zone's closing, and decides whether closing calls Leave().
 */
#include "levels/level2/rm_nearbridge/pavement.h"

#include <algorithm>

#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/texts.h"
#include "story/highlight.h"

namespace wh::level2 {

using namespace steps;

namespace {

using Rules = PavementRules;

constexpr char kOverlay[] = "obj_pavement_game";
constexpr char kLayer[] = "obj_pavement_layer_1";
constexpr char kGate[] = "gmg_pavement_jimmy";
constexpr char kPlaced[] = "spr_pavement_jimmy_small";
constexpr char kSuitcase[] = "anm_pavement_suitcase";
constexpr int kTurnButton = 2;
constexpr int kPreviousButton = 3;
constexpr int kNextButton = 4;
// Turning parts, chosen-part glows and the arrow buttons share this time, so that they finish
// together.
constexpr double kTurnTime = 0.3;
constexpr double kViewTime = 0.5;
// From the overlay's coming until the layout is tested.
constexpr double kOpenPause = 0.3;
constexpr Color kEnabled{1, 1, 1};
constexpr Color kDisabled{0.6, 0.6, 0.6};

std::string Picture(int view, int part, int side) {
  return Name("spr_pavement_jimmy_{}_part_{}_{}", view, part, side);
}
// The glow is named for view 1 only; view 2 has none here.
std::string Glow(int part, int side) {
  return Name("spr_pavement_jimmy_1_part_{}_{}_focus", part, side);
}
std::string View(int view) { return Name("obj_pavement_jimmy_{}", view); }
std::string Button(int number) { return Name("spr_pavement_button_{}", number); }

Step HideNote() {
  return [](Cmn& cmn) { cmn.level.texts.HideNote({.fade = false}); };
}

// The fade-out is started without waiting, so both run together and the step lasts `seconds`, not
// twice that.
Step CrossFade(std::string from, std::string to, double seconds) {
  return InOrder(Meanwhile(Fade(std::move(from), 1, 0, seconds)),
                 Fade(std::move(to), 0, 1, seconds));
}

}  // namespace

Pavement::Pavement(Place& pavement) : PuzzleOf(pavement, "pavement") {}

void Pavement::Init() {
  win().HintsAt(kGate);
  Bind("OpenMg", [this] { cmn_.Run(OpenMg()); });
  Bind("ChangeView", [this] { ChangeView(); });
  Bind("RotatePart", [this] { RotatePart(); });
  Bind("ChangePart", [this](int dir) { ChangePart(dir); });
  Bind("FocusButton", [this](int number, int in) { FocusButton(number, in != 0); });

  // The view stays as the player left it, until the level starts again.
  place_.OnPreOpen([this] { Prepare(); });
  // Closing calls Leave() only while the puzzle is up. After the finale active_ is already false,
  // so nothing is left to do here.
  place_.OnPreClose([this] {
    if (!active_) return;
    active_ = false;
    Leave();
  });
  place_.OnClose(If(Done("use_jimmy") && !Done("win_pavement"), {Conceal(kOverlay)}), HideNote());

  // The suitcase stays open, and what it held can be taken.
  win().End(Delete(kGate, kOverlay, kPlaced, "spr_nearbridge_pavement_bag_close"),
            Show("spr_nearbridge_pavement_bag_open", "spr_nearbridge_pavement_angel",
                 "spr_nearbridge_pavement_belt"),
            Rest(kSuitcase, "func_bag_open"), Enable(kSuitcase, "obj_pavement_case_inside"));
}

void Pavement::Reset() {
  if (IsSettled()) return;
  const Rules before = rules();
  // The layout alone is not enough for this test: the start layout seen in view 2 still has to go
  // back to view 1.
  if (view_ == 1 && before.ToLayout() == Rules().ToLayout()) return;
  record().skip = false;
  Steps steps = TurnTo(before, Rules());
  // The last part becomes the chosen one: the glow leaves the chosen part and the part buttons
  // turn, both at a turn's pace, also when nothing else moves back.
  const int chosen = before.chosen();
  std::string fading;
  if (chosen != Rules::kParts) {
    fading = Glow(chosen, before.side(chosen));
    Obj(fading).FadeTo(0, kTurnTime);
  } else if (before.side(chosen) != Rules().side(chosen)) {
    // It stays as it stands while the part turns back, until the redraw.
    Obj(Glow(chosen, before.side(chosen))).StopAnimation(Prop::kAlpha);
  }
  SetPartButtons(Rules::kParts, kTurnTime);
  // DrawLayout() is used rather than Draw(), which would set the arrow buttons' colours at once.
  // If only the choice moved, say from part 4 to part 2, TurnTo() waits 0 seconds, so this redraw
  // comes while the old glow and the buttons are still fading.
  Move(Rules(), steps, [this, fading] { DrawLayout(fading); });
}

Step Pavement::OpenMg() {
  return InOrder(
      Lock(), [this] { active_ = true; },
      Meanwhile(
          Animate(kLayer, Prop::kPos, {{0, kLinear, Vec2{0, 0}}, {0.7, kLinear, Vec2{-71, 108}}})),
      Animate(kLayer, Prop::kScale, {{0, kLinear, 1}, {0.7, kLinear, 1.5}}), FadeIn(kOverlay, 0.5),
      Reveal(kOverlay),
      [this] {
        // The zoom is undone in one go once the overlay is up, so the zone has its normal size and
        // place when the puzzle goes.
        Obj(kLayer).SetScale({1, 1}).SetPos({0, 0});
      },
      Begin(kOpenPause));
}

void Pavement::Draw() {
  DrawLayout();
  SetPartButtons(rules().chosen(), 0);
}

void Pavement::DrawLayout(std::string_view fading) const {
  const Rules now = rules();
  for (int part = 1; part <= Rules::kParts; ++part) {
    for (int side = 1; side <= Rules::kSides; ++side) {
      if (Glow(part, side) != fading) StopGlow(part, side);
      for (int view = 1; view <= 2; ++view) {
        // Pictures of both views are set, so ChangeView() need only fade the two view objects.
        // With side 3 showing, the alphas of sides 1 to 3 are 0, 0 and 1.
        Obj(Picture(view, part, side)).SetAlpha(side == now.side(part));
      }
    }
  }
  Obj(View(1)).SetAlpha(view_ == 1);
  Obj(View(2)).SetAlpha(view_ == 2);
  // This must follow the loop above, which stops the chosen part's glow too.
  ChosenAnim(now.chosen());
}

// The glow rises to 0.8, then pulses down to 0.3 and back every two seconds. The loop starts and
// ends at 0.8, so it joins the rise and itself without a jump.
void Pavement::ChosenAnim(int part) const {
  const std::string glow = Glow(part, rules().side(part));
  Obj(glow).Animate(Prop::kAlpha, {{0, kLinear, 0}, {kTurnTime, kLinear, 0.8}}, [this, glow] {
    Obj(glow).AnimateLoop(Prop::kAlpha,
                          {{0, kEaseInOut, 0.8}, {1, kEaseInOut, 0.3}, {2, kEaseInOut, 0.8}});
  });
}

void Pavement::StopGlow(int part, int side) const {
  Obj(Glow(part, side)).StopAnimation(Prop::kAlpha).SetAlpha(0);
}

void Pavement::SetButton(int number, bool enabled, double seconds) const {
  const Object button = Obj(Button(number));
  // Input changes at once, even when the colour takes `seconds` to follow.
  button.SetInput(enabled);
  const Color to = enabled ? kEnabled : kDisabled;
  if (seconds <= 0) {
    button.SetColor(to);
    return;
  }
  button.Animate(Prop::kColor, {{0, kLinear, button.color()}, {seconds, kLinear, to}});
}

void Pavement::SetPartButtons(int chosen, double seconds) const {
  SetButton(kNextButton, chosen != Rules::kParts, seconds);
  SetButton(kPreviousButton, chosen != 1, seconds);
}

void Pavement::FocusButton(int number, bool in) {
  level_.cursors.ShowCursor(in ? CURSOR_HAND : CURSOR_DEFAULT);
  FadeHighlight(Obj("spr_pavement_button_{}_focus", number), in, 0.3);
}

void Pavement::ChangeView() {
  if (IsSettled()) return;
  const int chosen = rules().chosen();
  const int from = view_;
  view_ = from == 1 ? 2 : 1;
  const bool back = view_ == 1;
  SetButton(kTurnButton, back, kViewTime);
  // An arrow at the end of the range is already disabled and must stay so in view 1. With part 4
  // chosen, only the previous button follows the view.
  if (chosen != Rules::kParts) SetButton(kNextButton, back, kViewTime);
  if (chosen != 1) SetButton(kPreviousButton, back, kViewTime);
  cmn_.Run(Lock(), Sfx("aud_mmg_zz_pavement_change"), Meanwhile(Fade(View(from), 1, 0, kViewTime)),
           Fade(View(view_), 0, 1, kViewTime), Unlock());
}

void Pavement::RotatePart() {
  Rules after = rules();
  const int part = after.chosen();
  // The side is read before Turn() changes the copy, as the fade needs both: side 3 goes to side
  // 1. Only view 1 is faded, because the turn button is disabled in view 2; Draw() then brings
  // view 2 into line.
  const int side = after.side(part);
  after.Turn();
  Move(after, Sfx("aud_mmg_zz_pavement_click_arrow"),
       CrossFade(Picture(1, part, side), Picture(1, part, after.side(part)), kTurnTime),
       [this] { Draw(); });
}

void Pavement::ChangePart(int dir) {
  Rules after = rules();
  const int from = after.chosen();
  after.Choose(dir);
  const int to = after.chosen();
  const std::string glow = Glow(from, after.side(from));
  // The glow is pulsing, so its fade-out starts from the alpha it has now.
  const double alpha = Obj(glow).alpha();
  SetPartButtons(to, kTurnTime);
  // rules() still holds the old choice here, but choosing turns no part, so the side it gives for
  // `to` is right.
  ChosenAnim(to);
  Move(
      after, Sfx("aud_mmg_zz_pavement_click_arrow"),
      [this, glow] { Obj(glow).StopAnimation(Prop::kAlpha); }, Fade(glow, alpha, 0, kTurnTime));
}

// Part of the work happens during the call (view_, the turn button, glows, hidden pictures) and
// the rest in the returned steps, so callers should run those straight away.
Steps Pavement::TurnTo(const Rules& before, const Rules& after) {
  Steps steps;
  // Back from the profile takes the view's fade; in the first view only the turned parts move.
  double seconds = 0;
  if (view_ == 2) {
    seconds = kViewTime;
    view_ = 1;
    SetButton(kTurnButton, true, kViewTime);
    // The first view comes in showing `after` already.
    for (int part = 1; part <= Rules::kParts; ++part) {
      for (int side = 1; side <= Rules::kSides; ++side) {
        StopGlow(part, side);
        Obj(Picture(1, part, side)).SetAlpha(side == after.side(part));
      }
    }
    steps.push_back(Meanwhile(Fade(View(2), 1, 0, kViewTime)));
    steps.push_back(Meanwhile(Fade(View(1), 0, 1, kViewTime)));
    steps.push_back(Wait(seconds));
    return steps;
  }
  for (int part = 1; part <= Rules::kParts; ++part) {
    if (before.side(part) == after.side(part)) continue;
    // The parts turn together, so the wait is the longest turn, not the sum: 0.3 seconds for one
    // part or four, 0 for none.
    seconds = std::max(seconds, kTurnTime);
    // The chosen part's glow is the caller's.
    if (part != before.chosen()) StopGlow(part, before.side(part));
    steps.push_back(Meanwhile(CrossFade(Picture(1, part, before.side(part)),
                                        Picture(1, part, after.side(part)), kTurnTime)));
  }
  steps.push_back(Wait(seconds));
  return steps;
}

Steps Pavement::ShowSkip(const Rules& before) {
  Steps steps = TurnTo(before, Rules::Solved());
  // TurnTo() leaves the chosen part's glow to its caller when view 1 is up, so it is put out here
  // before the steps run.
  StopGlow(before.chosen(), before.side(before.chosen()));
  steps.push_back([this] { Draw(); });
  return steps;
}

Steps Pavement::Finale() {
  // Cleared first, so that closing the zone from here on no longer calls Leave().
  return {[this] { active_ = false; },
          Delete(kGate, kPlaced),
          Animate(View(1), Prop::kAlpha, {{0, kLinear, 1}, {1, kLinear, 1}, {1.5, kLinear, 0}}),
          Sfx("aud_mmg_zz_pavement_win"),
          Show("anm_pavement_jimmy_win"),
          Play("anm_pavement_jimmy_win", "func_jimmy_win"),
          FadeOut(kOverlay, 0.5),
          Rewind(kSuitcase, "func_bag_open"),
          Sfx("aud_zz_pavement_open_case_after_win"),
          Play(kSuitcase, "func_bag_open")};
}

}  // namespace wh::level2
