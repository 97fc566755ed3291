#include "levels/level2/items/items.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kNecklace[] = "obj_complex_necklace";
constexpr char kTakeArea[] = "obj_complex_necklace_get";

}  // namespace

// The gems go in in either order; the second one finishes the necklace.
void DeclareNecklace(ComplexItem& necklace) {
  const Condition finished = Done("use_ruby", "use_emerald");
  for (const auto& [gem, other] : {std::pair{"ruby", "emerald"}, {"emerald", "ruby"}}) {
    const std::string setting = Name("anm_complex_necklace_{}", gem);
    necklace.Use(gem)
        .Sound("aud_use_gem")
        .Plays(Show(setting), Play(setting, Name("func_{}_2", gem)))
        .End(Show(setting), Rest(setting, Name("func_{}_2", gem)),
             If(Done(Name("use_{}", other)),
                {Enable(kNecklace, kTakeArea), SwitchOn("gfx_complex_necklace_preciousnecklace")}));
  }
  necklace.MarkerFollows({"ruby", "emerald"});
  necklace.Becomes("preciousnecklace", kTakeArea, finished).From(kNecklace);

  // The settings look alike: a gem held to the other one's setting is told which it fits.
  necklace.Refuses("emerald", "obj_complex_necklace_use_ruby",
                   CommonSfx("aud_game_use_stuff_wrong"),
                   Remark("obj_complex_necklace_emerald_elsewhere"));
  necklace.Refuses("ruby", "obj_complex_necklace_use_emerald",
                   CommonSfx("aud_game_use_stuff_wrong"),
                   Remark("obj_complex_necklace_ruby_elsewhere"));
  necklace.Touch("jewel", Sfx("aud_xx_inv_necklace"), Remark("obj_complex_necklace_use_gems"),
                 Play("anm_complex_necklace"));
}

}  // namespace wh::level2
