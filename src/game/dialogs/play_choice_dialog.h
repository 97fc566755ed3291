#pragma once

#include <string>

#include "game/dialogs/dialog.h"

namespace wh {

// Offers to continue or to restart the story and, once that is won, the bonus chapter.
class PlayChoiceDialog : public Dialog {
 public:
  static constexpr char kName[] = "playchoice";

  explicit PlayChoiceDialog(Level& level) : Dialog(level, kName) {}

  void Open(const std::string& param) override;
  void ButtonMouseDown(const std::string& button, const std::string& track) override;

  // The player has confirmed the reset.
  void ResetChosenTrack();

 private:
  void ShowTrack(Track track) const;
  void Play(Track track) const;

  Track resetprogress_ = Track::kStd;
};

// Leaves the menu for the chapter that the current track has reached.
void StartPlayedTrack(Level& level);

}  // namespace wh
