#include "levels/level1/items/items.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr char kScissors[] = "anm_complex_brokenscissors_scissors";
constexpr char kScrew[] = "anm_complex_brokenscissors_use_screw";
constexpr char kStone[] = "anm_complex_brokenscissors_use_stone";
constexpr char kBlade[] = "spr_complex_brokenscissors_scissors_part_1";
constexpr char kHandle[] = "spr_complex_brokenscissors_scissors_part_2";
constexpr char kTakeArea[] = "obj_complex_brokenscissors_scissors_2";
constexpr char kTouch[] = "obj_complex_brokenscissors_touch";
constexpr char kStoneTouch[] = "obj_complex_brokenscissors_touch_stone";
constexpr double kPartFade = 0.3;

}  // namespace

// The parts are laid out in any order, and the last one starts the repair.
void DeclareScissors(ComplexItem& scissors) {
  const Names uses("use_screw", "use_grindstone", "use_scissorspart");
  const Steps repair = {Sfx("aud_inv_brokenscissors_fix"), Delete(kScrew),
                        Play(kScissors, "func_fix_screw"), Delete(kStone),
                        Play(kScissors, "func_use_grinding_stone")};
  const Steps repaired = {Delete(kScrew, kStone, kTouch, kStoneTouch),
                          Rest(kScissors, "func_use_grinding_stone"), Enable(kTakeArea),
                          SwitchOn("gfx_complex_brokenscissors_scissors")};

  // Mended, they are whole scissors in the bar too, though still taken from the close-up.
  const Step whole_in_bar = [item = scissors.cmn().Obj("inv_brokenscissors")] {
    item.SetPicture("assets/items/scissors");
  };
  const auto add_part = [&](const char* part, const Steps& laying, const Steps& laid) {
    const Condition is_last = OthersDone(uses, Name("use_{}", part));
    scissors.Use(part)
        .Inv(If(is_last, {whole_in_bar}))
        .Plays(laying, If(is_last, repair))
        .End(laid, If(is_last, repaired));
  };
  add_part("screw", {Show(kScrew), Play(kScrew)}, {Show(kScrew), Rest(kScrew)});
  add_part("grindstone", {Show(kStone), Play(kStone)}, {Show(kStone), Rest(kStone)});
  add_part("scissorspart", {Meanwhile(FadeIn(kHandle, kPartFade)), FadeIn(kBlade, kPartFade)},
           {Show(kBlade, kHandle)});
  scissors.MarkerFollows({"screw", "grindstone", "scissorspart"});
  scissors.Becomes("scissors", kTakeArea, AllDone(uses)).End(Hide(kScissors));

  const auto touch = [&](const char* part) {
    return Locked(Sfx("aud_xx_inv_brokenscissors"), scissors.AskFor(part), Play(kScissors));
  };
  scissors.NumberedHandler("touch_brokenscissors",
                           {touch("scissorspart"), touch("screw"), touch("grindstone")});
  // A part's place goes as it is laid, so the scissors themselves and the laid stone say what they
  // still want: a player who has laid the halves and the stone is otherwise told nothing at all.
  scissors.Handler(
      "touch_brokenscissors_missing",
      Locked(
          Sfx("aud_xx_inv_brokenscissors"),
          If(Done("use_scissorspart"),
             {If(Done("use_screw"), {scissors.AskFor("grindstone")}, {scissors.AskFor("screw")})},
             {scissors.AskFor("scissorspart")}),
          Play(kScissors)));
}

}  // namespace wh::level1
