/*
 * Runs the painting puzzle on top of the pair rules. A click goes to ChooseItem, which lets the
 * rules accept or refuse it and then hands the new state to Move with the steps that show it: the
 * flight into the frame and, after a completed pair, the change to the next one. Draw builds the
 * same picture at once from the rules' state, so the end of a flight in Fly and the pose in Land
 * share one table. Finale continues from where the last flight left its pair.
 */
#include "levels/level2/rm_swamp/smallcave_pairs.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kPicture[] = "obj_smallcave_ho";
constexpr char kFlight[] = "obj_smallcave_ho_fly";
constexpr char kFrame[] = "obj_smallcave_frame";
constexpr char kPaint[] = "anm_smallcave_paint";
constexpr char kInside[] = "obj_smallcave_inside";
constexpr double kFlightTime = 1;
constexpr double kFadeTime = 0.5;
// The frame hangs this much higher than the flight layer.
constexpr double kFrameDrop = 127;

struct Flight {
  Vec2 from;
  Vec2 to;
  double angle;
  double scale;
};

// By pair and item, in the flight layer's coordinates.
constexpr Flight kFlights[SmallCavePairsRules::kPairs][2] = {
    {{{-41, -89}, {-62, 208}, 0.9, 0.7}, {{-173, 33}, {73, 225}, -3.1, 0.7}},
    {{{131, 6}, {-73, 213}, -0.8, 0.8}, {{-266, -54}, {77, 205}, 3.7, 0.75}},
    {{{261, -115}, {-76, 207}, 0, 0.8}, {{27, -197}, {66, 213}, 3.3, 0.7}},
    {{{-171, -203}, {-72, 218}, 0.5, 0.7}, {{235, 83}, {77, 216}, 1.7, 0.9}},
};

// Pair and item count from 1 and the table from 0, so both must be checked before the call: pair
// 0, which Current gives for a solved puzzle, would read ahead of the table.
const Flight& FlightOf(int pair, int item) { return kFlights[pair - 1][item - 1]; }
std::string Item(int pair, int item) { return Name("spr_smallcave_pair_{}_{}", pair, item); }
std::string Slot(int pair, int item) { return Name("spr_smallcave_frame_{}_{}", pair, item); }

}  // namespace

void SmallCavePairs::Init() {
  win().HintsAt(Item(1, 1));
  Bind("ChooseItem", [this](int pair, int item) { ChooseItem(pair, item); });
}

void SmallCavePairs::ChooseItem(int pair, int item) {
  SmallCavePairsRules pairs = rules();
  // Find marks the thing in the local copy, so IsWhole and IsSolved below already count this
  // click. With item 2 found earlier, a click on item 1 makes the pair whole.
  if (IsSettled() || !pairs.Find(pair, item)) return;
  const bool whole = pairs.IsWhole(pair);
  const Step sound = Sfx(whole ? "aud_mmg_zz_smallcave_right" : "aud_mmg_zz_smallcave_click");
  // The last pair stays in the frame for the win.
  const bool renews = whole && !pairs.IsSolved();
  // Completing pairs 1 to 3 adds a renewal. Completing pair 4 solves the puzzle, so it adds none,
  // and there is no pair 5 to bring up.
  Move(pairs, PointHint(), sound, Fly(pair, item), renews ? Step(Renew(pair)) : Step(Steps()));
}

// Input goes off first, so a thing in flight can't be clicked again. It joins the flight layer
// before it moves because the table's positions are in that layer's coordinates. The three
// animations last equally long, so waiting for the scale alone covers the other two.
Step SmallCavePairs::Fly(int pair, int item) const {
  const Flight& flight = FlightOf(pair, item);
  const std::string thing = Item(pair, item);
  return InOrder(
      [thing](Cmn& cmn) { cmn.Obj(thing).SetInput(false).AttachTo(kFlight); },
      Meanwhile(Animate(thing, Prop::kPos,
                        {{0, kEaseInOut, flight.from}, {kFlightTime, kEaseInOut, flight.to}})),
      Meanwhile(
          Animate(thing, Prop::kAngle, {{0, kLinear, 0.0}, {kFlightTime, kLinear, flight.angle}})),
      Animate(
          thing, Prop::kScale,
          {{0, kLinear, Vec2{1, 1}}, {kFlightTime, kLinear, Vec2{flight.scale, flight.scale}}}));
}

