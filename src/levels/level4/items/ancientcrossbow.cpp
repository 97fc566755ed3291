/*
 * Sets up the crossbow's close-up, where six parts go in, in a partly free order, and the finished
 * weapon is then handed over. A use plays its part's animation, then swaps it for a fitted picture
 * or leaves it lying. The events of the uses already done are the shared state: they decide
 * whether the butt is bound or the bolt dipped, which place opens next, and when the result can be
 * taken.
 */
#include "levels/level4/items/items.h"

#include <array>
#include <string_view>

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kCrossbow[] = "anm_complex_ancientcrossbow_crossbow";
constexpr char kButt[] = "anm_complex_ancientcrossbow_butt";
constexpr char kDuster[] = "anm_complex_ancientcrossbow_duster";
constexpr char kLine[] = "anm_complex_ancientcrossbow_line";
constexpr char kTrigger[] = "anm_complex_ancientcrossbow_trigger";
constexpr char kArrow[] = "anm_complex_ancientcrossbow_arrow";
constexpr char kPotion[] = "anm_complex_ancientcrossbow_potion";
constexpr char kResult[] = "obj_complex_ancientcrossbow_paralyzingcrossbow";
// Functions within the animations: the first belongs to kDuster, the other two to kPotion.
constexpr char kTied[] = "func_rag_use";
constexpr char kAmpouleWaits[] = "func_acid";
constexpr char kBoltDipped[] = "func_acid_use";
constexpr char kAmpoule[] = "ampoulewithparalyzingsolution";
// A part comes in over the crossbow, and what stays lies behind the one that comes next.
constexpr double kComing = 5;
constexpr double kLying = 2;

// The parts whose places open one after another once the butt is bound, in that order.
constexpr std::array<std::string_view, 4> kLaterParts = {"fishingline", "trigger", "crossbowbolt",
                                                         kAmpoule};

// The last name must stay "use_" followed by kAmpoule, since OpenNextFrom builds the same event
// name from that constant.
const Names& Uses() {
  static const Names uses = {"use_crossbowbutt", "use_duster",
                             "use_fishingline",  "use_trigger",
                             "use_crossbowbolt", "use_ampoulewithparalyzingsolution"};
  return uses;
}

// Gives its place to the first of the later parts, from this one on, that is not in yet.
Step OpenNextFrom(std::string_view part) {
  // Parts already in are passed over. If the line went in before the butt was bound, the call from
  // "fishingline" finds use_fishingline done and gives the trigger's place its input instead.
  return [part](Cmn& cmn) {
    bool reached = false;
    for (const std::string_view later : kLaterParts) {
      reached = reached || later == part;
      if (!reached || cmn.IsEventDone(Name("use_{}", later))) continue;
      cmn.Obj(Name("obj_complex_ancientcrossbow_use_{}", later)).SetInput(true);
      return;
    }
  };
}

// Each part that is in shows on the crossbow once its own animation has gone.
Step Fitted(std::string_view part) {
  return Show(Name("spr_complex_ancientcrossbow_{}_fitted", part));
}

// Every use ends with this step, so the result appears whichever part completes the set.
Step FinishedIfWhole() {
  return If(AllDone(Uses()),
            {Enable(kResult), SwitchOn("gfx_complex_ancientcrossbow_paralyzingcrossbow")});
}

Steps Coming(const char* animation) {
  return {Layer(animation, kComing), Show(animation), Play(animation)};
}

}  // namespace

