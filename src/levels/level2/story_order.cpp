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
      "opn_policestation", "opn_cell", "get_swanmedallion",
      "get_password",
      "use_password", "get_tweezers", "get_angelstatuette1",
      "get_masteremblempart2", "get_stapler", "get_mop",
      "use_mop", "get_masteremblempart1",
      "use_pencil",
      "use_lvl2stethoscope", "win_cctv", "win_vuvidusdesk", "get_lvl2radio3",
      "get_jimmy", "win_insafe", "get_gun", "get_knife", "use_knife",
      // Back at the bridge and the station with the jimmy, the first angel, the tweezers and the
      // hose.
      "use_jimmy", "win_pavement", "get_angelstatuette2", "get_belt", "use_angelstatuette1",
      "use_angelstatuette2", "get_memorialpicture", "use_tweezers1", "get_bullet1",
      "use_tweezers2", "get_bullet2", "use_tweezers3", "get_bullet3", "clk_pulloutclip",
      "use_bullet", "get_loadedgun", "clk_emptycan", "use_emptycan",
      "get_hose",
      "use_hose", "get_gasoline",
      // The police station's cell, opened by the shots.
      "use_loadedgun", "clk_shoot1", "clk_shoot2",
      // The jeep, and what it and the memorial give to the police station.
      "use_masteremblempart", "get_paint", "get_wrench",
      "use_wrench", "use_gasoline", "clk_turngeneratoron1", "clk_turngeneratoron2",
      "clk_policestationafterlight", "clk_lookfiles",
      "use_memorialpicture", "get_hairpin", "get_emerald", "use_hairpin",
      // The near chapel.
      "opn_nearchapel", "clk_nearchapelfirst", "clk_statuefirst", "clk_charlesdlg",
      "get_charlespass", "opn_nearchapelfb", "opn_nearchapelafterfb", "get_spider", "use_spider",
      "get_stick", "get_spring", "use_spring", "get_lighthead", "use_lighthead",
      "win_cobweb", "get_turtletrinket", "get_necklace", "get_ruby", "use_ruby",
      "use_emerald", "get_preciousnecklace", "use_preciousnecklace", "opn_talkinggate",
      "win_talkinggate", "opn_bigtree", "get_magicbranch", "get_smallbag", "get_bowl",
      "get_bridefigurine", "get_storkmedallion", "get_taredtorch", "get_bell2", "get_bookpage3",
      "get_heartshard1", "use_heartshard1", "use_cubepart", "use_lvl2hobridge", "use_lvl2hocar",
      "use_lvl2hoboat", "use_lvl2hobench", "use_lvl2horoof", "use_lvl2hoblock",
      "use_lvl2homemorial", "use_lvl2hopier", "use_lvl2hosign", "use_lvl2hoclock",
      "use_lvl2hosemafor", "use_lvl2hopolice", "win_cube", "use_heartshard2", "use_heartshards",
      "use_extincttorch", "use_healingwater", "use_cagekey", "use_ballerina",
      // The swamp.
      "opn_swamp", "get_cubepart", "get_oldwheel", "get_crossbeams", "use_crossbeams", "get_wheel",
      "get_extincttorch", "get_cagekey", "get_divinationpowder", "get_groomfigurine",
      "get_bookpage1", "get_bookpage2", "use_bookpage", "get_bell1", "use_magicbranch",
      "use_smallbag", "use_stick", "use_torch", "use_paint", "use_bell1", "use_bell2",
      "clk_onguillotine1", "clk_onguillotine2", "clk_onguillotine3", "win_smallcave",
      "opn_memories", "win_memories", "get_happypicture",
      // The dreams.
      "opn_dreams", "opn_dreamsfb", "get_ladder", "use_ladder", "get_torch", "use_taredtorch",
      "get_healingwater", "use_pigeonmedallion", "use_storkmedallion", "use_swanmedallion",
      "use_divinationpowder", "use_wheel", "use_belt", "use_wheelbelt", "use_bowl",
      "opn_birds", "win_birds", "get_weddingring1", "get_bulb", "use_bulb", "get_weddingring2", "get_ballerina",
      "use_bridefigurine", "use_groomfigurine", "opn_dreamsshowring", "win_bonfire",
      // The chapter's end, back at the chapel.
      "use_weddingring1", "use_weddingring2", "use_happypicture", "use_weddingringsandpic",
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
      {"use_password", "clk_policestationafterlight"},
      {"use_bell1", "use_paint"},
      {"use_bell2", "use_paint"},
      {"use_smallbag", "use_magicbranch"},
      // Beyond the handlers' own: the hint must not point at gates that are still hidden.
      {"use_lvl2stethoscope", "win_cctv"},
      {"use_pigeonmedallion", "use_ladder"},
      {"use_storkmedallion", "use_ladder"},
      {"use_swanmedallion", "use_ladder"},
      {"use_paint", "use_torch"},
      {"use_rope", "use_woodplanks"},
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
  };
}

}  // namespace wh::level2
