/*
 * Turns a click on a lying thing into a flight to its silhouette, where both fade out. The click
 * handler marks the thing in a copy of the rules and hands that copy to Move along with the
 * animation. Draw sets the same end state directly from the rules, so a change to how a found
 * thing looks belongs in both places.
 */
#include "levels/level3/rm_outsideinstitute/undertent.h"

#include "game/mechanics/cursor_kinds.h"

namespace wh::level3 {

using namespace steps;
using Rules = UndertentRules;

namespace {

constexpr char kPanel[] = "obj_undertent_miniho_silhoettes";
constexpr char kFlight[] = "obj_undertent_ho_fly";
constexpr char kWindow[] = "obj_undertent_ho_win";
constexpr char kButtonFocus[] = "spr_undertent_ho_button_focus";
constexpr char kShadow[] = "spr_undertent_miniho_objects_4_sh";
constexpr int kShadowed = 4;
constexpr double kPanelUp = 203;
constexpr double kPanelDown = 303;
constexpr double kFade = 0.5;

std::string Item(int object) { return Name("spr_undertent_miniho_objects_{}", object); }
std::string Silhouette(int object) { return Name("spr_undertent_miniho_silhoettes_{}", object); }

}  // namespace

void Undertent::Init() {
  win().HintsAt(Item(1));
  Bind("ChooseItem", [this](int object) { ChooseItem(object); });
  Bind("FocusButtonOk", [this](int on) { FocusButtonOk(on == 1); });

  PlayableWhen(Done("use_labsign1", "use_labsign2", "use_labsign3"));

  // The reagent is won along with the search, before it is taken.
  win().Before(Mark("get_explosivereagent"));
}

void Undertent::Draw() {
  const Rules search = rules();
  for (int object = 1; object <= Rules::kObjects; ++object) {
    const bool found = search.IsFound(object);
    Obj(Silhouette(object)).SetAlpha(found ? 0 : 1);
    Obj(Item(object)).SetAlpha(found ? 0 : 1).SetInput(!found);
    if (object == kShadowed) Obj(kShadow).SetAlpha(found ? 0 : 1);
  }
  cmn_.Run(PointHint());
}

Step Undertent::PointHint() {
  // The rules are read when the step runs, not when it is built, so the hint follows the state of
  // that moment.
  return [this](Cmn& cmn) { cmn.Run(HintAt(win().name(), Item(rules().FirstToFind()))); };
}

void Undertent::ChooseItem(int object) {
  Rules search = rules();
  // Find changes only the local copy, and it turns down repeats and numbers outside 1 to 7 before
  // the flight table is indexed.
  if (IsSettled() || !search.Find(object)) return;
  const Rules::Flight& flight = Rules::FlightOf(object);
  // Thing 3 travels about 113 units and takes 0.34 s; thing 1 travels about 506, which would be
  // 1.52 s, and is held to 1.
  const double seconds = Rules::FlightTime(object);
  const std::string thing = Item(object);
  // A found thing takes no more clicks, even where it lands unseen.
  Obj(thing).SetInput(false);
  // Position, scale and angle share one duration; only the turn is outside Meanwhile, so the fades
  // wait for the landing.
  Move(search, Sfx("aud_mini_ho_zz_undertent_click"), PointHint(),
       object == kShadowed ? Meanwhile(Fade(kShadow, 1, 0, 0.15)) : Step(Steps()),
       Attach(thing, kFlight),
       Meanwhile(Animate(thing, Prop::kPos,
                         {{0, kEaseInOut, flight.from}, {seconds, kEaseInOut, flight.to}})),
       Meanwhile(Animate(
           thing, Prop::kScale,
           {{0, kLinear, Vec2{1, 1}}, {seconds, kLinear, Vec2{flight.scale, flight.scale}}})),
       Animate(thing, Prop::kAngle, {{0, kLinear, 0.0}, {seconds, kLinear, flight.angle}}),
       Meanwhile(Fade(thing, 1, 0, kFade)), Fade(Silhouette(object), 1, 0, kFade));
}

// The panel slides away and the window with the reagent fades in.
Steps Undertent::Finale() {
  return {
      Sfx("aud_mini_ho_zz_undertent_hide"),
      Meanwhile(Animate(kPanel, Prop::kY, {{0, kLinear, kPanelUp}, {kFade, kLinear, kPanelDown}})),
      Fade(kPanel, 1, 0, kFade), Sfx("aud_mini_ho_zz_undertent_win"), Fade(kWindow, 0, 1, kFade)};
}

void Undertent::FocusButtonOk(bool on) const {
  const Object focus = Obj(kButtonFocus);
  const double alpha = focus.alpha();
  level_.cursors.Set(on ? CURSOR_HAND : CURSOR_DEFAULT);
  // Time shrinks with the fade left to do: from alpha 0.25, lighting up takes 0.225 s and going
  // dark 0.075 s.
  const double seconds = (on ? 1 - alpha : alpha) * 0.3;
  cmn_.Run(Animate(focus.name(), Prop::kAlpha,
                   {{0, kEaseOut, alpha}, {seconds, kEaseOut, on ? 1.0 : 0.0}}));
}

}  // namespace wh::level3
