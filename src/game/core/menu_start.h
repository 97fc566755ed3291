#pragma once

#include <string>
#include <vector>

#include "game/core/module.h"

namespace wh {

// Brings the menu level up, and serves the main menu's buttons.
class MenuStart : public Module {
 public:
  explicit MenuStart(Level& level) : Module(level, "common") {}

  // Reads the profile, loads `rooms` and enters the intro, or the main menu after a chapter.
  // `param` is the level's own.
  void MenuLoad(const std::string& param, const std::vector<std::string>& rooms);
  // Logs the version at launch, and adds the developer panel.
  void ProjectSet();

  // The player has come back from a chapter, so this is not the launch.
  bool is_fromgame() const { return is_fromgame_; }

  void MenuPlay();
  void MenuOptions();
  void MenuQuit();
  void MenuProfile();
  void MenuCredits();
  void MenuExtra();
  void MenuAchievements();
  void MenuSneakPeak();

 private:
  bool LoadProfile();
  std::string PrepareLaunch();
  std::string PrepareReturn(bool is_profile_sound);
  void LogVersion() const;

  bool is_fromgame_ = false;
};

}  // namespace wh
