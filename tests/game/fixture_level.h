#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/hooks.h"
#include "game/core/module.h"
#include "support/game_test.h"

namespace wh {

inline constexpr char kFixtureLevel[] = "fixture";

// The empty main menu. It remembers what the shared code has asked of it.
class FixtureMenuRoom : public Room, public MainMenuHooks {
 public:
  explicit FixtureMenuRoom(Level& level) : Room(level, "rm_menu") {}

  void ChangeMenuState() override { ++refreshes; }
  void SetProfileText(const std::string& name) override { profile_text = name; }
  void ButtonSetPos() override { ++placements; }
  void GDPRDeleteData() override { ++data_deletions; }
  bool sub_menu_active() const override { return is_sub_menu_open; }
  void closeGearSubMenu() override { is_sub_menu_open = false; }

  int refreshes = 0;
  int placements = 0;
  int data_deletions = 0;
  std::string profile_text;
  bool is_sub_menu_open = false;
};

// A bare menu and a small chapter with all the real widgets; the scenes are in
// tests/fixtures/fixture_level. The chapter's story, in order:
//
//   rm_yard  get_key   click spr_yard_key, which gives inv_key; grm_yard_shed leads on
//   rm_shed  use_key   gzz_shed_chest opens zz_chest; drag inv_key to obj_chest_use_key, which
//                      locks the input for a second; grm_shed_yard leads back
//   rm_shed  get_gem   click spr_chest_gem in the open chest, which gives inv_gem
class FixtureLevelTest : public GameTest {
 protected:
  static constexpr char kPlayer[] = "Tester";

  FixtureLevelTest();

  // Each of these three launches the game and settles. The first two make the profile kPlayer from
  // `profile_`, unless there is a profile already.
  void StartChapter();
  void StartMenu();
  void StartMenuWithoutProfile();
  // Closes the game and starts the chapter again from what was saved.
  void Resume();

  Level& level() { return *app().level(); }
  SavedState& state() { return app().state(); }
  // What the current profile's file holds now.
  SavedState Stored();

  // What follows adds to the chapter, and comes before the launch.

  // A room built as T(level, args...). `objects` is the inside of its scene file's <scene>.
  template <typename T, typename... Args>
  void AddRoom(const std::string& name, std::string_view objects, Args... args) {
    catalogue_->Add<T>(AddRoomScene(name, objects), args...);
  }
  // A room without rules.
  void AddRoom(const std::string& name, std::string_view objects) {
    AddRoom<Room>(name, objects, name);
  }
  // Appended to `progress_names`, and taken as declared.
  void AddEvents(std::vector<std::string> events);
  // Runs at each start of the chapter, after its own tables are filled and before any room's Init.
  void EditTables(std::function<void(ChapterTables&)> edit);
  // Runs at each start of the chapter, after every room's Init and before the profile is read.
  void OnInit(std::function<void(Level&)> init);
  // Marks events done in `profile_`, so that the chapter starts after them.
  void StartAfter(const std::vector<std::string>& events);
  // `path` is "assets/...", with its extension. It lies over all other assets.
  void WriteAsset(std::string_view path, std::string_view content);
  // Texts by key.
  void AddStrings(const NameMap<std::string>& texts);

  // The chapter's events that modules not built yet will declare, by module.
  NameMap<std::vector<std::string>> planned_events_;

  // Its chapter is the fixture's. Set `played().common.currentroom` to start in another room.
  SavedState profile_;

 private:
  class FixtureChapter;
  class InitHooks;

  std::string AddRoomScene(const std::string& name, std::string_view objects);
  void LaunchWithProfile();
  void OpenMainMenu();

  TempFolder own_assets_;
  int string_files_ = 0;
  std::vector<std::function<void(ChapterTables&)>> table_edits_;
  std::vector<std::function<void(Level&)>> inits_;
};

}  // namespace wh
