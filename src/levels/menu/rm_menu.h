#pragma once

#include <string>
#include <string_view>

#include "game/core/hooks.h"
#include "game/core/module.h"

namespace wh::menu {

inline constexpr char kMainTheme[] = "assets/levels/menu/rm_menu/audio/aud_main_theme_mus";

// The hub of the menu level: its buttons, the gear's sub-menu and the news of the bonus chapter.
class MainMenu : public Room, public MainMenuHooks {
 public:
  explicit MainMenu(Level& level) : Room(level, "rm_menu") {}

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;

  // The menu shows nothing of the profile.
  void ChangeMenuState() override {}
  void SetProfileText(const std::string&) override {}
  void ButtonSetPos() override;
  void GDPRDeleteData() override;
  bool sub_menu_active() const override { return sub_menu_active_; }
  void openGearSubMenu();
  void closeGearSubMenu() override;

  bool playing_main_theme = false;

 private:
  void BindButtons();
  void FitPlatform() const;
  // Swells the button, and swallows all taps until `action` runs.
  void PressGuarded(std::string_view button, Callback action) const;
  void ShowSubMenu(bool shown);
  void gearOverAngle() const;
  void AnnounceBonusChapter() const;
  void OpenMoreGames() const;
  void OpenLink(const std::string& config_key) const;
  bool IsOn(PlatformName platform) const { return engine().options().platform == platform; }

  bool sub_menu_active_ = false;
};

}  // namespace wh::menu
