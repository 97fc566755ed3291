/*
 * Fills the chapter's four tables of events: the order of play, uses tied to another event, uses
 * that take several pieces, and events that wait for another. Each table is assigned whole, so
 * earlier contents are replaced. Events are plain strings, so a name must be spelt alike here and
 * wherever it is set or asked for, odd spellings included; the compiler notices no slip. The
 * tutorials stand last whatever their moment in play: BenchCars shows tutor_13 at the bus stop,
 * long before the end. The first event of each pair in progress_multyuse comes after its partner
 * in progress_names and has no get_ event of its own name.
 */
#include "levels/level1/story_order.h"

namespace wh::level1 {

// A load replays the events in this order, so every pick-up must stand before its use; the hint
// offers them in this order too.
void FillStoryOrder(ChapterTables& game) {
  // clang-format off
  game.progress_names = {
      // The car and the road.
      "beg_level1", "win_getoutofcar", "opn_neartown", "clk_neartownfirst", "get_childhandbag",
      "get_mayalocket", "use_mayalocket", "get_collectivephoto", "get_batteries", "get_redcar",
      "use_collectivephoto", "get_brokenradio", "get_policestar", "opn_maptutor", "opn_brokenradio",
      "use_batteries", "get_coin1", "get_coal", "clk_jack", "use_policestar",
      // The town square, up to the store's door.
      "opn_townsquare", "clk_townsquarefirst", "get_ironfragment", "clk_movepanel1",
      "clk_movepanel2", "clk_movepanel3", "clk_readnote", "get_paper", "get_coin2",
      "use_ironfragment", "use_paper", "use_coal", "get_code", "get_blueracer", "use_blueracer",
      "use_redcar", "win_benchonstop", "get_jack", "use_jack", "get_radioswitch", "get_corkscrew",
      "use_code", "use_radioswitch", "win_storedoor",
      // The store and the stroller.
      "opn_store", "clk_removebedcover", "get_coin3", "opn_townsquarecoin", "use_coin", "get_screw",
      "get_mosaic1", "get_fridgekey", "clk_removeblanket1", "get_lemurfigurine", "get_mosaic3",
      "get_handkerchief", "clk_removeblanket2", "get_hippofigurine", "use_fridgekey",
      "win_insidefridge", "get_packwithcornflakes", "clk_tearpack1", "clk_tearpack2",
      "clk_cornflakesnote", "get_goldenlighter", "get_mosaic2", "opn_storeroom", "get_oiler",
      "use_mosaic", "win_storeroom", "get_inflammablemixture", "use_corkscrew", "use_handkerchief",
      "use_goldenlighter", "get_burningmixture", "use_burningmixture",
      // The cafe.
      "opn_cafe", "get_bunchofkeys", "opn_table", "clk_radio", "get_loudspeaker", "get_fish",
      "get_smallscrewdriver", "use_fish", "win_instroller", "use_leopardfigurine",
      "use_hippofigurine", "use_lemurfigurine", "get_radioantenna", "get_toyhammer",
      "use_radioantenna", "use_loudspeaker", "use_smallscrewdriver", "clk_radioturn",
      "get_radiowithcodeword", "use_radiowithcodeword", "win_table", "get_radio", "get_carbine",
      "get_cleaningcompanyemblem", "use_bunchofkeys", "win_locker", "get_mechanismlever",
      "use_cleaningcompanyemblem", "get_nail", "get_dustbrush", "use_toyhammer",
      "use_nail", "use_toyhammernail", "use_mechanismlever", "use_oiler", "use_carbine",
      "get_amuletcocktail", "use_amuletcocktail", "win_backsupply", "opn_cafelight",
      "use_dustbrush", "get_flowerearring1", "get_flashlight", "clk_mindysbadge",
      // The monster house and the memory shard.
      "opn_monsterhouse", "clk_monsterhousefirst", "clk_monsterheadtalks1", "get_brokenscissors",
      "clk_thicketfirst", "get_flowerearring2", "use_flashlight", "use_flowerearring",
      "opn_monsterhousefb", "get_grindstone", "get_scissorspart", "use_screw", "use_grindstone",
      "use_scissorspart", "get_scissors", "use_scissors", "get_mechanicalfinger", "get_bandages",
      "opn_memoryshard", "get_stethoscope", "get_blueeye", "use_radio", "win_filecabinet",
      "win_filecabinet2", "get_radio2", "clk_filecabinetcase", "get_greeneye", "use_blueeye",
      "use_greeneye", "use_greeblueneye", "clk_monsterheadtalks2", "use_lvl1hokey", "win_incave",
      "clk_monsterheadtalks3", "get_moneysymbol", "get_snakehead", "use_snakehead",
      "get_vesselwithpoison", "get_doctorfigurine", "use_vesselwithpoison",
      // The tales of the past, and the way into the house.
      "opn_talesofthepast", "get_patientfigurine", "get_gear1", "get_brokenmechanicalhand",
      "get_signetring1", "use_doctorfigurine", "use_patientfigurine", "win_displays", "get_heart",
      "get_gear2", "use_heart", "get_stonepetal", "get_chameleon", "get_signetring2",
      "use_chameleon", "get_gear3", "use_mechanicalfinger", "use_bandages", "use_gear",
      "get_mechanicalhand", "use_mechanicalhand", "win_infilecabinet", "get_distancesymbol",
      "get_videocassette", "get_amuletbrain", "use_amuletbrain", "get_mechanicalpetal",
      "get_signetring3", "use_stonepetal", "use_mechanicalpetal", "get_lamp", "get_signetring4",
      "use_lamp", "get_dovelocket", "get_adhesivebandage", "use_videocassette",
      "use_adhesivebandage", "use_videocassettetape", "opn_talesofthepastfb", "use_signetring",
      "win_thousandarmed", "opn_thousandarmedstatue", "win_thousandarmedstatue", "use_moneysymbol",
      "use_distancesymbol", "use_timesymbol", "win_housedoors", "clk_torresmonster",
      "get_torrespass",
      // The tutorials.
      "tutor_enable", "tutor_2", "tutor_3", "tutor_4", "tutor_5", "tutor_6", "tutor_7", "tutor_8",
      "tutor_9", "tutor_10", "tutor_11", "tutor_12", "tutor_13", "tutor_14", "tutor_15", "tutor_16",
      "tutor_17", "tutor_19",
  };
  // clang-format on

  game.progress_multyuse = {
      {"use_leopardfigurine", "win_instroller"},
      {"use_timesymbol", "win_thousandarmedstatue"},
      {"use_lvl1hokey", "use_greeblueneye"},
  };
  // How many pieces a use takes. Each number equals the count of numbered pick-ups in
  // progress_names, and all of them stand before the use: use_coin has 3 for get_coin1 on the
  // road, get_coin2 in the square and get_coin3 in the store, and use_signetring has 4 for
  // get_signetring1 to get_signetring4. The pieces need not be listed by number, as get_mosaic3
  // comes before get_mosaic2. Whoever adds or drops a piece has to change the list and the number
  // together, and keep the use behind the last piece.
  game.progress_multyobj = {
      {"use_coin", 3},       {"use_mosaic", 3},        {"use_gear", 3},
      {"use_signetring", 4}, {"use_flowerearring", 2},
  };
  // The first event of a pair waits for the second, which stands earlier in progress_names in
  // every pair; keep it so when moving events. The pairs cover what the pick-up alone does not
  // tell, since a thing can be in hand long before its turn. The coal is picked up on the road,
  // but use_coal waits for use_paper, and use_paper for use_ironfragment; each pair names just the
  // nearest step, and the chain does the rest. Likewise the oiler comes from the store, yet
  // use_oiler waits for use_toyhammernail in the cafe. One event may hold back several, as
  // use_jack does for the three figurines.
  game.progress_blockeduse = {
      {"use_flowerearring", "use_flashlight"},     {"use_chameleon", "clk_thicketfirst"},
      {"use_dustbrush", "win_backsupply"},         {"win_thousandarmed", "use_videocassettetape"},
      {"use_paper", "use_ironfragment"},           {"use_coal", "use_paper"},
      {"use_leopardfigurine", "use_jack"},         {"use_hippofigurine", "use_jack"},
      {"use_lemurfigurine", "use_jack"},           {"use_code", "clk_movepanel2"},
      {"use_radioswitch", "clk_movepanel2"},       {"use_fish", "clk_removeblanket2"},
      {"use_bunchofkeys", "clk_removebedcover"},   {"use_cleaningcompanyemblem", "win_locker"},
      {"use_mechanismlever", "use_toyhammernail"}, {"use_oiler", "use_toyhammernail"},
      {"use_carbine", "use_toyhammernail"},        {"use_mechanicalhand", "win_filecabinet2"},
  };
}

}  // namespace wh::level1
