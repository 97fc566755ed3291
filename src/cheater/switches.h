#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "cheater/panel_part.h"

namespace wh::cheater {

// The panel's small switches: frame rate, sound, video skip, tall buttons and the audio panel,
// which names the music and the latest effects.
class Switches : public PanelPart {
 public:
  using PanelPart::PanelPart;

  void Init() override;

  // Sets the frame-rate display running when it stands, and the other way round.
  void ToggleFPS() const;
  void SkipVideo() const;

  void AudioShow(bool shown) const;
  void UpdateEffect(std::string_view path);
  void UpdateMusic(std::string_view path) const;

 private:
  void ShowFPS(bool on) const;
  void SoundOnOff();
  void ChangeMode();
  void HeightChange() const;

  bool is_sound_on_ = true;
  bool is_ipad_ = false;             // tall buttons, for fingers
  std::deque<std::string> effects_;  // the newest first
};

}  // namespace wh::cheater
