/*
 * Runs the lamp puzzle by keeping its whole state in a BoothRules value and painting sprites from
 * it through their alpha. A lamp click turns one lamp in a copy of that value, hands the copy to
 * Move with the fades, then repaints the yard's lamps; Draw instead sets every sprite at once.
 */
#include "levels/level4/rm_outsidenightmarehouse/booth.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr double kTurn = 0.2;

std::string Colour(int lamp, int colour) { return Name("spr_booth_lamp_{}_{}", lamp, colour); }
std::string Lit(int lamp) { return Name("spr_booth_lamp_{}_right", lamp); }
std::string InYard(int lamp, int colour) {
  return Name("spr_outsidenightmarehouse_booth_lamp_{}_{}", lamp, colour);
}

}  // namespace

void Booth::Init() {
  win().HintsAt("obj_booth_lamp_1");
  Bind("OnLampClick", [this](int lamp) { OnLampClick(lamp); });
  Bind("FocusLamp", [this](int lamp, int inout) { FocusLamp(lamp, inout == 1); });
  PlayableWhen(Done("opn_outsidenightmarehouse"));
}

// The hint points at the first lamp that is still wrong.
Step Booth::PointHint() {
  // The step reads rules() when it runs, not when it is built. The search stops at lamp 4 even if
  // that one is right, so a solved board still names an existing lamp.
  return [this] {
    const BoothRules lamps = rules();
    int lamp = 1;
    while (lamp < BoothRules::kLamps && lamps.IsRight(lamp)) ++lamp;
    cmn_.Run(HintAt(win().name(), Name("obj_booth_lamp_{}", lamp)));
  };
}

void Booth::Proceed() { cmn_.Run(PointHint(), Unlock()); }

void Booth::Draw() {
  cmn_.Run(PointHint());
  const BoothRules lamps = rules();
  for (int lamp = 1; lamp <= BoothRules::kLamps; ++lamp) {
    for (int colour = 0; colour < BoothRules::kColours; ++colour)
      Obj(Colour(lamp, colour)).SetAlpha(lamps.colour(lamp) == colour ? 1 : 0);
    Obj(Lit(lamp)).SetAlpha(lamps.IsRight(lamp) ? 1 : 0);
  }
  DrawYardLamps();
}

void Booth::DrawYardLamps() const {
  const BoothRules lamps = rules();
  for (int lamp = 1; lamp <= BoothRules::kLamps; ++lamp) {
    for (int colour = 0; colour < BoothRules::kColours; ++colour)
      Obj(InYard(lamp, colour)).SetAlpha(lamps.colour(lamp) == colour ? 1 : 0);
  }
}

void Booth::OnLampClick(int lamp) {
  // Numbers outside 1 to 4 must stop here, because colour() would throw on them.
  if (IsSettled() || lamp < 1 || lamp > BoothRules::kLamps) return;
  BoothRules lamps = rules();
  // Taken before Turn, which overwrites them: lamp 1 at colour 2 goes to 3, and the next click
  // wraps it to 0, its right colour.
  const int from = lamps.colour(lamp);
  const bool was_right = lamps.IsRight(lamp);
  lamps.Turn(lamp);
  const int to = lamps.colour(lamp);
  const bool right = lamps.IsRight(lamp);
  Move(lamps, Sfx("aud_zz_booth_click"), Meanwhile(FadeOut(Colour(lamp, from), kTurn)),
       FadeIn(Colour(lamp, to), kTurn),
       right ? InOrder(Sfx("aud_zz_booth_right"), FadeIn(Lit(lamp), kTurn))
             : (was_right ? FadeOut(Lit(lamp), kTurn) : Step(Steps())));
  // Draws from rules(), not from the local copy, so it follows Move.
  DrawYardLamps();
}

void Booth::FocusLamp(int lamp, bool on) { Hover(Name("spr_booth_lamp_{}_focus", lamp), on); }

// The sign's eyes open and the booth's curtain glows.
Steps Booth::Finale() { return {Sfx("aud_zz_booth_win"), FadeIn("spr_booth_win", 0.5), Wait(0.5)}; }

}  // namespace wh::level4