// The rag binds the butt on, whichever of them comes first; the bolt is dipped in the solution,
// whichever of them comes first.
void DeclareAncientCrossbow(ComplexItem& crossbow) {
  const Steps binding = {Sfx("aud_inv_ancientcrossbow_tie"), Play(kDuster, kTied)};
  const Steps dipping = {Sfx("aud_inv_ancientcrossbow_use_potion"), Play(kPotion, kBoltDipped)};
  // Binding starts the chain of later places, so both uses that can complete it, the butt's and
  // the duster's, end with these steps.
  const Steps bound = {
      Delete(kDuster, "obj_complex_ancientcrossbow_rag1", "obj_complex_ancientcrossbow_rag2"),
      Fitted("rag"), OpenNextFrom("fishingline")};

  // With the rag already lying there, the butt becomes its fitted picture first, and the rag is
  // lifted from layer 2 to 5 to be tied over it. End repeats the swap because without the rag
  // Plays leaves the butt's animation showing.
  crossbow.Use("crossbowbutt")
      .Plays(Coming(kButt),
             If(Done("use_duster"), {Sfx("aud_inv_ancientcrossbow_tie"), Fitted("butt"),
                                     Delete(kButt, "obj_complex_ancientcrossbow_butt"),
                                     Layer(kDuster, kComing), Play(kDuster, kTied)}))
      .End(Delete(kButt, "obj_complex_ancientcrossbow_butt"), Fitted("butt"),
           If(Done("use_duster"), bound, {Enable("obj_complex_ancientcrossbow_use_duster")}),
           FinishedIfWhole());
  // A rag that comes before the butt stays in view, lowered so that the butt can come in over it.
  crossbow.Use("duster")
      .Plays(Coming(kDuster), If(Done("use_crossbowbutt"), binding))
      .End(If(Done("use_crossbowbutt"), bound,
              {Show(kDuster), Rest(kDuster), Layer(kDuster, kLying)}),
           FinishedIfWhole());
  // Until the butt is bound this opens nothing; the steps in bound catch up later, passing over
  // the line.
  crossbow.Use("fishingline")
      .Plays(Coming(kLine))
      .End(Delete("obj_complex_ancientcrossbow_line1", "obj_complex_ancientcrossbow_line2",
                  "obj_complex_ancientcrossbow_line3", kLine),
           Fitted("line"), If(Done("use_duster", "use_crossbowbutt"), {OpenNextFrom("trigger")}),
           FinishedIfWhole());
  crossbow.Use("trigger")
      .Plays(Coming(kTrigger))
      .End(Delete("obj_complex_ancientcrossbow_trigger", kTrigger), Fitted("trigger"),
           If(Done("use_duster", "use_crossbowbutt", "use_fishingline"),
              {OpenNextFrom("crossbowbolt")}),
           FinishedIfWhole());
  // The bolt opens the ampoule's place itself, and only when the other four parts are in. If the
  // ampoule came first, its animation is lifted over the fitted bolt for the dipping and lowered
  // again afterwards.
  crossbow.Use("crossbowbolt")
      .Plays(Coming(kArrow), If(Done("use_ampoulewithparalyzingsolution"),
                                {Sfx("aud_inv_ancientcrossbow_use_potion"), Fitted("bolt"),
                                 Delete(kArrow, "obj_complex_ancientcrossbow_arrow"),
                                 Layer(kPotion, kComing), Play(kPotion, kBoltDipped)}))
      .End(Delete(kArrow, "obj_complex_ancientcrossbow_arrow"), Fitted("bolt"),
           If(Done("use_ampoulewithparalyzingsolution"),
              {Show(kPotion), Rest(kPotion, kBoltDipped), Layer(kPotion, kLying)},
              {If(Done("use_duster", "use_fishingline", "use_crossbowbutt", "use_trigger"),
                  {Enable("obj_complex_ancientcrossbow_use_ampoulewithparalyzingsolution")})}),
           FinishedIfWhole());
  // The ampoule has no fitted picture: its animation stays, resting on the dipped pose if the bolt
  // is in and on the waiting one if not.
  crossbow.Use(kAmpoule)
      .Plays(Coming(kPotion), If(Done("use_crossbowbolt"), dipping))
      .End(Show(kPotion), Layer(kPotion, kLying),
           If(Done("use_crossbowbolt"), {Rest(kPotion, kBoltDipped)},
              {Rest(kPotion, kAmpouleWaits)}),
           FinishedIfWhole());
  crossbow.MarkerFollows(
      {"crossbowbutt", "duster", "fishingline", "trigger", "crossbowbolt", kAmpoule});

  // The test for get_paralyzingcrossbow keeps closing from handing over a crossbow that was
  // already picked up by hand.
  const Condition whole = AllDone(Uses());
  // Closing it whole hands the crossbow over, and the new objective with it.
  crossbow.OnPreClose(If(whole && !Done("get_paralyzingcrossbow"),
                         {TakeWhatIsLeft({"get_paralyzingcrossbow"}), ShowObjective()}));
  crossbow.EmptiedBy("get_paralyzingcrossbow");
  crossbow.GivesOnClosing(whole, {"paralyzingcrossbow"});
  crossbow.Pickup("paralyzingcrossbow").At(kResult).Inv(SetObjective(48)).Then(ShowObjective());

  // Static, so the handler can read it without a capture after this function has returned.
  static constexpr std::array<std::string_view, 6> kPlaces = {
      "crossbowbutt", "duster", "fishingline", "trigger", "crossbowbolt", kAmpoule};
  TouchHandler(crossbow, "touch_ancientcrossbow", [&crossbow](int num) {
    // Places count from 1, so 3 asks for the fishing line. Any other number still gets the sound
    // and the animation, but no request.
    const bool names_a_place = num >= 1 && num <= std::ssize(kPlaces);
    return Locked(Sfx("aud_inv_xx_crossbow"),
                  names_a_place ? crossbow.AskFor(std::string(kPlaces[num - 1])) : Step(Steps()),
                  Play(kCrossbow));
  });
}

}  // namespace wh::level4
