#include "levels/level4/rm_outsidenightmarehouse.h"

#include "game/port/port.h"
#include "levels/level4/rm_outsidenightmarehouse/booth.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kFirstArea[] = "obj_outsidenightmarehouse_clk_outsidenightmarehousefirst";
constexpr char kShadow[] = "anm_outsidenightmarehouse_shadow";
constexpr char kShed[] = "anm_outsidenightmarehouse_shed";
constexpr char kCrate[] = "anm_outsidenightmarehouse_crate";
constexpr char kChime[] = "anm_outsidenightmarehouse_windchime";
constexpr char kFlare[] = "anm_outsidenightmarehouse_flare";
constexpr char kBeastGate[] = "gho_outsidenightmarehouse_beasthouse";
constexpr char kBattleGate[] = "gmg_outsidenightmarehouse_banishmonster";
constexpr char kBoothGate[] = "gzz_outsidenightmarehouse_booth";

// The town left behind: from here none of it can be reached until the altar sends the player back.
const Steps kBlockTheTown = {BlockOnMap("rm_lvl4neartown"), BlockOnMap("rm_lvl4townsquare"),
                             BlockOnMap("rm_outsidestation"), BlockOnMap("rm_lvl4policestation")};

// The story's other events of this place, which the way through the chapter does without: they
// keep their names and have no hint.
const Names kUnplayed("opn_outsidenightmarehousegirl", "opn_outsidenightmarehousefb",
                      "opn_lvl4wall", "opn_lvl4wallfb", "get_jarwithnails", "get_sharpknife",
                      "get_planks1", "get_bearskull", "get_rubyeye", "get_fishingknife",
                      "get_lvl4hammer", "use_sharpknife", "use_fishingknife", "use_lvl4hammerstump",
                      "use_knob", "use_lvl4hammerbridge", "use_lvl4hammercar", "use_yellowheart",
                      "use_blackheart");

}  // namespace

void OutsideNightmareHouse::Declare() {
  FirstVisit().Inv(kBlockTheTown, SetObjective(46)).Then(ShowObjective());
  for (const std::string& event : kUnplayed) here().Event(event);
  DeclareHouse();
  DeclareYard();
}

// A click answers the first arrival: the door creaks and something stands in the doorway. The
// flare drives it out into the open, where the battle with it begins.
void OutsideNightmareHouse::DeclareHouse() {
  here()
      .Click("outsidenightmarehousefirst")
      .Sound("aud_clk_outsidenightmarehousefirst")
      .HintsAt(kFirstArea)
      .Plays(Show(kShadow), Play(kShadow, "func_shadow_in"),
             Remark("outsidenightmarehouse_after_first"))
      .End(Delete(kFirstArea), Show(kShadow), Rest(kShadow, "func_shadow_in"),
           Reveal("obj_outsidenightmarehouse_use_flaregun"));

  here()
      .Use("flaregun")
      .Requires("clk_outsidenightmarehousefirst")
      .Plays(Show(kFlare), Play(kFlare, "func_flare"), Play(kShadow, "func_shadow_out"))
      .End(Delete(kFlare), Show(kShadow), Rest(kShadow, "func_shadow_out"), SwitchOn(kBattleGate),
           Enable(kBattleGate));

  // The bone key opens the beast's shed, and the way into it shows.
  here()
      .Use("bonekey")
      .Plays(Play(kShed, "func_shed_open"))
      .End(Rest(kShed, "func_shed_open"), Delete("obj_outsidenightmarehouse_shed_lock"),
           SwitchOn(kBeastGate), Enable(kBeastGate));

  // Banished, the thing is gone from the yard.
  OnPreOpen(If(Done("win_banishmonster"), {Hide(kShadow)}));
}

// What lies about the yard, the crate that the axe breaks, the hook for the wind chime, and the
// booth with its lamps.
void OutsideNightmareHouse::DeclareYard() {
  here().Pickup("bonekey");
  here().Pickup("windchimebase").Complex().CountsMapTask();
  here().Pickup("bonenecklace").Lights("windchimebase").CountsMapTask();
  here().Pickup("feathers").Lights("windchimebase");
  here().Pickup("duster").Lights("ancientcrossbow").CountsMapTask();
  here().Pickup("fishingline").Lights("ancientcrossbow").CountsMapTask();

  // The axe splits the crate by the porch; a duster lies in it.
  here()
      .Use("axe")
      .Plays(Play(kCrate, "func_crate_split"))
      .End(Rest(kCrate, "func_crate_split"), Reveal("spr_outsidenightmarehouse_duster"));

  // The wind chime hung on the porch's hook rings, and the crow on the rail drops what it held.
  here()
      .Use("windchime")
      .Plays(Show(kChime), Play(kChime, "func_chime_ring"))
      .End(Show(kChime), Rest(kChime, "func_chime_ring"), Delete("spr_outsidenightmarehouse_crow"),
           Reveal("spr_outsidenightmarehouse_fishingline"));

  Place& booth = AddZone("booth");
  Booth& lamps = Puzzle::Add<Booth>(booth);
  OnPreOpen([&lamps] { lamps.DrawYardLamps(); });
  lamps.win()
      .End(Delete(kBoothGate), Show("spr_outsidenightmarehouse_booth_lit"))
      .Then(CloseZone());
}

}  // namespace wh::level4
