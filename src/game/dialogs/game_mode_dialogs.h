#pragma once

#include <string>

#include "game/dialogs/dialog.h"
#include "game/dialogs/slider.h"

namespace wh {

// Chooses the game mode: for a new game, which it then starts, or from the options.
class GameModeDialog : public Dialog {
 public:
  static constexpr char kName[] = "gamemode";

  explicit GameModeDialog(Level& level) : Dialog(level, kName) {}

  void Open(const std::string& form) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  // Applies the selected mode, and starts nothing.
  void Close() override;

  void Select(GameMode mode);

 private:
  GameMode selected_ = GameMode::kCasual;
};

// The switches and recharge times of the custom mode, over the game-mode dialog. Every change goes
// into the state at once.
class CustomModeDialog : public Dialog {
 public:
  static constexpr char kName[] = "custom";

  explicit CustomModeDialog(Level& level) : Dialog(level, kName) {}

  void Init() override;
  void Open(const std::string& /*param*/) override { Refresh(); }
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  // Leaves the custom mode selected in the dialog below.
  void Close() override;

 private:
  Slider SliderNamed(const std::string& slider) const;
  void Refresh() const;
  void SetTime(const std::string& slider, double share) const;
  void ShowTime(const std::string& slider, int seconds) const;
};

// A table of what the modes differ in.
class HelpDialog : public Dialog {
 public:
  static constexpr char kName[] = "help";

  explicit HelpDialog(Level& level) : Dialog(level, kName) {}
};

}  // namespace wh
