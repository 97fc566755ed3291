#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/chapter_numbers.h"
#include "game/core/chapter_tables.h"
#include "game/core/saved_state.h"

namespace wh {

class Achievements;
class Application;
class Audio;
class ButtonHandlers;
class CharacterButtons;
class Collectables;
class CursorKinds;
class Dialogs;
class Engine;
class EventFlags;
class EventQueue;
class ExtrasFacade;
class FullscreenVideo;
class Gates;
class HiddenObjects;
class HintEffects;
class HintSearch;
class InputLock;
class Interface;
class Items;
class LevelLoader;
class MenuStart;
class MessageRouter;
class MiniGames;
class Module;
class PanelControl;
class Port;
class ProfileKeeper;
class Rooms;
class Scene;
class ScrollZones;
class Sparkles;
class Texts;
class Tutorials;
class Widgets;
class Zones;

// The container under the level's root for timers that belong to no room.
inline constexpr char kCommonTimers[] = "cmn_timers";

// The running level: it owns the shared services and every module that is loaded, and is the way
// from one to another.
class Level {
 public:
  Level(Application& application, std::string level_name);
  ~Level();

  // Initialises the services, in the order below.
  void Init();

  // Reads the scene file at `path`, when there is one, and builds the class that the catalogue
  // lists for it; the caller then calls its Init. Null when the catalogue lists none.
  Module* LoadModule(std::string_view path);
  // The numbers of the chapter that the current track plays.
  const ChapterNumbers& chapter() const;
  // Takes over a module that is in no catalogue.
  template <typename T>
  T& Adopt(std::unique_ptr<T> module) {
    T& adopted = *module;
    modules_.push_back(std::move(module));
    return adopted;
  }

  // The loaded module that is a T, and has that name when one is given; else null.
  template <typename T>
  T* Find() const {
    for (const auto& module : modules_) {
      if (auto* found = dynamic_cast<T*>(module.get())) return found;
    }
    return nullptr;
  }
  template <typename T>
  T* Find(std::string_view module_name) const {
    return dynamic_cast<T*>(FindModule(module_name));
  }

 private:
  template <typename T>
  T& AddService();
  Module* FindModule(std::string_view module_name) const;

  std::vector<std::unique_ptr<Module>> services_;
  std::vector<std::unique_ptr<Module>> modules_;

 public:
  Application& app;
  Engine& engine;
  Scene& scene;
  SavedState& state;

  const std::string name;  // "menu", "level1"...
  bool is_inmenunow = false;
  ChapterTables game;

  Rooms& rooms;
  Zones& zones;
  Widgets& widgets;
  Interface& interface;
  PanelControl& panels;
  ExtrasFacade& extras;
  Port& port;
  CursorKinds& cursors;
  EventFlags& flags;
  Items& items;
  InputLock& lock;
  Audio& audio;
  FullscreenVideo& video;
  CharacterButtons& character_buttons;
  HiddenObjects& ho;
  MiniGames& minigames;
  Gates& gates;
  HintSearch& hints;
  HintEffects& hint_effects;
  ButtonHandlers& buttons;
  Texts& texts;
  Tutorials& tutorials;
  Achievements& achievements;
  Collectables& collectables;
  ScrollZones& scroll_zones;
  Sparkles& sparkles;
  EventQueue& queue;
  ProfileKeeper& profile;
  LevelLoader& loader;
  MenuStart& menu;
  Dialogs& dialogs;
  MessageRouter& router;
};

}  // namespace wh
