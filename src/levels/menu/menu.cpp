/*
 * Registers the menu level, its rooms and the secret scenes in the catalogue, and prepares the
 * level when it starts. AddModules ties a module type to a path made of a folder and a room name,
 * and MenuLevel::Start loads rooms by those same names. Start also puts the replay events of all
 * four chapters into the game's tables, because the extras replay scenes outside their own
 * chapters.
 */
#include "levels/menu/menu.h"

#include "game/core/level_loader.h"
#include "game/core/menu_start.h"
#include "game/core/module.h"
#include "levels/menu/rm_achievements.h"
#include "levels/menu/rm_collectable.h"
#include "levels/menu/rm_credits.h"
#include "levels/menu/rm_endroom.h"
#include "levels/menu/rm_extra.h"
#include "levels/menu/rm_intro.h"
#include "levels/menu/rm_menu.h"
#include "levels/menu/rm_moregames.h"
#include "levels/menu/rm_obb.h"
#include "levels/menu/rm_secretroom.h"
#include "levels/menu/rm_sequel.h"
#include "levels/menu/secret_scene.h"
#include "story/level_widgets.h"
#include "story/replay.h"

namespace wh::menu {
namespace {

// Every event that a replayed scene or mini-game marks or tests.
constexpr const char* kReplayEvents[] = {
    // Chapter 1.
    "win_insidefridge", "win_backsupply", "win_infilecabinet", "win_getoutofcar", "win_instroller",
    "use_lvl1hokey", "win_incave", "opn_thousandarmedstatue", "win_thousandarmedstatue",
    // Chapter 2.
    "win_insafe", "win_memories", "opn_birds", "win_birds", "use_holvl2cube", "use_holvl2phone",
    "use_holvl2glove", "use_holvl2pliers", "use_holvl2amulet1", "use_holvl2amulet2",
    "use_holvl2amulet3", "use_holvl2amulet4", "win_intrunk", "win_cctv", "use_lvl2hobridge",
    "use_lvl2hocar", "use_lvl2hoboat", "use_lvl2hobench", "use_lvl2horoof", "use_lvl2hoblock",
    "use_lvl2homemorial", "use_lvl2hopier", "use_lvl2hosign", "use_lvl2hoclock",
    "use_lvl2hosemafor", "use_lvl2hopolice", "win_cube",
    // Chapter 3.
    "opn_flowers", "win_flowers", "win_final", "win_notwaiting", "win_ondesk",
    "win_insidesuitcases", "win_innightmare",
    // The bonus chapter.
    "win_ondoor", "win_banishmonster", "win_deerandbears", "use_holvl4compass1",
    "use_holvl4compass2", "use_holvl4compass3", "use_holvl4compass4", "use_holvl4amulet1",
    "use_holvl4amulet2", "use_holvl4amulet3", "use_holvl4amulet4", "win_checkpoint",
    "use_holvl4drum", "use_holvl4compact", "use_holvl4opener", "use_holvl4zipper", "use_holvl4bone",
    "use_holvl4glass", "win_insidebush", "win_beasthouse", "win_insidekiosk"};

class MenuLevel : public LevelModule {
 public:
  explicit MenuLevel(Level& level) : LevelModule(level, kMenuLevel) {}

  void Start(const std::string& param) override {
    AddMenuWidgets(level_);
    // The secret room lies in a folder of its own, so it is initialised by a separate call and is
    // not in the list given to MenuLoad.
    level_.loader.InitRoom(kSecretFolder, "rm_secretroom");
    // assign replaces the whole list, so no names of an earlier level stay in it. Each entry of
    // replay_lists.h stands here with "win_" before its name, as "cube" does in "win_cube"; a new
    // entry there needs its event here too.
    level_.game.progress_names.assign(std::begin(kReplayEvents), std::end(kReplayEvents));
    level_.menu.MenuLoad(param, {"rm_intro", "rm_obb", "rm_menu", "rm_extra", "rm_achievements",
                                 "rm_collectable", "rm_credits", "rm_moregames", "rm_sequel"});
    level_.menu.ProjectSet();
  }
};

// Fixes the folder to the menu's own, so a room from another folder has to be added with its full
// path.
template <typename T>
void AddRoom(Catalogue& catalogue, std::string_view room) {
  catalogue.Add<T>(RoomPath(kMenuLevel, room));
}

}  // namespace

void AddModules(Catalogue& catalogue) {
  catalogue.Add<MenuLevel>(LevelPath(kMenuLevel));
  AddRoom<Intro>(catalogue, "rm_intro");
  AddRoom<DownloadRoom>(catalogue, "rm_obb");
  AddRoom<MainMenu>(catalogue, "rm_menu");
  AddRoom<Extras>(catalogue, "rm_extra");
  AddRoom<AchievementsRoom>(catalogue, "rm_achievements");
  AddRoom<CollectablesRoom>(catalogue, "rm_collectable");
  AddRoom<Credits>(catalogue, "rm_credits");
  AddRoom<EndRoom>(catalogue, "rm_endroom");
  AddRoom<MoreGames>(catalogue, "rm_moregames");
  AddRoom<SneakPeek>(catalogue, "rm_sequel");
  catalogue.Add<SecretRoom>(RoomPath(kSecretFolder, "rm_secretroom"));
  // The scene's number is a template argument, so the three scenes are three separate types, each
  // with its own path.
  catalogue.Add<SecretHo<1>>(RoomPath(kSecretFolder, "ho_secretho1"));
  catalogue.Add<SecretHo<2>>(RoomPath(kSecretFolder, "ho_secretho2"));
  catalogue.Add<SecretHo<3>>(RoomPath(kSecretFolder, "ho_secretho3"));
}

}  // namespace wh::menu
