/*
 * Builds a running level in two passes: the constructor creates the shared services, and Init then
 * starts them, once they can reach one another through the level's references. Modules come later
 * through LoadModule, which turns a catalogue path into an object that the level owns. Services
 * and modules sit in separate lists, and the searches look through the modules alone.
 */
#include "game/core/level.h"

#include "engine/content/scene_files.h"
#include "game/core/application.h"
#include "game/core/event_queue.h"
#include "game/core/level_loader.h"
#include "game/core/menu_start.h"
#include "game/core/message_router.h"
#include "game/core/profile_keeper.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/dialogs/dialogs.h"
#include "game/interface/extras/extras_facade.h"
#include "game/interface/interface.h"
#include "game/interface/panels/panel_control.h"
#include "game/interface/widgets.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/button_handlers.h"
#include "game/mechanics/character_buttons.h"
#include "game/mechanics/collectables.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/fullscreen_video.h"
#include "game/mechanics/gates.h"
#include "game/mechanics/hidden_objects.h"
#include "game/mechanics/hint_effects.h"
#include "game/mechanics/hint_search.h"
#include "game/mechanics/input_lock.h"
#include "game/mechanics/items.h"
#include "game/mechanics/mini_games.h"
#include "game/mechanics/scroll_zones.h"
#include "game/mechanics/sparkles.h"
#include "game/mechanics/texts.h"
#include "game/mechanics/tutorials.h"
#include "game/port/port.h"

namespace wh {

template <typename T>
T& Level::AddService() {
  // The list holds pointers, so the reference handed out stays good when the vector grows.
  return static_cast<T&>(*services_.emplace_back(std::make_unique<T>(*this)));
}

// Members are initialised in the order the class declares them. A service's constructor may keep
// the Level&, but must not use a reference declared after its own: while Rooms is built, `queue`
// is not bound yet.
Level::Level(Application& application, std::string level_name)
    : app(application),
      engine(app.engine()),
      scene(engine.scene()),
      state(app.state()),
      name(std::move(level_name)),
      rooms(AddService<Rooms>()),
      zones(AddService<Zones>()),
      widgets(AddService<Widgets>()),
      interface(AddService<Interface>()),
      panels(AddService<PanelControl>()),
      extras(AddService<ExtrasFacade>()),
      port(AddService<Port>()),
      cursors(AddService<CursorKinds>()),
      flags(AddService<EventFlags>()),
      items(AddService<Items>()),
      lock(AddService<InputLock>()),
      audio(AddService<Audio>()),
      video(AddService<FullscreenVideo>()),
      character_buttons(AddService<CharacterButtons>()),
      ho(AddService<HiddenObjects>()),
      minigames(AddService<MiniGames>()),
      gates(AddService<Gates>()),
      hints(AddService<HintSearch>()),
      hint_effects(AddService<HintEffects>()),
      buttons(AddService<ButtonHandlers>()),
      texts(AddService<Texts>()),
      tutorials(AddService<Tutorials>()),
      achievements(AddService<Achievements>()),
      collectables(AddService<Collectables>()),
      scroll_zones(AddService<ScrollZones>()),
      sparkles(AddService<Sparkles>()),
      queue(AddService<EventQueue>()),
      profile(AddService<ProfileKeeper>()),
      loader(AddService<LevelLoader>()),
      menu(AddService<MenuStart>()),
      dialogs(AddService<Dialogs>()),
      router(AddService<MessageRouter>()) {}

// Modules are destroyed before the services, being declared after them, but `game` and `name` are
// gone before either.
Level::~Level() = default;

void Level::Init() {
  // Made before the services start, so that their Init can already hang timers on it.
  scene.Create(Kind::kContainer, kCommonTimers).AttachTo(kLevelRoot);
  for (const auto& service : services_) service->Init();
}

Module* Level::LoadModule(std::string_view path) {
  const Catalogue::Factory* factory = app.catalogue().Find(path);
  // An unlisted path leaves before its scene file is read, so no objects appear without a class
  // behind them.
  if (!factory) return nullptr;
  if (engine.scene_files().Exists(path)) engine.scene_files().Load(path);
  // The module is adopted before the caller runs its Init, so Find can already reach it from
  // there.
  return &Adopt((*factory)(*this));
}

const ChapterNumbers& Level::chapter() const {
  // Goes by the played track and not by `name`, so in the menu too this answers for the chapter
  // stored in the profile.
  return app.catalogue().Chapter(state.played().common.chapter);
}

Module* Level::FindModule(std::string_view module_name) const {
  for (const auto& module : modules_) {
    // The first loaded match wins, so a later module of the same name cannot be found by name.
    if (module->name() == module_name) return module.get();
  }
  return nullptr;
}

}  // namespace wh
