#include "levels/level2/story_order.h"

namespace wh::level2 {

// A load replays the events in this order, so every pick-up must stand before its use; the hint
// offers them in this order too.
void FillStoryOrder(ChapterTables& game) {
  // clang-format off
  game.progress_names = {
      // The bridge: the opening, Vuvidu, the car and the trunk.
      "beg_level2", "clk_nearbridgefirst", "get_woodenfork", "get_rope", "get_carkey",
      "use_carkey", "get_boxbutton1", "clk_carkey", "tutor_20",
      "use_holvl2cube", "use_holvl2phone", "use_holvl2glove", "use_holvl2pliers",
      "use_holvl2amulet1", "use_holvl2amulet2", "use_holvl2amulet3", "use_holvl2amulet4",
      "win_intrunk", "opn_nearbridgeafterho", "get_paddle", "use_crowbar", "get_woodplanks",
      "get_shovel", "use_woodplanks", "use_rope", "use_paddle",
      // The station, up to the radio call and the opened doors.
      "opn_nearstation", "get_rustysaw", "get_boxbutton2", "opn_memorial", "get_pencil",
      "use_shovel", "get_boxbutton3", "use_boxbutton", "get_antirust", "get_wire", "use_antirust",
      "get_saw", "use_saw", "use_woodenfork", "clk_wire", "use_wire", "use_lvl2radio", "win_garage",
      "get_emptycan", "get_hook", "get_lvl2radio2", "get_lever", "use_hook", "use_lever",
      "use_leverhook", "clk_hookthechain", "opn_nearstationdoor",
      // The police station, as far as it goes without what it sends for.
      "opn_policestation", "opn_cell", "get_swanmedallion", "use_pencil", "get_mop",
      "get_angelstatuette1", "get_jimmy",
      // Back at the bridge and the station with the jimmy, the first angel and the mop.
      "use_jimmy", "win_pavement", "get_angelstatuette2", "get_belt", "use_angelstatuette1",
      "use_angelstatuette2", "get_memorialpicture", "use_mop", "get_masteremblempart1",
      // The jeep, and what it and the memorial give to the police station.
      "use_memorialpicture", "get_hairpin", "get_emerald", "use_hairpin", "get_masteremblempart2",
      "get_stapler", "use_masteremblempart", "get_paint", "get_wrench",
      // The wrench frees the generator's hose, which draws the jeep's fuel.
      "use_wrench", "get_hose", "clk_emptycan", "use_emptycan", "use_hose", "get_gasoline",
      // The police station once the generator runs: Maya's call and its password, the light
      // scare, the desk's code, the cameras, the safe, and the package that the safe's knife opens.
      "use_gasoline", "clk_turngeneratoron1", "clk_turngeneratoron2",
      "get_password", "clk_policestationafterlight", "use_password", "win_vuvidusdesk",
      "get_lvl2radio3", "win_cctv", "use_lvl2stethoscope", "win_insafe", "get_gun", "get_knife",
      "use_knife", "get_tweezers",
      // The safe's tweezers free the bullets, and the loaded gun opens the police station's cell
      // on its case files and the passage.
      "use_tweezers1", "get_bullet1", "use_tweezers2", "get_bullet2", "use_tweezers3",
      "get_bullet3", "clk_pulloutclip", "use_bullet", "get_loadedgun",
      "use_loadedgun", "clk_shoot1", "clk_shoot2", "clk_lookfiles",
      // The near chapel: the statue, the talking gate's necklace, the cobweb and the big tree.
      "opn_nearchapel", "clk_nearchapelfirst", "clk_statuefirst", "get_stick", "opn_talkinggate",
      "get_necklace", "get_ruby", "use_ruby", "use_emerald", "get_preciousnecklace",
      "use_preciousnecklace", "get_spider", "get_heartshard1", "use_spider", "win_cobweb",
      "opn_bigtree",
      // The swamp, as far as it goes before the torch burns: the bookcase, the path's key and
      // the guillotine.
      "opn_swamp", "get_extincttorch", "get_cagekey", "get_bell1", "use_stick",
      "clk_onguillotine1", "clk_onguillotine2", "clk_onguillotine3", "get_crossbeams",
      // The big tree's tar and cage, and the talking gate's light.
      "use_extincttorch", "get_taredtorch", "use_cagekey", "get_lighthead", "use_lighthead",
      "win_talkinggate",
      // The dreams: the fire that lights the torch.
      "opn_dreams", "use_taredtorch", "get_torch",
      // The swamp with the burning torch: the small cave, its painting, what lies inside, and the
      // wheel.
      "use_torch", "use_paint", "win_smallcave", "get_bookpage1", "get_groomfigurine",
      "get_oldwheel", "use_crossbeams", "get_wheel", "get_bookpage2", "use_bell1",
      // The dreams' mill, the couple that grows the ladder, and the ballerina on the cloud.
      "use_wheel", "use_belt", "use_wheelbelt", "get_bridefigurine", "use_bridefigurine",
      "use_groomfigurine", "get_ladder", "use_ladder", "get_ballerina", "use_pigeonmedallion",
      "use_swanmedallion",
      // The chapel's window takes the ballerina, and the second bell frees the cube part.
      "use_ballerina", "get_spring", "get_bell2", "use_bell2", "get_cubepart",
      // The statue's cube part, the cube scene behind it, the heart shards and the first memory.
      "use_cubepart", "use_lvl2hobridge", "use_lvl2hocar",
      "use_lvl2hoboat", "use_lvl2hobench", "use_lvl2horoof", "use_lvl2hoblock",
      "use_lvl2homemorial", "use_lvl2hopier", "use_lvl2hosign", "use_lvl2hoclock",
      "use_lvl2hosemafor", "use_lvl2hopolice", "win_cube",
      "use_heartshard1", "use_heartshard2", "use_heartshards", "opn_nearchapelfb",
      "opn_nearchapelafterfb", "get_bowl", "get_bookpage3",
      // The bookcase's memories in the swamp.
      "use_bookpage", "opn_memories", "win_memories", "get_happypicture",
      // The healing water, the big tree's flowers and the last medallion.
      "use_bowl", "get_healingwater", "use_healingwater", "get_magicbranch", "get_storkmedallion",
      "use_storkmedallion",
      "opn_birds", "win_birds", "get_weddingring1", "get_bulb",
      // The puppy's gifts, the guillotine's powder, and the bonfire's memory.
      "use_spring", "use_bulb", "get_smallbag", "get_turtletrinket",
      "use_magicbranch", "use_smallbag", "get_divinationpowder",
      "use_divinationpowder", "win_bonfire", "opn_dreamsfb", "opn_dreamsshowring",
      "get_weddingring2",
      // The chapter's end, back at the chapel.
      "use_weddingring1", "use_weddingring2", "use_happypicture", "use_weddingringsandpic",
      "clk_charlesdlg", "get_charlespass",
      // The tutorials.
      "tutor_21", "tutor_22",
  };
  // clang-format on

  game.progress_multyuse = {
      {"use_holvl2cube", "use_carkey"},       {"use_holvl2phone", "use_carkey"},
      {"use_holvl2glove", "use_carkey"},      {"use_holvl2pliers", "use_carkey"},
      {"use_holvl2amulet1", "use_carkey"},    {"use_holvl2amulet2", "use_carkey"},
      {"use_holvl2amulet3", "use_carkey"},    {"use_holvl2amulet4", "use_carkey"},
      {"use_crowbar", "win_intrunk"},         {"use_heartshard2", "win_cube"},
      {"use_tweezers1", "get_tweezers"},      {"use_tweezers2", "get_tweezers"},
      {"use_tweezers3", "get_tweezers"},      {"use_lvl2radio", "beg_level2"},
      {"use_pigeonmedallion", "beg_level2"},  {"use_lvl2stethoscope", "beg_level2"},
      {"use_lvl2hobridge", "use_cubepart"},   {"use_lvl2hocar", "use_cubepart"},
      {"use_lvl2hoboat", "use_cubepart"},     {"use_lvl2hobench", "use_cubepart"},
      {"use_lvl2horoof", "use_cubepart"},     {"use_lvl2hoblock", "use_cubepart"},
      {"use_lvl2homemorial", "use_cubepart"}, {"use_lvl2hopier", "use_cubepart"},
      {"use_lvl2hosign", "use_cubepart"},     {"use_lvl2hoclock", "use_cubepart"},
      {"use_lvl2hosemafor", "use_cubepart"},  {"use_lvl2hopolice", "use_cubepart"},
  };
  game.progress_multyobj = {
      {"use_bullet", 3}, {"use_boxbutton", 3}, {"use_bookpage", 3}, {"use_masteremblempart", 2}};
  game.progress_blockeduse = {
      {"use_bowl", "use_wheelbelt"},
      {"use_pigeonmedallion", "use_ladder"},
      {"use_storkmedallion", "use_ladder"},
      {"use_swanmedallion", "use_ladder"},
      {"use_weddingring1", "use_heartshards"},
      {"use_weddingring2", "use_heartshards"},
      {"use_happypicture", "use_heartshards"},
      {"use_woodenfork", "use_saw"},
      {"use_wire", "use_woodenfork"},
      {"use_lvl2radio", "use_woodenfork"},
      {"use_masteremblempart", "use_boxbutton"},
      {"use_hose", "use_emptycan"},
      {"use_hairpin", "use_pencil"},
      {"use_knife", "use_pencil"},
      {"use_wrench", "use_mop"},
      {"use_gasoline", "use_mop"},
      {"get_masteremblempart1", "use_mop"},
      {"get_hose", "use_wrench"},
      {"clk_turngeneratoron1", "use_gasoline"},
      {"clk_turngeneratoron2", "clk_turngeneratoron1"},
      {"clk_shoot1", "use_loadedgun"},
      {"clk_shoot2", "clk_shoot1"},
      {"clk_lookfiles", "clk_shoot2"},
      {"use_bell1", "use_paint"},
      {"use_bell2", "use_paint"},
      {"use_smallbag", "use_magicbranch"},
      // Beyond the handlers' own: the hint must not point at gates that are still hidden.
      {"use_lvl2stethoscope", "win_cctv"},
      // What lies in the desk's box, the locker and its case and package waits for them to open.
      {"get_hairpin", "use_memorialpicture"},
      {"get_emerald", "use_memorialpicture"},
      {"get_mop", "use_pencil"},
      {"get_angelstatuette1", "use_pencil"},
      {"get_masteremblempart2", "use_hairpin"},
      {"get_stapler", "use_hairpin"},
      {"get_tweezers", "use_knife"},
      {"win_vuvidusdesk", "use_password"},
      {"use_paint", "use_torch"},
      // The hands hold the torch's place until the cage key at their feet is taken.
      {"use_torch", "get_cagekey"},
      // The old wheel comes free once the groom figurine leaning on it is taken.
      {"get_oldwheel", "get_groomfigurine"},
      {"use_rope", "use_woodplanks"},
      {"get_bell2", "use_ballerina"},
      {"get_spring", "use_ballerina"},
      {"get_bowl", "opn_nearchapelafterfb"},
      {"get_bookpage3", "opn_nearchapelafterfb"},
      {"clk_charlesdlg", "use_weddingringsandpic"},
      {"get_charlespass", "clk_charlesdlg"},
      {"get_boxbutton3", "use_shovel"},
      {"get_antirust", "use_boxbutton"},
      {"get_wire", "use_boxbutton"},
      {"get_emptycan", "use_woodenfork"},
      {"get_hook", "use_woodenfork"},
      {"get_lvl2radio2", "win_garage"},
      {"get_lever", "win_garage"},
      {"clk_hookthechain", "use_leverhook"},
      {"get_memorialpicture", "use_angelstatuette1"},
      {"get_bullet1", "use_tweezers1"},
      {"get_gasoline", "use_hose"},
      {"get_paint", "use_masteremblempart"},
      {"get_wrench", "use_masteremblempart"},
      // Later than the handler's own "clk_turngeneratoron2", which stands before it.
      {"use_password", "clk_policestationafterlight"},
      // What goes into a complex item waits for the item itself.
      {"use_antirust", "get_rustysaw"},
      {"clk_pulloutclip", "get_gun"},
      {"use_bullet", "get_gun"},
      {"use_ruby", "get_necklace"},
      {"use_emerald", "get_necklace"},
      {"use_crossbeams", "get_oldwheel"},
      // The near chapel's close-ups: what lies behind a use waits for it.
      {"get_lighthead", "use_cagekey"},
      {"get_taredtorch", "use_extincttorch"},
      {"get_magicbranch", "use_healingwater"},
      {"get_storkmedallion", "use_healingwater"},
      {"get_smallbag", "use_bulb"},
      {"get_turtletrinket", "use_bulb"},
      {"get_spider", "use_preciousnecklace"},
      {"get_heartshard1", "use_preciousnecklace"},
      {"win_cobweb", "use_spider"},
      {"win_talkinggate", "use_lighthead"},
  };
}

}  // namespace wh::level2
