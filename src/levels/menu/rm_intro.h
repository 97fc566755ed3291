#pragma once

#include <string_view>

#include "game/core/hooks.h"
#include "game/core/module.h"

namespace wh::menu {

// The first room of every launch: on phones the consent, then the logos, the logo video and the
// intro video, and on to the main menu.
class Intro : public Room, public IntroHooks {
 public:
  explicit Intro(Level& level) : Room(level, "rm_intro") {}

  void Init() override;
  void Open() override;
  void Close() override;

  void gdprShow() override;
  void gdprAcceptNextStep() override;

 private:
  void IsGameCanStartTimer();
  void UpdateLogoToNextRes();
  void IntroLogoShow();
  void IntroLogoActivate();
  void IntroLogoHide();
  void LogoVideoPlay();
  void LogoVideoEnd();
  void IntroVideoPlay();
  void IntroVideoEnd(bool skip);
  // Fades the video out, stops it, and goes on with `next`.
  void EndVideo(std::string_view music, Callback next) const;

  size_t logo_number_ = 0;  // of the logo that is prepared or shown, from 1
};

}  // namespace wh::menu
