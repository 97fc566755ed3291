/*
 * Shows each pane at the angle its quarter-turn count in the rules gives. A click advances a copy
 * of those rules and passes it to Move along with the animation.
 */
#include "levels/level4/rm_outsidestation/station_window.h"

#include <numbers>

namespace wh::level4 {

using namespace steps;
using Rules = StationWindowRules;

namespace {

constexpr double kQuarter = std::numbers::pi / 2;
constexpr double kTurnTime = 0.25;

std::string Pane(int pane) { return Name("spr_stationwindow_pane_{}", pane); }

}  // namespace

void StationWindow::Init() {
  win().HintsAt("spr_stationwindow_pane_1");
  Bind("TurnPane", [this](int pane) { TurnPane(pane); });
  PlayableWhen(Done("use_puzzlepiece", "use_lasso"));
}

void StationWindow::Draw() {
  const Rules glass = rules();
  for (int pane = 1; pane <= Rules::kPanes; ++pane) {
    Obj(Pane(pane)).SetAngle(glass.TurnsOf(pane) * kQuarter);
  }
}

void StationWindow::TurnPane(int pane) {
  // The range check must precede TurnsOf, whose at() throws for a pane outside 1 to 4.
  if (IsSettled() || pane < 1 || pane > Rules::kPanes) return;
  Rules after = rules();
  // Read before Turn wraps the count: a pane at 3 then animates from 270 to 360 degrees, not back
  // through 0.
  const double from = after.TurnsOf(pane) * kQuarter;
  after.Turn(pane);
  Move(after, Sfx("aud_mmg_zz_stationwindow_turn"),
       Animate(Pane(pane), Prop::kAngle,
               {{0, kEaseInOut, from}, {kTurnTime, kEaseInOut, from + kQuarter}}),
       [this] { Draw(); });
}

// The star lights up behind the whole glass before the window swings open.
Steps StationWindow::Finale() {
  return {Sfx("aud_zz_stationwindow_open"), FadeIn("spr_stationwindow_glow", 0.5), Wait(0.5)};
}

}  // namespace wh::level4
