/*
 * Builds a fixed table from module name to the names of that module's events. It reads no level
 * state and returns a new map by value on each call, so a caller that changes its copy affects no
 * other. The entries are bare names, with no conditions, effects or order of play attached. They
 * only serve their purpose if they are spelled exactly as the modules spell them: in the camp,
 * Pickup("fuse") goes by get_fuse and Use("cardkey") by use_cardkey.
 */
#include "levels/level3/planned_events.h"

namespace wh::level3 {

// Each module's events, so that the story order can be checked before the module is built. A
// module's list counts only while the module declares none of them.
NameMap<std::vector<std::string>> PlannedEvents() {
  // The order within a list says nothing about play: get_seeds stands before use_sieve, yet it is
  // the sieve that reveals the seeds. A name may also stand under two modules, as get_labsign1,
  // get_puzzlepart4 and use_planeamulet do under rm_outsideterminal and rm_terminal, so a name
  // alone does not tell which module it belongs to. A thing is often picked up in one module and
  // used in another: get_sieve is under inventory3 and use_sieve under rm_evacuationcamp, so
  // renaming an item can touch several lists. A new event must go under the module that declares
  // it.
  return {
      {"ho_innightmare", {"opn_innightmare", "use_memoryflower", "win_innightmare"}},
      {"ho_insidesuitcases", {"win_insidesuitcases"}},
      {"ho_notwaiting", {"win_notwaiting"}},
      {"ho_ondesk", {"win_ondesk"}},
      {"inventory3",
       {"clk_lampoilcover", "clk_lampoldwick",  "clk_openbox",     "clk_openlamp",
        "get_cannedfood",   "get_eaglelocket",  "get_labsign3",    "get_lightning",
        "get_lvl3lamp",     "get_safecode",     "get_sieve",       "get_smallnippers",
        "get_vhstape",      "use_adhesivetape", "use_clip",        "use_fuse",
        "use_lvl3oil",      "use_lvl3pencil",   "use_lvl3stapler", "use_lvl3turtletrinket",
        "use_matches",      "use_opener",       "use_sedative",    "use_smallnippers",
        "use_torngauze"}},
      {"rm_evacuationcamp",
       {"beg_level3",
        "clk_evacuationcampfirst",
        "get_amuletvelin",
        "get_briefcaseamulet",
        "get_briefcaseamuletseeds",
        "get_fuse",
        "get_lunchbox",
        "get_lvl3hammer",
        "get_lvl3oil",
        "get_matches",
        "get_opener",
        "get_puzzlepart1",
        "get_puzzlepart2",
        "get_seeds",
        "get_sievebase",
        "get_torngauze",
        "use_adjuster",
        "use_armysign",
        "use_cardkey",
        "use_eaglelocket",
        "use_ironkey",
        "use_lvl3hammer",
        "use_lvl3knife",
        "use_mug",
        "use_seeds",
        "use_sieve"}},
      {"rm_insidetent",
       {"get_adjuster",     "get_armysign",   "get_cardkey",     "get_evidence",
        "get_ironkey",      "get_labsign2",   "get_lvl3wire",    "get_machinedecoder",
        "get_mug",          "get_oldlamp",    "get_sedative",    "get_zorvelinkey",
        "opn_contactpoint", "opn_insidetent", "use_amuletvelin", "use_bentwire",
        "use_lvl3lamp",     "use_lvl3radio",  "use_lvl3wire",    "use_puzzlepart",
        "use_safecode",     "use_vhstape",    "win_lvl3safe",    "win_lvl3safe2"}},
      {"rm_outsideterminal",
       {"clk_outsideterminalgone", "clk_removepolicestrips", "get_backpack", "get_labsign1",
        "get_lvl3pencil", "get_planeamulet", "get_puzzlepart3", "get_puzzlepart4",
        "opn_outsideterminal", "use_amulethelicopter", "use_briefcaseamulet", "use_planeamulet",
        // The tent's decoder and key are used at the forecourt.
        "use_machinedecoder", "use_zorvelinkey",
        // What the square gives for the institute's grounds, and the reagent's use there.
        "get_amuletpaw", "get_clip", "get_electricmeter", "get_lvl3crowbar", "get_rubberpiece",
        "get_safefuse2", "use_explosivereagent", "use_lvl3crowbar", "use_scissorsforrubber",
        // The forecourt's badge, car and valve.
        "clk_sarahsbadge", "use_valve", "win_militarycar"}},
      {"rm_terminal", {"clk_terminalfirst",     "clk_valve",           "get_adhesivetape",
                       "get_bentwire",          "get_collar",          "get_labsign1",
                       "get_paintbrush",        "get_pushbutton",      "get_puzzlepart4",
                       "get_screwdriverhandle", "get_silvertriangle",  "get_superglue",
                       "get_travelerseal",      "get_valve",           "get_vuviduphoto",
                       "opn_insidesuitcases",   "opn_terminal",        "use_amulethelicopter",
                       "use_amuletpaw",         "use_briefcaseamulet", "use_cannedfood",
                       "use_goldentriangle",    "use_planeamulet",     "use_silvertriangle",
                       "use_travelerseal",      "use_vuviduphoto",     "win_drinkingfountain"}},
  };
}

}  // namespace wh::level3
