#include "levels/level4/items/items.h"

#include <algorithm>

#include "game/mechanics/items.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kLadle[] = "anm_complex_ladle";
constexpr char kCane[] = "anm_complex_ladle_cane";
constexpr char kTape[] = "anm_complex_ladle_tape";
constexpr char kSoldier[] = "spr_complex_ladle_tin_soldier1";
constexpr char kGet[] = "obj_complex_ladle_get";
constexpr char kWhole[] = "func_use_tape";
constexpr const char* kPlaces[] = {"foldingcaneladle", "tinsoldier", "electricaltapeladle"};
// What a player may well try on the ladle's empty places; each has a remark that says why it
// will not do.
constexpr const char* kNotForTheLadle[] = {"ribbon",      "lasso",    "lvl4wrench",
                                           "lvl4crowbar", "marker",   "stationkey",
                                           "lvl4hairpin", "triangle", "firehose"};

}  // namespace

const Names& LadleUses() {
  static const Names uses = {"use_foldingcaneladle", "use_tinsoldier", "use_electricaltapeladle"};
  return uses;
}

Step LadleAssembly(const std::string& use) {
  return If(OthersDone(LadleUses(), use),
            {Sfx("aud_use_electricaltapeladle"), Hide(kTape, kCane), Play(kLadle, kWhole)});
}

Step LadleAssembledIfWhole() {
  return If(AllDone(LadleUses()), {Delete(kCane, kTape), Rest(kLadle, kWhole), Reveal(kGet),
                                   SwitchOn("gfx_complex_ladle_elongatedladle")});
}

// The cane lengthens the handle, the tin soldier wedges the joint and the tape binds them; the
// tape's use is the police station square's, on the same rule.
void DeclareLadle(ComplexItem& ladle, Place& ambulance) {
  const Names cane_uses = {"use_foldingcaneambulance", "use_foldingcaneladle"};
  // At the ambulance the cane reaches what lies under it, and stays in the bag for the ladle.
  ambulance.Use("foldingcane", "use_foldingcaneambulance")
      .On("obj_ambulance_use_foldingcaneambulance")
      .Sound("aud_use_foldingcaneambulance")
      .SharedBy(cane_uses)
      .Plays(Show("anm_ambulance_cane"), Start("anm_ambulance_scalepan", "func_use_cane_2"),
             Start("anm_ambulance_finds", "func_use_cane_3"),
             Play("anm_ambulance_cane", "func_use_cane_1"))
      .End(Delete("anm_ambulance_scalepan"), Show("anm_ambulance_cane"),
           Rest("anm_ambulance_cane", "func_use_cane_1"),
           Rest("anm_ambulance_finds", "func_use_cane_3"),
           Enable("spr_ambulance_scalepan", "spr_ambulance_figshard1"),
           Show("gfx_ambulance_scalepan", "gfx_ambulance_figshard1"));

  ladle.Use("foldingcane", "use_foldingcaneladle")
      .On("obj_complex_ladle_use_foldingcaneladle")
      .Sound("aud_use_foldingcaneladle")
      .Requires("use_foldingcaneambulance")
      .SharedBy(cane_uses)
      .Plays(Play(kCane), LadleAssembly("use_foldingcaneladle"))
      .End(Rest(kCane), LadleAssembledIfWhole());
  ladle.Use("tinsoldier")
      .Plays(Fade(kSoldier, 0, 1, 0.5), LadleAssembly("use_tinsoldier"))
      .End(Show(kSoldier), LadleAssembledIfWhole());
  ladle.MarkerFollows({{"foldingcaneladle", Done("get_foldingcane")},
                       {"tinsoldier", Done("win_insidebush")},
                       {"electricaltapeladle", Done("get_electricaltape")}});

  for (const char* item : kNotForTheLadle) {
    for (const char* place : kPlaces) {
      ladle.Refuses(item, Name("obj_complex_ladle_use_{}", place),
                    CommonSfx("aud_game_use_stuff_wrong"),
                    Remark(Name("complex_ladle_not_{}", item)));
    }
  }

  // Once bound in, the cane stays; before it has reached under the ambulance the ladle says so.
  ladle.Refuses("foldingcane", "obj_complex_ladle_use_foldingcaneladle",
                CommonSfx("aud_game_use_stuff_wrong"), Remark("complex_ladle_cane_early"));

  ladle.EmptiedBy("get_elongatedladle");
  ladle.GivesOnClosing(AllDone(LadleUses()), {"elongatedladle"});
  ladle.Pickup("elongatedladle").At(kGet).From(kLadle);

  TouchHandler(ladle, "touch_ladle", [&ladle](int num) {
    const bool names_a_place = num >= 1 && num <= 3;
    return Locked(Sfx("aud_inv_xx_ladle"),
                  names_a_place ? ladle.AskFor(kPlaces[num - 1]) : Step(Steps()), Play(kLadle));
  });
}

}  // namespace wh::level4
