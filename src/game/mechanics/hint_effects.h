#pragma once

#include <string>
#include <string_view>

#include "game/core/module.h"

namespace wh {

class CheaterHooks;

// The buttons of a zone's frame, which get a circle and no comet.
inline constexpr char kZoneCloseButton[] = "obj_int_frame_subroom_button";
inline constexpr std::string_view kScrollButtonPrefix = "obj_int_frame_subroom_frame_button_";

struct HintPointing {
  std::string event{};  // the event that the place belongs to, if any
  bool second = false;  // the second of two places that are shown together
  bool silent = false;
};

// Points at a place on screen: a comet from the hint button, a circle on a frame's button, or a
// glow on an item in the bar. Every effect runs to its own end.
class HintEffects : public Module {
 public:
  explicit HintEffects(Level& level) : Module(level, "common_impl") {}

  // Draws nothing for a missing place, or while the last comet in this room or zone still runs.
  void HintShowPlace(const std::string& place, const HintPointing& pointing = {});
  // Scrolls the bar to `item` and makes it glow. The caller opens the bar.
  void HintShowAnim(const std::string& item);
  // Tells the automatic player that no effect will answer its click on the hint.
  void ReleaseAutobot() const;

  struct {
    // The event for which the teleport dialog is up; else empty.
    std::string dialog;
  } show_hint;
  // Set while an open note holds the hint's target.
  bool hint_dont_close_note = false;

 private:
  std::string SlotFor(const HintRecord* record, bool second) const;
  void LaunchComet(const std::string& slot, const std::string& place) const;
  void HintShowZZClose(const std::string& slot, const std::string& button) const;
  void HintFxDel(const std::string& slot, const std::string& holder) const;
  Object Create(Kind kind, std::string name, std::string_view parent) const;
  Object CreateCircle(std::string name, std::string_view parent) const;
  CheaterHooks* RunningAutobot() const;
  void TellAutobotWhatToDrag(const std::string& place, const HintRecord* record, bool second) const;
};

}  // namespace wh
