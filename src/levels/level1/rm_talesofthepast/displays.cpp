/*
 * Runs a board of twelve figurines that are swapped in pairs until each stands on its own place,
 * which opens a box. A click becomes a new state through DisplaysRules::Clicked, and Move gets
 * that state with the steps that show the change. Draw sets the whole board from the state without
 * animation, while the Show methods animate from one state to another. Swap, reset and skip share
 * the flight in Rearrange, which does not wait, so they add the wait themselves.
 */
#include "levels/level1/rm_talesofthepast/displays.h"

#include <cmath>

#include "game/mechanics/cursor_kinds.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr char kBoard[] = "obj_displays_minigame";
constexpr char kStart[] = "gmg_displays_figurines";
constexpr char kBox[] = "anm_displays_box";
constexpr char kClickSound[] = "aud_mmg_zz_displays_click";
constexpr int kCount = DisplaysRules::kCount;
constexpr double kBoardTime = 0.5;
constexpr double kFlightTime = 0.5;
constexpr double kMarkTime = 0.3;
constexpr double kHomeTime = 0.5;
constexpr double kHomeAlpha = 0.6;

// Row by row from the bottom left.
Vec2 PlacePos(int place) {
  // Place 6 gives 5 % 4 = 1 and 5 / 4 = 1, so it lies at (-56, 12). The bottom row has the largest
  // y because y grows downward.
  constexpr double kColumns[] = {-170, -56, 56, 170};
  constexpr double kRows[] = {168, 12, -143};
  return {kColumns[(place - 1) % std::size(kColumns)], kRows[(place - 1) / std::size(kColumns)]};
}

std::string Figurine(int number) { return Name("obj_displays_figurines_{}", number); }
std::string SelectMark(int number) { return Name("spr_displays_figurines_{}_select", number); }
std::string HomeMark(int number) { return Name("spr_displays_figurines_{}_correct", number); }

}  // namespace

void DisplaysPuzzle::Init() {
  place_.OnPreOpen([this] { Prepare(); });
  place_.OnPreClose([this] { Leave(); });
  place_.OnClose(Conceal(kBoard));

  Bind("OpenDisplaysMiniGame", [this] { cmn_.Run(OpenDisplaysMiniGame()); });
  Bind("OnFigurineClick", [this](int number) { OnFigurineClick(number); });
  Bind("OnFigurineFocus", [this](int number, double scale) { OnFigurineFocus(number, scale); });

  // The box rests on the same clip that Finale plays, so the lasting result matches the end of the
  // show.
  win().HintsAt(kStart).End(Delete(kStart, kBoard), Rest(kBox, "func_open_box"));
}

Step DisplaysPuzzle::OpenDisplaysMiniGame() {
  return InOrder(Locked(FadeIn(kBoard, kBoardTime)), Enable(kBoard), Begin());
}

void DisplaysPuzzle::Draw() {
  const DisplaysRules now = rules();
  for (int n = 1; n <= kCount; ++n) {
    // A figurine at home loses its input, so a click cannot select it or swap it away.
    // DisplaysRules::From keeps the same rule by rejecting a saved selection that is home.
    Obj(Figurine(n)).SetPos(PlacePos(now.FindPosition(n))).SetInput(!now.IsHome(n));
    Obj(HomeMark(n)).SetAlpha(now.IsHome(n) ? kHomeAlpha : 0);
    Obj(SelectMark(n)).SetAlpha(n == now.selected);
  }
}

void DisplaysPuzzle::OnFigurineClick(int number) {
  const DisplaysRules before = rules();
  const DisplaysRules after = before.Clicked(number);
  // In the starting layout 7 stands on place 1 and 1 on place 6, so clicking 7 and then 1 brings 1
  // home. A second click on the selected figurine swaps it with itself, which leaves the places
  // alone and just drops the selection.
  if (after.places != before.places) return Move(after, ShowSwap(before, after));
  Move(after, Sfx(kClickSound),
       (after.selected == number ? FadeIn : FadeOut)(SelectMark(number), kMarkTime));
}

void DisplaysPuzzle::OnFigurineFocus(int number, double scale_to) const {
  const Object figurine = Obj(Figurine(number));
  level_.cursors.ShowCursor(scale_to == 1 ? CURSOR_DEFAULT : CURSOR_HAND);
  // The time equals the distance in scale, so a change of focus halfway keeps the same average
  // speed: 1 to 1.1 takes 0.1 seconds.
  figurine.ScaleTo(scale_to, std::abs(scale_to - figurine.scale().x), kEaseOut);
}

Step DisplaysPuzzle::Rearrange(const DisplaysRules& before, const DisplaysRules& after) const {
  return [=, this] {
    if (before.selected != 0) Obj(SelectMark(before.selected)).FadeTo(0, kMarkTime);
    for (int n = 1; n <= kCount; ++n) {
      const bool flies = after.FindPosition(n) != before.FindPosition(n);
      // Figurines in flight go to layer 1 and the rest to layer 0, so the flyers pass over those
      // that stand still.
      const Object figurine = Obj(Figurine(n)).SetLayer(flies);
      if (flies) figurine.MoveTo(PlacePos(after.FindPosition(n)), kFlightTime);
    }
  };
}

Steps DisplaysPuzzle::ShowSwap(const DisplaysRules& before, const DisplaysRules& after) const {
  Steps arrivals;
  for (int n = 1; n <= kCount; ++n) {
    if (before.IsHome(n) || !after.IsHome(n)) continue;
    arrivals.push_back(
        Meanwhile(Disable(Figurine(n)), Fade(HomeMark(n), 0, kHomeAlpha, kHomeTime)));
  }
  // One swap can bring home none, one or both. Two arrivals share one sound and one wait, and
  // without an arrival the move ends with the flight.
  if (!arrivals.empty()) {
    arrivals.push_back(InOrder(Sfx("aud_mmg_zz_displays_right"), Wait(kHomeTime)));
  }
  return InOrder(Sfx("aud_mmg_zz_displays_change"), Rearrange(before, after), Wait(kFlightTime),
                 arrivals);
}

Steps DisplaysPuzzle::ShowReset(const DisplaysRules& before) {
  if (before == DisplaysRules()) return {};
  const auto fade_marks = [this] {
    for (int n = 1; n <= kCount; ++n) Obj(HomeMark(n)).FadeTo(0, kMarkTime);
  };
  // No figurine is home in the starting layout, so all the marks can go.
  return InOrder(Sfx(kClickSound), Rearrange(before, {}), fade_marks, Wait(kFlightTime));
}

Steps DisplaysPuzzle::ShowSkip(const DisplaysRules& before) {
  const auto show_marks = [this] {
    for (int n = 1; n <= kCount; ++n) Obj(HomeMark(n)).FadeTo(kHomeAlpha, kMarkTime);
  };
  return InOrder(Sfx(kClickSound), Rearrange(before, DisplaysRules::Solved()), Wait(kFlightTime),
                 show_marks, Wait(kMarkTime));
}

Steps DisplaysPuzzle::Finale() {
  return InOrder(Delete(kStart), Wait(kBoardTime), FadeOut(kBoard, kBoardTime),
                 Sfx("aud_zz_displays_open_box"), Play(kBox, "func_open_box"));
}

}  // namespace wh::level1
