/*
 * Declares a close-up where two parts are used in either order and the second use makes the sieve.
 * Each use checks whether the other is done: if so, it adds the shared joining steps and ends in
 * the finished picture; if not, its own part stays on view. The Layer step defined here also
 * serves other items.
 */
#include "levels/level3/items/items.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kGauze[] = "anm_complex_sievebase_gauze";
constexpr char kStapler[] = "anm_complex_sievebase_stapler";
constexpr char kSieve[] = "anm_complex_sievebase_sieve";
constexpr char kResult[] = "obj_complex_sievebase_sieve";
constexpr char kJoin[] = "func_stapler2";
constexpr double kOnTop = 3;

}  // namespace

Step Layer(std::string object, double layer) {
  // Object and layer are captured by value, so the step can run after Layer has returned.
  return [=](Cmn& cmn) { cmn.Obj(object).SetLayer(layer); };
}

// Whichever part comes second staples the gauze into the frame.
void DeclareSieveBase(ComplexItem& sieve) {
  const Steps join = {Sfx("aud_inv_sievebase_fix"), Delete(kStapler, kGauze), Play(kSieve, kJoin)};
  const Steps finished = {Rest(kSieve, kJoin), Enable(kResult),
                          SwitchOn("gfx_complex_sievebase_sieve"), Delete(kStapler, kGauze)};

  // End sets up the resting picture by itself, repeating what Plays showed. With the stapler
  // already used, both parts are deleted and the sieve is enabled instead.
  sieve.Use("torngauze")
      .Plays(Show(kGauze), Play(kGauze), If(Done("use_lvl3stapler"), join))
      .End(If(Done("use_lvl3stapler"), finished,
              {Show(kGauze), Rest(kGauze), Layer(kGauze, kOnTop),
               Enable("obj_complex_sievebase_use_lvl3stapler")}));
  sieve.Use("lvl3stapler")
      .Plays(Show(kStapler), Play(kStapler), If(Done("use_torngauze"), join))
      .End(If(Done("use_torngauze"), finished,
              {Show(kStapler), Rest(kStapler), Layer(kStapler, kOnTop)}));
  // The stapler is held from the chapter's start until it is used.
  sieve.MarkerFollows({{"lvl3stapler", Done("beg_level3")}, "torngauze"});

  sieve.EmptiedBy("get_sieve");
  sieve.GivesOnClosing(Done("use_torngauze", "use_lvl3stapler"), {"sieve"});
  sieve.Pickup("sieve").At(kResult);

  sieve.NumberedHandler(
      "touch_sievebase",
      {Locked(Sfx("aud_xx_inv_sievebase"), sieve.AskFor("torngauze"), Play(kSieve)),
       Locked(Sfx("aud_xx_inv_sievebase"), sieve.AskFor("lvl3stapler"), Play(kSieve))});
}

}  // namespace wh::level3
