#pragma once

#include <string>
#include <string_view>

#include "game/core/module.h"
#include "game/port/gate_lights.h"

namespace wh {

// What touch screens need: tap guards, pop-ups that go by themselves, blinking gates, zoom and the
// back key. It runs on every platform, so callers need no test for it.
class Port : public Module {
 public:
  static constexpr double kTapGuardTime = 0.7;

  explicit Port(Level& level) : Module(level, "port"), gate_lights_(level) {}

  void Init() override;

  bool inDevices() const { return engine().IsPhone(); }
  bool isTablet() const;
  // "en", "ja", "ru", "de" or "fr"; always "ja" on "pc".
  std::string ios_lang() const;

  // Swallows all taps for a while, then runs `func`. Guards are not counted: the first to end
  // frees the taps.
  void TapDown(double seconds = kTapGuardTime) { TapDownTimer(seconds, {}); }
  void TapDownTimer(double seconds, Callback func);
  void TapDownEnd() const { SetTapsBlocked(false); }
  void SetTapsBlocked(bool blocked) const;
  bool taps_blocked() const;
  // A delayed call that blocks nothing.
  void callFuncTimer(double seconds, Callback func);

  // From now on, a press on a child of `container` also does what hovering over it did.
  void InventoryPopupInit(std::string_view container) const;
  // Gives the tooltip two seconds to live, unless an earlier one's time is still running.
  void ShowPopUp();
  // Hides such a tooltip at once; for room and zone switches.
  void EndPopUp();

  // Enlarges the room's half-size videos, once.
  void VideoResizeInRoom(std::string_view room) const;
  // Fills the strip that an iPhone X leaves below the interface.
  void fixUI() const;
  bool IsIphoneX() const;

  // The ways out of `room` lose their hover reactions, and the open ones blink.
  void GrmLightOn(std::string_view room) { gate_lights_.EnterRoom(room); }
  // `sprite` is a gate's highlight, "grm_<from>_<to>_focus".
  void GrmEventLightOn(std::string_view sprite) { gate_lights_.Switch(sprite, true); }
  void GrmEventLightOff(std::string_view sprite) { gate_lights_.Switch(sprite, false); }

  // Allows zooming when `room`, or else the story's current room, is a hidden-object scene.
  void Scale(bool enable, std::string_view room = {}) const;

  // Closes what lies on top, or steps back one screen.
  void AndroidBackPressed() const;

  // The skip button has been pressed since a won scene was last reported.
  bool skip_mg = false;

 private:
  void StartTimer(std::string_view parent, double seconds, Callback action);

  GateLights gate_lights_;
  bool active_popup_ = false;
  int timers_made_ = 0;
};

}  // namespace wh
