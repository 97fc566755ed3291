#include "levels/level4/story_order.h"

namespace wh::level4 {

// A load replays the events in this order, so every pick-up stands before its use, a complex
// item before what it turns into, and that before its use; the hint offers them in this order too.
void FillStoryOrder(ChapterTables& game) {
  // clang-format off
  game.progress_names = {
      // The edge of town: the car, the injured man and the checkpoint.
      "beg_level4", "clk_lvl4neartownfirst", "opn_carcabin", "get_prop", "get_stationsign",
      "get_lasso", "use_prop", "use_holvl4compass1", "use_holvl4compass2", "use_holvl4compass3",
      "use_holvl4compass4", "use_holvl4amulet1", "use_holvl4amulet2", "use_holvl4amulet3",
      "use_holvl4amulet4", "win_checkpoint", "use_chainsaw",
      // The town square: the first-aid kit, the captain taken to the bus, and the wasps over the lane.
      "opn_lvl4townsquare", "clk_lvl4townsquarefirst", "get_wheelchair", "get_caduceus",
      "get_lvl4screw", "get_puzzlepiece1", "get_firstaidkit", "clk_openpocket", "get_scalpel",
      "use_scalpel", "get_patty", "get_puzzlepiece2", "get_figshard3",
      "get_ampoulewithparalyzingsolution", "get_lvl4wheel", "get_lvl4wrench", "get_lvl4button",
      "use_lvl4button", "win_firstaidkit", "get_cotton", "get_lvl4bandage", "get_peroxide",
      "use_peroxide", "use_cotton", "use_lvl4bandage", "get_weight", "use_firstidcaptain",
      "use_wheelchair", "opn_lvl4townsquarechair", "clk_onbus", "get_pliers", "use_pliers",
      "get_soporificgas", "get_flaregun", "use_lvl4wheel", "use_lvl4screw", "use_lvl4wrenchwheel",
      "use_caduceus", "use_patty", "use_soporificgas",
      // Outside the police station, the bush's scene, and the door's rings, whose cane reaches under the ambulance.
      "opn_outsidestation", "get_puzzlepiece3", "get_stationkey", "get_amuletfish",
      "get_firemanfigurine1", "get_ribbon", "use_ribbon", "use_holvl4drum", "use_holvl4compact",
      "use_holvl4opener", "use_holvl4zipper", "use_holvl4bone", "use_holvl4glass", "win_insidebush",
      "get_ladle", "use_tinsoldier", "get_figshard2", "get_lvl4safecode", "get_lvl4shovel",
      "use_lvl4shovel", "get_tin", "clk_pressbutton", "win_ondoor", "get_foldingcane", "get_marker",
      "use_foldingcaneambulance", "get_scalepan", "get_figshard1", "use_stationkey", "use_lasso",
      // The police station: the fire cabinet, the desk, the figurines and the safe's dial.
      "opn_lvl4policestation", "get_lvl4crowbar", "clk_workdeskfrst", "clk_workdesknote",
      "get_lvl4hairpin", "get_award2", "get_electricaltape", "use_stationsign",
      "get_silverstarfish", "use_lvl4safecode", "win_lvl4safe2", "get_goldengunaward",
      "get_brokenfigurine", "get_watertowerfigurine", "use_watertowerfigurine", "use_figshard",
      "use_tin", "get_firemanfigurine2", "use_firemanfigurine1", "use_firemanfigurine2",
      "get_firehose",
      // Back outside the station: the mailbox, the fire, the ladle in the drain, the scale and the window.
      "use_lvl4hairpin", "get_puzzlepiece4", "use_lvl4wrenchfire", "use_firehose",
      "use_electricaltapefire", "use_electricaltapeladle", "use_foldingcaneladle",
      "get_elongatedladle", "use_elongatedladle", "get_handcuffs", "use_scalepan", "use_weight",
      "use_marker", "get_lvl4lever", "use_puzzlepiece", "win_stationwindow", "get_triangle1",
      "use_award2", "use_goldengunaward",
      // Outside the nightmare house: the booth, the beast's house and the banished monster.
      "clk_putoutfire", "opn_outsidenightmarehouse", "opn_outsidenightmarehousegirl",
      "opn_outsidenightmarehousefb", "opn_lvl4wall", "opn_lvl4wallfb",
      "clk_outsidenightmarehousefirst", "get_bonenecklace", "get_bonekey", "get_windchimebase",
      "use_bonenecklace", "get_jarwithnails", "get_sharpknife", "get_feathers", "use_feathers",
      "get_planks1", "get_bearskull", "get_rubyeye", "get_fishingknife", "get_lvl4hammer",
      "use_bonekey", "use_sharpknife", "use_fishingknife", "use_lvl4hammerstump", "use_flaregun",
      "win_booth", "win_beasthouse", "use_axe", "get_duster", "opn_banishmonster",
      "win_banishmonster",
      // The old bridge: the wind chime, the planks, the little bells and the deer and bears.
      "opn_oldbridge", "get_deerskull", "get_redthreads", "use_redthreads", "get_knob", "use_knob",
      "get_planks2", "get_littlebells", "use_littlebells", "get_windchime", "use_windchime",
      "get_fishingline", "get_altarpart2", "get_crossbowbolt", "use_jarwithnails", "use_planks",
      "use_lvl4hammerbridge", "use_bearskull", "use_deerskull", "clk_removebedsheet",
      "use_lvl4hammercar", "clk_littlebell1", "clk_littlebell2", "clk_littlebell3",
      "clk_littlebell4", "win_lvl4bridge", "win_deerandbears", "get_crossbowbutt", "get_amuletdove",
      // The altar: the ancient crossbow, and the monster bound.
      "opn_altar", "opn_altarfb", "clk_altarfirst", "get_nailfile", "use_nailfile",
      "get_emptybottle", "get_cosmeticoil", "get_ancientcrossbow",
      "use_ampoulewithparalyzingsolution", "use_crossbowbolt", "use_crossbowbutt", "use_duster",
      "use_fishingline", "get_yellowheart", "use_yellowheart", "get_bottlewithdarkliquid",
      "use_amuletdove", "get_trigger", "use_trigger", "get_paralyzingcrossbow", "get_altarpart1",
      "get_blackheart", "use_blackheart", "get_bowlwithredliquid", "use_altarpart",
      "use_bottlewithdarkliquid", "use_bowlwithredliquid", "use_rubyeye", "use_emptybottle",
      "use_paralyzingcrossbow1", "win_onaltar", "use_paralyzingcrossbow2", "use_handcuffs",
      // Back in the town, the street: the barrier, the door's grille and the crate.
      "clk_outsidestationafter", "opn_lvl4street", "opn_lvl4streetanim", "get_jackhalf",
      "get_irondowel", "get_ruler", "use_ruler", "get_hillfigurine", "get_triangle3",
      "get_herbicide", "use_irondowel", "clk_opendoor", "use_lvl4crowbar", "get_lvl4gear1",
      "use_amuletfish",
      // The town's outskirts: the lodge, and the bridge's box with the amulets.
      "opn_townoutskirts", "get_signboard", "get_triangle2", "use_silverstarfish",
      "get_amuletwings", "use_herbicide", "get_amuletskydiver", "clk_openbridgemechanismdoor",
      "use_cosmeticoil", "use_lvl4lever",
      // The police station again: the town's model and the safe's triangles.
      "use_signboard", "use_hillfigurine", "get_boatfigurine", "use_triangle", "win_lvl4safe",
      "get_goldenstarfish", "get_lvl4gear2",
      // The street again: the harbour's model, the grille's jack part, the jack and the kiosk.
      "use_boatfigurine", "get_lvl4gear4", "use_amuletwings", "use_amuletskydiver", "get_jackpart",
      "use_jackpart", "get_lvl4jack", "use_lvl4jack", "win_insidekiosk",
      // The kiosk's fork opens the fire cabinet's second door, and the awards the notice board.
      "use_twoprongedfork", "get_award1", "use_award1", "get_lvl4switch",
      // The lodge's door, the bridge's mechanism, the rising bridge and the last talk.
      "use_goldenstarfish", "get_lvl4gear3", "get_bicyclechain", "use_lvl4switch", "use_lvl4gear",
      "use_bicyclechain", "win_bridgemechanism", "opn_townoutskirtsafter", "clk_townoutskirtsdlg",
      // The lesson on achievements.
      "tutor_28",
  };
  // clang-format on

  // The scenes' rewards, the tools that serve several places, and the scenes' own uses, which
  // count as held once the way into their scene is open.
  game.progress_multyuse = {
      {"use_chainsaw", "win_checkpoint"},
      {"use_tinsoldier", "win_insidebush"},
      {"use_axe", "win_beasthouse"},
      {"use_twoprongedfork", "win_insidekiosk"},
      {"use_lvl4wrenchwheel", "get_lvl4wrench"},
      {"use_lvl4wrenchfire", "get_lvl4wrench"},
      {"use_lvl4hammerstump", "get_lvl4hammer"},
      {"use_lvl4hammercar", "get_lvl4hammer"},
      {"use_lvl4hammerbridge", "get_lvl4hammer"},
      {"use_foldingcaneambulance", "get_foldingcane"},
      {"use_foldingcaneladle", "get_foldingcane"},
      {"use_paralyzingcrossbow1", "get_paralyzingcrossbow"},
      {"use_paralyzingcrossbow2", "get_paralyzingcrossbow"},
      {"use_electricaltapeladle", "get_electricaltape"},
      {"use_electricaltapefire", "get_electricaltape"},
      {"use_holvl4compass1", "use_prop"},
      {"use_holvl4compass2", "use_prop"},
      {"use_holvl4compass3", "use_prop"},
      {"use_holvl4compass4", "use_prop"},
      {"use_holvl4amulet1", "use_prop"},
      {"use_holvl4amulet2", "use_prop"},
      {"use_holvl4amulet3", "use_prop"},
      {"use_holvl4amulet4", "use_prop"},
      {"use_holvl4drum", "use_ribbon"},
      {"use_holvl4compact", "use_ribbon"},
      {"use_holvl4opener", "use_ribbon"},
      {"use_holvl4zipper", "use_ribbon"},
      {"use_holvl4bone", "use_ribbon"},
      {"use_holvl4glass", "use_ribbon"},
  };
  // These items come in numbered pieces and have no pick-up of their own.
  game.progress_multyobj = {
      {"use_puzzlepiece", 4}, {"use_figshard", 3}, {"use_lvl4gear", 4},
      {"use_triangle", 3},    {"use_planks", 2},   {"use_altarpart", 2},
  };
  // Uses that their handlers refuse until something else is done.
  game.progress_blockeduse = {
      {"use_foldingcaneladle", "use_foldingcaneambulance"},
      {"use_tin", "use_figshard"},
      {"use_lvl4button", "clk_openpocket"},
      {"use_emptybottle", "use_rubyeye"},
      {"use_paralyzingcrossbow2", "win_onaltar"},
      {"use_handcuffs", "use_paralyzingcrossbow2"},
      {"use_wheelchair", "use_firstidcaptain"},
      {"use_triangle", "use_lvl4safecode"},
      {"use_amuletwings", "clk_opendoor"},
      {"use_amuletskydiver", "clk_opendoor"},
      {"use_ribbon", "use_patty"},
      {"use_lvl4hammerbridge", "use_planks"},
      {"use_lvl4hammercar", "clk_removebedsheet"},
      {"use_yellowheart", "get_planks1"},
      {"use_blackheart", "get_planks1"},
      {"use_flaregun", "clk_outsidenightmarehousefirst"},
      {"use_weight", "use_scalepan"},
      {"use_marker", "use_weight"},
      {"use_firehose", "use_lvl4wrenchfire"},
      {"use_electricaltapefire", "use_firehose"},
      {"use_lvl4switch", "use_cosmeticoil"},
      {"use_lvl4lever", "clk_openbridgemechanismdoor"},
      {"use_cosmeticoil", "clk_openbridgemechanismdoor"},
      {"use_lvl4gear", "clk_openbridgemechanismdoor"},
      {"use_bicyclechain", "clk_openbridgemechanismdoor"},
      // The town square: the bus waits for the captain, the mailbox for the hairpin, and what lies
      // under the ambulance for the cane.
      {"clk_onbus", "opn_lvl4townsquarechair"},
      {"get_puzzlepiece4", "use_lvl4hairpin"},
      {"get_scalepan", "use_foldingcaneambulance"},
      {"get_figshard1", "use_foldingcaneambulance"},
      // The car's cabin: the safe is behind the captain, and the bag is tied shut.
      {"use_pliers", "use_wheelchair"},
      {"get_soporificgas", "use_pliers"},
      {"get_flaregun", "use_pliers"},
      {"get_patty", "use_scalpel"},
      {"get_puzzlepiece2", "use_scalpel"},
  };
}

}  // namespace wh::level4
