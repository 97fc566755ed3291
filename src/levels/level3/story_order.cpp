#include "levels/level3/story_order.h"

namespace wh::level3 {

// A load replays the events in this order, so every pick-up must stand before its use; the hint
// offers them in this order too.
void FillStoryOrder(ChapterTables& game) {
  // clang-format off
  game.progress_names = {
      // The evacuation camp: the opening, the tent's entrance, the sieve and the camp's scene.
      "beg_level3", "clk_evacuationcampfirst", "get_sievebase", "get_puzzlepart1", "get_opener",
      "get_torngauze", "use_torngauze", "use_lvl3stapler", "get_sieve", "use_sieve", "get_seeds",
      "get_briefcaseamulet", "get_briefcaseamuletseeds", "use_seeds", "win_notwaiting",
      "use_lvl3knife",
      // Inside the tent: the radio, the stand, the lamp, the desk's scene and the first safe.
      "opn_insidetent", "get_oldlamp", "opn_contactpoint", "get_mug", "get_lvl3wire",
      "use_lvl3radio", "use_lvl3wire", "get_adjuster", "use_adjuster", "get_matches",
      "get_amuletvelin", "use_amuletvelin", "get_sedative", "get_ironkey", "use_ironkey",
      "get_lvl3hammer", "get_fuse", "use_lvl3hammer", "use_mug", "get_lvl3oil", "clk_openlamp",
      "clk_lampoilcover", "clk_lampoldwick", "use_lvl3oil", "use_fuse", "use_matches",
      "get_lvl3lamp", "use_lvl3lamp", "win_ondesk", "use_lvl3turtletrinket", "get_eaglelocket",
      "get_safecode", "use_safecode", "win_lvl3safe", "get_cardkey", "use_cardkey",
      // The terminal's forecourt.
      "opn_outsideterminal", "clk_removepolicestrips", "get_lvl3pencil", "get_puzzlepart3",
      "get_backpack",
      // The terminal, its flower path, and the forecourt's bus and car.
      "opn_terminal", "clk_terminalfirst", "get_vuviduphoto", "use_vuviduphoto", "opn_flowers",
      "win_flowers", "clk_branch", "get_memoryflower", "get_spoiledtape", "get_amulethelicopter",
      "get_adhesivetape", "get_paintbrush", "get_screwdriverhandle", "use_adhesivetape",
      "use_lvl3pencil", "get_vhstape", "use_vhstape", "get_evidence", "get_armysign",
      "use_armysign", "use_eaglelocket", "get_lunchbox", "get_puzzlepart2", "clk_openbox",
      "use_opener", "use_sedative", "get_cannedfood", "use_cannedfood", "clk_valve", "get_valve",
      "win_drinkingfountain", "get_bentwire", "use_bentwire", "get_machinedecoder", "use_valve",
      "use_machinedecoder", "win_militarycar", "clk_sarahsbadge",
      // The nightmare.
      "opn_innightmare", "use_memoryflower", "win_innightmare",
      // Sarah gone, the amulets and the second safe.
      "clk_outsideterminalgone", "get_planeamulet", "use_planeamulet", "use_briefcaseamulet",
      "use_amulethelicopter", "get_puzzlepart4", "get_labsign1", "use_puzzlepart", "win_lvl3safe2",
      "get_zorvelinkey", "get_labsign2", "use_zorvelinkey",
      // The institute's forecourt: the tent over the switchboard, the suitcases and the door.
      "opn_outsideinstitute", "clk_outsideinstitutefirst", "get_scissorsforrubber",
      "clk_removetent", "use_screwdriverhandle", "get_lvl3screwdriver", "get_safefuse1",
      "use_scissorsforrubber", "get_rubberpiece", "get_clip", "use_clip", "get_labsign3",
      "get_smallnippers", "use_labsign1", "use_labsign2", "use_labsign3", "win_undertent",
      "get_explosivereagent", "use_explosivereagent", "get_safefuse2", "get_lvl3crowbar",
      "use_lvl3crowbar", "get_electricmeter", "get_amuletpaw", "use_amuletpaw", "get_collar",
      "get_travelerseal", "use_travelerseal", "get_superglue", "get_silvertriangle",
      "opn_insidesuitcases", "win_insidesuitcases", "use_smallnippers", "get_lightning",
      "use_rubberpiece", "use_superglue", "use_paintbrush", "use_gluerubberbrush", "use_lightning",
      "use_rubbergloves", "use_lvl3screwdriver", "use_lvl3glovesscrew", "use_safefuse",
      "use_electricmeter", "use_fuseelecric", "win_switchboard", "use_gluerubberbrushfuseelecric",
      "get_carterpass", "use_lvl3torrespass", "use_lvl3charlespass", "use_carterpass",
      "win_institutedoor",
      // Under the dome.
      "opn_underdome", "clk_underdomefirst", "use_evidence", "get_codenumber", "get_electrospear",
      "get_goldentriangle", "get_policeshield", "use_goldentriangle", "use_silvertriangle",
      "get_pushbutton", "use_pushbutton", "use_codenumber", "win_computers",
      "clk_takeoffhelmetbutton", "clk_takeoffhelmet", "use_electrospear", "use_policeshield",
      // The end of the story.
      "win_final",
      // The tutorials.
      "tutor_25", "tutor_30", "tutor_31",
  };
  // clang-format on

  // The knife and the gloves are scenes' rewards; the others come with the opening.
  game.progress_multyuse = {
      {"use_lvl3knife", "win_notwaiting"},   {"use_rubbergloves", "win_insidesuitcases"},
      {"use_lvl3torrespass", "beg_level3"},  {"use_lvl3stapler", "beg_level3"},
      {"use_lvl3radio", "beg_level3"},       {"use_lvl3turtletrinket", "beg_level3"},
      {"use_lvl3charlespass", "beg_level3"},
  };
  game.progress_multyobj = {{"use_puzzlepart", 4}, {"use_safefuse", 2}};
  game.progress_blockeduse = {
      {"use_opener", "clk_openbox"},
      {"use_sedative", "use_opener"},
      {"use_mug", "use_lvl3hammer"},
      {"clk_lampoilcover", "clk_openlamp"},
      {"clk_lampoldwick", "clk_lampoilcover"},
      {"use_codenumber", "use_pushbutton"},
      {"use_policeshield", "clk_takeoffhelmet"},
      {"use_electrospear", "clk_takeoffhelmet"},
      {"clk_takeoffhelmet", "clk_takeoffhelmetbutton"},
      {"clk_outsideterminalgone", "win_innightmare"},
      {"get_planeamulet", "win_innightmare"},
      {"use_safefuse", "use_lvl3screwdriver"},
      {"use_electricmeter", "use_lvl3screwdriver"},
      {"use_rubbergloves", "use_lightning"},
      {"use_lvl3screwdriver", "use_lightning"},
      {"use_screwdriverhandle", "clk_removetent"},
      {"use_labsign1", "clk_removetent"},
      {"use_labsign2", "clk_removetent"},
      {"use_labsign3", "clk_removetent"},
      {"use_carterpass", "use_gluerubberbrushfuseelecric"},
      {"use_lvl3torrespass", "use_gluerubberbrushfuseelecric"},
      {"use_lvl3charlespass", "use_gluerubberbrushfuseelecric"},
      {"clk_valve", "use_cannedfood"},
      {"use_memoryflower", "clk_sarahsbadge"},
      // The fire engine's hose is mended in turn: rubber, glue, brush. The brush comes long before
      // the rubber, so without these the hint would send the player to a place that is shut.
      {"use_superglue", "use_rubberpiece"},
      {"use_paintbrush", "use_superglue"},
  };
}

}  // namespace wh::level3
