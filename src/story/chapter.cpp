#include "story/chapter.h"

#include "game/core/catalogue.h"
#include "game/core/level_loader.h"
#include "game/interface/buttons/map_button.h"
#include "game/interface/extras/extras_facade.h"
#include "game/interface/screens/chapter_map.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/collectables.h"
#include "game/mechanics/sparkles.h"
#include "story/level_widgets.h"
#include "story/replay.h"

namespace wh {

void Chapter::Start(const std::string& param) {
  AddChapterWidgets(level_);
  level_.loader.InitRoom(kMenuLevel, "rm_achievements");
  level_.loader.InitRoom(kMenuLevel, "rm_collectable");
  level_.loader.InitRoom(kSecretFolder, "rm_secretroom");

  in_progress = true;
  FillTables(level_.game);
  level_.Find<ChapterMap>()->CreateRooms(name());
  const std::string inventory_path = Name("assets/levels/{}/mod_{}", name(), setup_.inventory);
  if (Module* inventory = level_.LoadModule(inventory_path)) inventory->Init();
  level_.loader.InitRoom(kMenuLevel, "rm_credits");

  if (!level_.loader.LevelLoad(setup_.track, setup_.start_room, param)) return;
  state().track(setup_.track).common.gamestart = true;
  level_.audio.PlayBackgroundMusic();
  level_.sparkles.DialogCustomUpdate();
  level_.extras.RemoveFlowersTotal();
  level_.collectables.RemoveCollectable();
  if (setup_.starts_with_map) level_.Find<MapButton>()->MapSetActive();
  level_.game.play_hint_aud = true;
}

}  // namespace wh
