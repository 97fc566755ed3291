#include "levels/level1/level1.h"

#include "levels/level1/ho_getoutofcar.h"
#include "levels/level1/ho_incave.h"
#include "levels/level1/ho_instroller.h"
#include "levels/level1/ho_thousandarmedstatue.h"
#include "levels/level1/inventory1.h"
#include "levels/level1/mg_backsupply.h"
#include "levels/level1/mg_infilecabinet.h"
#include "levels/level1/mg_insidefridge.h"
#include "levels/level1/rm_cafe.h"
#include "levels/level1/rm_memoryshard.h"
#include "levels/level1/rm_monsterhouse.h"
#include "levels/level1/rm_neartown.h"
#include "levels/level1/rm_store.h"
#include "levels/level1/rm_talesofthepast.h"
#include "levels/level1/rm_townsquare.h"
#include "levels/level1/story_order.h"
#include "story/chapter.h"

namespace wh::level1 {
namespace {

constexpr char kChapter[] = "level1";

class Level1 : public Chapter {
 public:
  explicit Level1(Level& level)
      : Chapter(level, {.name = kChapter,
                        .inventory = "inventory1",
                        .track = Track::kStd,
                        .start_room = "ho_getoutofcar",
                        .starts_with_map = false}) {}

 private:
  void FillTables(ChapterTables& game) const override;
};

void Level1::FillTables(ChapterTables& game) const {
  game.room_names = {"rm_neartown",       "rm_townsquare",          "rm_store",
                     "rm_cafe",           "rm_monsterhouse",        "rm_memoryshard",
                     "rm_talesofthepast", "ho_getoutofcar",         "ho_instroller",
                     "ho_incave",         "ho_thousandarmedstatue", "mg_insidefridge",
                     "mg_backsupply",     "mg_infilecabinet"};
  game.dlg_witems_names = {"obj_neartown_dialog_policeman1", "obj_neartown_dialog_policeman2",
                           "obj_monsterhouse_dialog_torres1"};
  game.map_rooms = {
      {"rm_neartown", {.opened = true, .tasks_left = 2, .collectables = 3}},
      {"rm_townsquare", {.tasks_left = 1, .collectables = 2}},
      {"rm_store", {.tasks_left = 2, .collectables = 2}},
      {"rm_cafe", {.collectables = 2}},
      {"rm_monsterhouse", {.collectables = 4}},
      {"rm_memoryshard", {.tasks_left = 4, .collectables = 2}},
      {"rm_talesofthepast", {.tasks_left = 1, .collectables = 3}},
  };
  FillStoryOrder(game);
}

template <typename T>
void AddRoom(Catalogue& catalogue, std::string_view room) {
  catalogue.Add<T>(RoomPath(kChapter, room));
}

}  // namespace

void AddModules(Catalogue& catalogue) {
  catalogue.Add<Level1>(LevelPath(kChapter));
  catalogue.Add<Inventory1>("assets/levels/level1/mod_inventory1");

  AddRoom<GetOutOfCar>(catalogue, "ho_getoutofcar");
  AddRoom<NearTown>(catalogue, "rm_neartown");
  AddRoom<MonsterHouse>(catalogue, "rm_monsterhouse");
  AddRoom<MemoryShard>(catalogue, "rm_memoryshard");
  AddRoom<InFileCabinet>(catalogue, "mg_infilecabinet");
  AddRoom<TalesOfThePast>(catalogue, "rm_talesofthepast");
  AddRoom<Store>(catalogue, "rm_store");
  AddRoom<InsideFridge>(catalogue, "mg_insidefridge");
  AddRoom<Cafe>(catalogue, "rm_cafe");
  AddRoom<BackSupply>(catalogue, "mg_backsupply");
  AddRoom<TownSquare>(catalogue, "rm_townsquare");
  AddRoom<InStroller>(catalogue, "ho_instroller");
  AddRoom<InCave>(catalogue, "ho_incave");
  AddRoom<ThousandArmedStatue>(catalogue, "ho_thousandarmedstatue");
}

}  // namespace wh::level1
