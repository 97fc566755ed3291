#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/core/module.h"

namespace wh {

class Dialog;

// The registry of the modal dialogs: shows and hides them, and dispatches their clicks.
//
//   "common"        a message type, see message_dialog.cpp
//   "addprofile"    "new" or "add"
//   "gamemode"      "newgame" or "options"
//   "options"       "menu" or "game"
//   "togglescreen"  "full", "wide" or nothing
//   "gdpr", "profile", "playchoice", "custom" and "help" take no parameter.
class Dialogs : public Module {
 public:
  // The pages behind the menu's and the consent dialog's links. The phone layer sets its own.
  struct Links {
    Callback TermsDown;
    Callback SupportDown;
    Callback PolicyDown;
  };

  explicit Dialogs(Level& level) : Module(level, "common") {}

  void Init() override;

  // Initialises the dialog and lists it under its name, in place of an earlier one.
  void Register(std::unique_ptr<Dialog> dialog);
  // Null when no dialog has that name.
  Dialog* Find(std::string_view name) const;
  // One of the built-in dialogs: Get<OptionsDialog>().
  template <typename T>
  T& Get() const {
    return dynamic_cast<T&>(*Find(T::kName));
  }

  void DialogWindowShow(const std::string& name, const std::string& param = {});
  void DialogWindowHide(const std::string& name);
  // Whether any dialog is on screen.
  bool is_open() const { return !shown_.empty(); }
  bool IsShown(std::string_view name) const { return shown_.contains(name); }

  void button_click_sound() const;

  // The start-up checks: forced full screen, then the sound device, then the profile.
  void CheckForceFullScreen();
  // Does nothing the second time.
  void SoundDeviceCheck();

  // The answers to a change of screen mode.
  void ShowScreenModeRefused();
  void UpdateScreenModeChecks();

  // Tells the widgets which mode's look and recharge times to use.
  void UpdateGameMode(GameMode mode) const;
  // Writes the hint's and the skip's charge into the state.
  void SaveInterfaceTimers() const;

  Links links;

 private:
  void ButtonMouseDown(const std::string& dialog, const std::string& button,
                       const std::string& param);
  void ReportFailedSaveSoon();

  NameMap<Dialog*> dialogs_;  // the level owns them
  NameSet loaded_;
  NameSet shown_;
  bool is_sounddevicechecked_ = false;
};

}  // namespace wh
