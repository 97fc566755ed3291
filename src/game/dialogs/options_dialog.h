#pragma once

#include <string>

#include "game/dialogs/dialog.h"
#include "game/dialogs/slider.h"

namespace wh {

// The player's settings, which apply at once and are saved on closing. In the form "game" the level
// stands still meanwhile.
class OptionsDialog : public Dialog {
 public:
  static constexpr char kName[] = "options";

  explicit OptionsDialog(Level& level) : Dialog(level, kName) {}

  void Init() override;
  void Open(const std::string& form) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  // Back to the menu or the game, whichever it was opened from.
  void Close() override;

  // Sets the check boxes from the settings.
  void CheckSet() const;
  void ShowGameMode() const;
  // True while the wide-screen check box applies its change.
  bool is_changing_widescreen() const { return is_changing_widescreen_; }

 private:
  void ShowVersion() const;
  void CheckDown(const std::string& name);
  Slider SliderNamed(const std::string& slider) const;
  void ScrollSet(const std::string& slider, double share) const;
  // The sample of that slider; none for the empty name or for "gamma".
  void PlaySample(const std::string& slider);
  void FreezeGame(bool frozen) const;
  std::string HeldVideo() const;
  void PauseHeldVideo(bool paused);
  void SaveAndHide();
  void LeaveForMenu();
  void ShowCredits();

  bool is_in_game_ = false;
  bool is_changing_widescreen_ = false;
  bool video_was_playing_ = false;
  std::string sample_;  // the sound that is playing
};

// Says that a screen mode was forced or could not be changed.
class ScreenModeNotice : public Dialog {
 public:
  static constexpr char kName[] = "togglescreen";

  explicit ScreenModeNotice(Level& level) : Dialog(level, kName) {}

  void Open(const std::string& type) override;
  void Close() override;
};

}  // namespace wh
