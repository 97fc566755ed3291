/*
 * Lights six rings in a fixed order and then opens the hands; a press out of turn puts the rings
 * out. The whole state is one count, which splits kOrder into lit and dark rings, and both
 * pictures and input follow from that split.
 */
#include "levels/level1/rm_talesofthepast/thousand_armed.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr Vec2 kClosePos{50, -72};
constexpr double kCloseScale = 1.3;
constexpr double kZoomTime = 0.5;
constexpr double kLightTime = 0.3;
constexpr double kWrongPause = 0.5;
constexpr int kBackHands = 3;

std::string Light(int ring) { return Name("spr_thousandarmed_game_ring_{}", ring); }

// Waits.
Step FadeLights(std::span<const int> rings, double alpha) {
  // Each light starts from the opposite alpha, so pass 0 for lit rings and 1 for dark ones. The
  // fades run together under one wait, which passes even when there are no rings.
  Steps fades;
  for (const int ring : rings) {
    fades.push_back(Meanwhile(Fade(Light(ring), 1 - alpha, alpha, kLightTime)));
  }
  return InOrder(fades, Wait(kLightTime));
}

// Waits.
Step Zoom(Vec2 pos, double scale) {
  const std::string hands = ThousandArmedPuzzle::kRingHands;
  return InOrder([=](Cmn& cmn) { cmn.Obj(hands).ScaleTo(scale, kZoomTime); },
                 MoveTo(hands, pos, kZoomTime));
}

}  // namespace

void ThousandArmedPuzzle::Init() {
  PlayableWhen(Done("use_signetring", "use_videocassettetape"));
  Bind("ClickRing", [this](int number) { ClickRing(number); });
  win().HintsAt(Light(ThousandArmedRules::kOrder.front()));
}

Step ThousandArmedPuzzle::ZoomHands() { return Zoom(kClosePos, kCloseScale); }

Step ThousandArmedPuzzle::PlaceHands() {
  return InOrder([](Cmn& cmn) { cmn.Obj(kRingHands).SetPos(kClosePos).SetScale(kCloseScale); },
                 Enable("obj_thousandarmed_game"));
}

void ThousandArmedPuzzle::Draw() {
  // With a count of 2, rings 2 and 5 are lit and ignore clicks, while 6, 3, 1 and 4 take them. The
  // skipped count of 7 is capped at 6, so all are lit.
  for (const int ring : rules().lit()) Obj(Light(ring)).SetAlpha(1).SetInput(false);
  for (const int ring : rules().dark()) Obj(Light(ring)).SetAlpha(0).SetInput(true);
}

void ThousandArmedPuzzle::Proceed() {
  // At least one ring must be dark here, or front() has nothing to return.
  cmn_.Run(HintAt(win().name(), Light(rules().dark().front())), Unlock());
}

void ThousandArmedPuzzle::ClickRing(int number) {
  const ThousandArmedRules before = rules();
  const ThousandArmedRules after = before.Pressed(number);
  // If 2 and 5 are lit and 3 is pressed instead of 6, ring 3 lights up, stays for half a second
  // and goes out with the others. It needs its own fade because before.lit() does not hold it.
  const Steps go_out = {Sfx("aud_clk_onsignets_wrong"), Wait(kWrongPause),
                        Meanwhile(FadeOut(Light(number), kLightTime)), FadeLights(before.lit(), 0)};
  // A right press gives a count of at least 1, so 0 means a wrong one. Draw comes last to give the
  // rings that went out their input back.
  Move(after, Sfx("aud_clk_onsignets"), FadeIn(Light(number), kLightTime),
       after.count == 0 ? go_out : Steps(), [this] { Draw(); });
}

Steps ThousandArmedPuzzle::ShowReset(const ThousandArmedRules& before) {
  if (before.count == 0) return {};
  return InOrder(FadeLights(before.lit(), 0));
}

Steps ThousandArmedPuzzle::ShowSkip(const ThousandArmedRules& before) {
  return InOrder(FadeLights(before.dark(), 1));
}

Steps ThousandArmedPuzzle::Finale() {
  Steps open_back_hands;
  for (int n = 1; n <= kBackHands; ++n) {
    open_back_hands.push_back(
        Start(Name("anm_thousandarmed_hands_{}", n), Name("func_back_hands_{}_open", n)));
  }
  return InOrder(Zoom({0, 0}, 1), open_back_hands, Sfx("aud_zz_thousandarmed_open_hands"),
                 Play(kRingHands, "func_ring_hands_open"));
}

}  // namespace wh::level1
