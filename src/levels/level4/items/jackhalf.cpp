/*
 * Declares how the two missing parts turn the jack half into a jack, and defines two helpers,
 * Layer and TouchHandler, that other complex items use as well. Each part's use asks whether the
 * other's is done: the first only takes its place, the second plays the fitting and leaves the
 * finished jack to be picked up.
 */
#include "levels/level4/items/items.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kJack[] = "anm_complex_jackhalf_lvl4jack";
constexpr char kSpoke[] = "anm_complex_jackhalf_spoke";
constexpr char kResult[] = "obj_complex_jackhalf_lvl4jack";
constexpr char kFitted[] = "func_use_spoke";

}  // namespace

Step Layer(std::string object, double layer) {
  return [=](Cmn& cmn) { cmn.Obj(object).SetLayer(layer); };
}

void TouchHandler(ComplexItem& item, const std::string& handler, std::function<Step(int)> steps) {
  Cmn& cmn = item.cmn();
  // The steps are built anew at each call, from the number it brings; `steps` is moved into the
  // handler, which therefore owns it.
  cmn.level.engine.handlers().Bind(
      Name("{}.{}", item.module(), handler),
      [&cmn, steps = std::move(steps)](int num) { cmn.Run(steps(num)); });
}

// The jack part goes under the half, the dowel through both; whichever comes second fits them.
void DeclareJackHalf(ComplexItem& jack) {
  const Steps fitting = {Sfx("aud_inv_jackhalf_fix"), Delete(kSpoke), Play(kJack, kFitted)};
  // States the whole result by itself, the spoke's removal included, without leaning on `fitting`.
  const Steps finished = {Delete(kSpoke), Enable(kResult), Rest(kJack, kFitted),
                          SwitchOn("gfx_complex_jackhalf_lvl4jack")};

  // With the jack part first, its end opens the dowel's place; the dowel's use then finds
  // use_jackpart done and runs `fitting`.
  jack.Use("jackpart")
      .Plays(Play(kJack, "func_use_jackhalf"), If(Done("use_irondowel"), fitting))
      .End(If(Done("use_irondowel"), finished,
              {Rest(kJack, "func_jackhalf_xx2"), Enable("obj_complex_jackhalf_use_irondowel")}));
  jack.Use("irondowel")
      .Plays(Show(kSpoke), Play(kSpoke), If(Done("use_jackpart"), fitting))
      .End(If(Done("use_jackpart"), finished, {Show(kSpoke), Rest(kSpoke)}));
  jack.MarkerFollows({"jackpart", "irondowel"});

  jack.EmptiedBy("get_lvl4jack");
  jack.GivesOnClosing(Done("use_irondowel", "use_jackpart"), {"lvl4jack"});
  jack.Pickup("lvl4jack").At(kResult);

  TouchHandler(jack, "touch_jackhalf", [&jack](int) {
    return Locked(Sfx("aud_inv_xx_jack"), jack.AskFor("jackpart"), Play(kJack));
  });
}

}  // namespace wh::level4
