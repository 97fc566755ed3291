#include "levels/level4/items/items.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kFigurine[] = "anm_brokenfigurine_brokenfigurine";
constexpr char kShards[] = "anm_brokenfigurine_figshards";
constexpr char kTinPlace[] = "obj_complex_brokenfigurine_use_tin";
constexpr char kGet[] = "obj_brokenfigurine_brokenfigurine_get";
constexpr char kMended[] = "func_use_ladle_baza";

}  // namespace

// The three shards go back on the fireman, and the tin's solder holds them.
void DeclareBrokenFigurine(ComplexItem& figurine) {
  figurine.Use("figshard")
      .Requires(HasAllParts("figshard", 3))
      .Inv(If(!Done("get_tin"), {SetMarker("brokenfigurine", false)}))
      .Plays(Play(kShards, "func_use_figshards"))
      .End(Reveal(kTinPlace), Rewind(kShards, "func_figshards_xx"));
  figurine.Use("tin")
      .Requires("use_figshard")
      .Plays(Hide(kShards), Play(kFigurine, kMended))
      .End(Delete(kShards), Rest(kFigurine, kMended), Enable(kGet),
           SwitchOn("gfx_complex_brokenfigurine_firemanfigurine2"));

  figurine.EmptiedBy("get_firemanfigurine2");
  figurine.GivesOnClosing(Done("use_figshard", "use_tin"), {"firemanfigurine2"});
  figurine.Pickup("firemanfigurine2").At(kGet);

  figurine.Touch("brokenfigurine_figshard", Sfx("aud_xx_broken_solider"),
                 figurine.AskFor("figshard"), Play(kFigurine, "func_brokenfigurine_xx"));
  // The tin's use takes the shards' animation away, so once the tin is in there is nothing to
  // wait for and nothing to say.
  figurine.Handler(
      "touch_brokenfigurine_tin",
      If(!Done("use_tin"),
         {Locked(Sfx("aud_xx_inv_brokenfigurine"), figurine.AskFor("tin"),
                 Start(kFigurine, "func_brokenfigurine_xx"), Play(kShards, "func_figshards_xx"))}));
}

}  // namespace wh::level4