void SmallCavePairs::Land(int pair, int item) const {
  const Flight& flight = FlightOf(pair, item);
  Obj(Item(pair, item))
      .AttachTo(kFlight)
      .SetAlpha(1)
      .SetInput(false)
      .SetAngle(flight.angle)
      .SetPos(flight.to)
      .SetScale(flight.scale);
}

// The y value grows by the difference between the two layers, so nothing jumps on the screen: item
// 1 of pair 1 lands at y 208 and gets y 335 in the frame. A thing that is already gone is skipped.
Step SmallCavePairs::IntoFrame(int pair) const {
  return [pair](Cmn& cmn) {
    for (int item = 1; item <= 2; ++item) {
      const Flight& flight = FlightOf(pair, item);
      const Object thing = cmn.Obj(Item(pair, item)).IfPresent();
      if (thing) thing.AttachTo(kFrame).SetPos({flight.to.x, flight.to.y + kFrameDrop});
    }
  };
}

// Takes pairs 1 to 3 only, as it names the slots of the pair after. In each group of fades the
// last one is waited for, so the old sprites are deleted only once they are invisible.
Steps SmallCavePairs::Renew(int pair) const {
  const int next = pair + 1;
  return {IntoFrame(pair),
          Meanwhile(FadeOut(Item(pair, 1), kFadeTime)),
          Meanwhile(FadeOut(Item(pair, 2), kFadeTime)),
          Meanwhile(FadeOut(Slot(pair, 1), kFadeTime)),
          FadeOut(Slot(pair, 2), kFadeTime),
          Delete(Item(pair, 1), Item(pair, 2), Slot(pair, 1), Slot(pair, 2)),
          Attach(Slot(next, 1), kFrame),
          Attach(Slot(next, 2), kFrame),
          Meanwhile(FadeIn(Slot(next, 1), kFadeTime)),
          FadeIn(Slot(next, 2), kFadeTime)};
}

void SmallCavePairs::Draw() {
  const SmallCavePairsRules pairs = rules();
  const int current = pairs.Current();
  for (int pair = 1; pair <= SmallCavePairsRules::kPairs; ++pair) {
    if (pairs.IsWhole(pair)) {
      for (int item = 1; item <= 2; ++item) {
        Obj(Item(pair, item)).IfPresent().Delete();
        Obj(Slot(pair, item)).IfPresent().Delete();
      }
    }
  }
  // A solved puzzle has no current pair, and the lines below would look up pair 0.
  if (current == 0) return;
  for (int item = 1; item <= 2; ++item) {
    if (pairs.IsFound(current, item)) {
      Land(current, item);
    } else {
      Obj(Item(current, item)).SetAlpha(1).SetInput(true);
    }
    Obj(Slot(current, item)).AttachTo(kFrame).SetAlpha(1);
  }
  cmn_.Run(PointHint());
}

// Item 1 before item 2; once all are found the hint stays where it was.
Step SmallCavePairs::PointHint() const {
  // The rules are read when the step runs, not when it is built. If item 2 is found first, the
  // hint still points at item 1.
  return [this](Cmn& cmn) {
    const SmallCavePairsRules pairs = rules();
    const int current = pairs.Current();
    if (current == 0) return;
    cmn.Run(HintAt("win_smallcave", Item(current, pairs.IsFound(current, 1) ? 2 : 1)));
  };
}

// The frame fades with the last pair, and the painting runs off the wall.
Steps SmallCavePairs::Finale() {
  // The last pair had no renewal and still lies in the flight layer; it must move into the frame
  // first to fade along with it.
  return {IntoFrame(SmallCavePairsRules::kPairs),
          FadeOut(kFrame, kFadeTime),
          Sfx("aud_mmg_zz_smallcave_win"),
          Show(kInside),
          Show(kPaint),
          Play(kPaint, "func_win_miniho")};
}

}  // namespace wh::level2
