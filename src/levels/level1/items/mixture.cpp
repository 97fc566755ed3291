/*
 * Builds the close-up of a bottle that takes a corkscrew, a handkerchief and a lighter. The
 * corkscrew works at once, while the other two are laid down if an earlier step is missing, and a
 * later use catches up with what waits. The pictures in the bar and in the close-up are worked out
 * from the uses that are done, so each order of tools ends the same way. Once all three are done,
 * the bottle burns and can be taken.
 */
#include "levels/level1/items/items.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr char kBottle[] = "anm_complex_inflammablemixture_burningmixture";
constexpr char kLaidCloth[] = "anm_complex_inflammablemixture_handkerchief";
constexpr char kLaidLighter[] = "anm_complex_inflammablemixture_lighter";
constexpr char kTakeArea[] = "obj_complex_inflammablemixture_burningmixture_get";
constexpr int kFlameCount = 6;
constexpr double kPickUpFade = 0.2;

Steps StartFlames() {
  Steps flames;
  for (int i = 1; i <= kFlameCount; ++i) {
    flames.push_back(Start(Name("anm_complex_inflammablemixture_fire_{}", i)));
  }
  return flames;
}

// A tool that comes too early waits beside the bottle.
Step LayDown(const char* tool, const char* sound) {
  return InOrder(Sfx(sound), Show(tool), Play(tool));
}

Step PickUp(const char* tool) {
  return [tool](Cmn& cmn) { cmn.Obj(tool).FadeTo(0, kPickUpFade); };
}

// The clown's click animation plays out under the lock, and then its func_clown_anm is started
// again, so it does not stay stopped on the last frame of the reaction.
Step TeaseClown() {
  const std::string clown = "anm_townsquare_clown";
  return Locked(Sfx("aud_xx_rm_townsquare_clown"), Remark("townsquare_use_goldenlighter_wrong"),
                Play(clown, "func_clown_clk"), Start(clown, "func_clown_anm"));
}

}  // namespace

// The tools come in any order, and each plays as much of uncorking, stuffing and lighting as it
// can.
void DeclareMixture(ComplexItem& mixture) {
  const Condition is_open = Done("use_corkscrew");
  const Condition has_cloth = Done("use_handkerchief");
  const Condition has_lighter = Done("use_goldenlighter");
  const Condition burns = is_open && has_cloth && has_lighter;

  // The bar shows the bottle as the close-up leaves it: after each use, and at a load, which
  // replays the uses before the close-up is opened again.
  const auto picture = [](const char* picture) {
    return [picture](Cmn& cmn) { cmn.Obj("inv_inflammablemixture").SetPicture(picture); };
  };
  // Tested from the most finished state down, because a burning bottle is also open and stuffed.
  // With cloth and lighter waiting beside a corked bottle no branch holds, and the bar picture is
  // left alone.
  const Step bar_picture =
      If(burns, {picture("assets/items/burningmixture")},
         {If(is_open && has_cloth, {picture("assets/items/inflammablemixture_stuffed")},
             {If(is_open, {picture("assets/items/inflammablemixture_open")})})});

  const Step light = InOrder(Sfx("aud_use_goldenlighter"), StartFlames(), PickUp(kLaidLighter),
                             Play(kBottle, "func_use_lighter"));
  // Goes straight on to lighting if the lighter already waits. Example: handkerchief, lighter,
  // corkscrew lays down two tools, and then the corkscrew's use plays uncorking, stuffing and
  // lighting in a row.
  const Step stuff = InOrder(Sfx("aud_use_handkerchief"), PickUp(kLaidCloth),
                             Play(kBottle, "func_use_shawl"), If(has_lighter, {light}));
  // Order matters here: a burning bottle also meets the open and stuffed condition, so the burning
  // branch comes last and its frame is the one that stays. The laid tools are shown just while
  // they still wait for an earlier step.
  const Step draw = InOrder(
      bar_picture, If(is_open && !has_cloth, {Rewind(kBottle, "func_use_shawl")}),
      If(has_cloth && !is_open, {Show(kLaidCloth), Rest(kLaidCloth)}),
      If(has_lighter && !burns, {Show(kLaidLighter), Rest(kLaidLighter)}),
      If(is_open && has_cloth,
         {Rewind(kBottle, "func_xx_bottle2"), Enable("obj_complex_inflammablemixture_wick")}),
      If(burns, {Delete(kLaidCloth, kLaidLighter), Rest(kBottle, "func_use_lighter"),
                 Enable(kTakeArea), SwitchOn("gfx_complex_inflammablemixture_burningmixture")}));

  mixture.Use("corkscrew")
      .Inv(bar_picture)
      .Plays(Play(kBottle, "func_use_corkscrew"), If(has_cloth, {stuff}))
      .End(draw);
  mixture.Use("handkerchief")
      .Inv(bar_picture)
      .Sound("")
      .Plays(If(is_open, {stuff}, {LayDown(kLaidCloth, "aud_inv_inflammablemixture_take_cloth")}))
      .End(draw);
  mixture.Use("goldenlighter")
      .Inv(bar_picture)
      .Sound("")
      .Plays(
          If(is_open && has_cloth, {light}, {LayDown(kLaidLighter, "aud_use_goldenlighter_put")}))
      .End(draw);
  // In the town square the lighter is turned away from the mixture's place, with the clown's
  // reaction as the answer.
  mixture.Refuses("goldenlighter", "obj_townsquare_use_burningmixture", TeaseClown());
  mixture.MarkerFollows({"corkscrew", "handkerchief", "goldenlighter"});
  mixture.Becomes("burningmixture", kTakeArea, burns).End(Hide(kBottle));

  // The flames are started again at each opening of a burning bottle, since draw sets its resting
  // picture but does not start them.
  mixture.OpenedBy("opn_inflammablemixture", If(burns, StartFlames()));
  // The first touch asks for the corkscrew, the second for the handkerchief and the third for the
  // lighter; the second has neither sound nor movement and so needs no lock.
  mixture.NumberedHandler(
      "touch_inflammablemixture",
      {Locked(mixture.AskFor("corkscrew"), Sfx("aud_xx_inv_inflammablemixture_cork"),
              Play(kBottle)),
       mixture.AskFor("handkerchief"),
       Locked(mixture.AskFor("goldenlighter"), Sfx("aud_xx_inv_inflammablemixture_handkerchief"),
              Play(kBottle))});
}

}  // namespace wh::level1
