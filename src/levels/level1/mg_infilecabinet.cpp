/*
 * Runs a matching game in which the hands show one figure at a time and the player picks its
 * shadow. The whole state is the number of matches and whether the first figure has arrived; the
 * order of the figures is fixed, so the number alone tells which marks and lights are on. A right
 * pick stores the next state and plays the old figure out and the next one in, while a wrong pick
 * blinks and goes to Reset. DrawMatches sets the marks, lights and touch areas straight from the
 * number, without animation.
 */
#include "levels/level1/mg_infilecabinet.h"

namespace wh::level1 {

using namespace steps;

namespace {

using Rules = HandShadowRules;

constexpr char kHands[] = "anm_infilecabinet_hands";
constexpr char kCover[] = "anm_infilecabinet_cover";
constexpr char kShadows[] = "obj_infilecabinet_shadows";

constexpr double kLightFade = 0.3;
constexpr double kMarkFade = 0.5;

std::string Area(Rules::Cell cell) {
  return Name("obj_infilecabinet_shadow_{}_{}", cell.horizontal, cell.vertical);
}

std::string Marking(Rules::Cell cell, std::string_view kind) {
  return Name("spr_infilecabinet_shadow_{}_{}_{}", cell.horizontal, cell.vertical, kind);
}

std::string RightMark(int index) { return Marking(Rules::kFigures[index].shadow, "right"); }

// Figures count from 0 and the lights from 1, so figure 0 has light 1.
std::string Light(int index) { return Name("spr_infilecabinet_greenlights_{}", index + 1); }

std::string ArrivalClip(const Rules& now) { return Name("func_{}_come", now.figure().name); }

Step Depart(const Rules& now) {
  return InOrder(Sfx("aud_mg_infilecabinet_diss"),
                 Play(kHands, Name("func_{}_out", now.figure().name)));
}

// The marks and lights of the figures from `first` up to, but without, `last`.
Steps FadeMatches(int first, int last, double alpha) {
  // The fade starts from 1 - alpha, so alpha has to be 0 or 1: 0 puts the marks out, and 1 brings
  // them in. With first equal to last there are no steps.
  Steps all;
  for (int index = first; index < last; ++index) {
    for (const std::string& object : {RightMark(index), Light(index)}) {
      all.push_back(Meanwhile(Fade(object, 1 - alpha, alpha, kLightFade)));
    }
  }
  return all;
}

Step BlinkWrong(Rules::Cell cell) {
  constexpr int kBlinks = 3;
  constexpr double kBeat = 0.1;
  Keys keys;
  // Seven keys, 0.1 s apart, with alpha 0, 1, 0, 1, 0, 1, 0. The even number of beats makes the
  // mark end hidden, as it began.
  for (int beat = 0; beat <= 2 * kBlinks; ++beat)
    keys.emplace_back(beat * kBeat, kLinear, beat % 2);
  return Animate(Marking(cell, "wrong"), Prop::kAlpha, keys);
}

}  // namespace

void HandShadows::Init() {
  Bind("OnShadowClick", [this](int h, int v) { OnShadowClick({h, v}); });
  Bind("OnShadowHover", [this](int h, int v, int on) {
    Hover(Marking({h, v}, "select"), on != 0);
  });

  win().End([this] { DrawMatches(Rules::kCount); }, Rest(kCover, "func_cover_open"),
            Disable(kShadows), Hide(kHands));
  for (const char* item : {"distancesymbol", "videocassette", "amuletbrain"}) {
    win().End(Enable(Name("spr_infilecabinet_{}", item)));
    place_.Pickup(item).CountsMapTask();
  }
  place_.EmptiedBy("get_distancesymbol", "get_videocassette", "get_amuletbrain");
}

void HandShadows::OnShadowClick(Rules::Cell cell) {
  const Rules before = rules();
  // Must come before figure(), which would read past the last figure once all are matched.
  if (before.IsSolved()) return;
  if (cell != before.figure().shadow) {
    return cmn_.Run(Locked(Sfx("aud_mg_infilecabinet_wrong"), BlinkWrong(cell)),
                    [this] { Reset(); });
  }
  // With no match yet, the pick {4, 1} fits figure 0 and makes matches 1, which calls for {4, 2}
  // next. The light and the mark take the old number, as they belong to the figure just matched.
  // After the last match no figure is left to arrive.
  const Rules after{before.matches + 1, before.arrived};
  Move(after, Sfx("aud_mg_infilecabinet_right"), Disable(Area(cell)),
       Meanwhile(FadeIn(Light(before.matches), kLightFade)),
       FadeIn(RightMark(before.matches), kMarkFade), Depart(before),
       after.IsSolved() ? Step(Steps()) : Arrive(after));
}

void HandShadows::Reset() {
  // A wrong pick before the first match has nothing to undo, so the hands stay as they are.
  if (rules().matches > 0) PuzzleOf::Reset();
}

Step HandShadows::Arrive(const Rules& now) {
  // The number of matches is read when the clip has ended, not taken from `now`: a pick made
  // during the first arrival would otherwise be overwritten with the older number.
  return InOrder(Sfx("aud_mg_infilecabinet_appear"), Play(kHands, ArrivalClip(now)), [this] {
    Store({rules().matches, true});
  });
}

// The first arrival begins behind the black screen and takes no lock: its end must not free the
// input under a pick that is made meanwhile.
void HandShadows::Draw() {
  const Rules now = rules();
  DrawMatches(now.matches);
  if (!now.IsSolved()) cmn_.Run(now.arrived ? Rest(kHands, ArrivalClip(now)) : Arrive(now));
}

void HandShadows::DrawMatches(int matches) const {
  for (int index = 0; index < Rules::kCount; ++index) {
    Obj(RightMark(index)).SetAlpha(index < matches);
    Obj(Light(index)).SetAlpha(index < matches);
    // A matched shadow takes no more picks. Those still to be matched are switched on again, which
    // a reset relies on.
    Obj(Area(Rules::kFigures[index].shadow)).SetInput(index >= matches);
  }
}

Steps HandShadows::ShowReset(const Rules& before) {
  return InOrder(FadeMatches(0, before.matches, 0), Depart(before), Arrive(Rules()));
}

Steps HandShadows::ShowSkip(const Rules& before) {
  // A solved game has no figure that could depart.
  if (before.IsSolved()) return {};
  return InOrder(FadeMatches(before.matches, Rules::kCount, 1), Disable(kShadows), Depart(before));
}

Steps HandShadows::Finale() {
  return InOrder(If(InReplay(), {Disable(kShadows), Wait(0.5)},
                    {Sfx("aud_mg_infilecabinet_open_cell"), Play(kCover, "func_cover_open")}));
}

}  // namespace wh::level1
