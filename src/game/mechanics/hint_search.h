#pragma once

#include <string>
#include <string_view>

#include "game/core/module.h"

namespace wh {

// Answers the hint button: finds what the player can do next, and has the effects point at it or
// at the way there. Only pointing at the action itself spends the charge.
class HintSearch : public Module {
 public:
  explicit HintSearch(Level& level) : Module(level, "common_impl") {}

  // `hint_state`: the button is charged.
  void ButtonHint_Click(bool hint_state);
  // The panels of the hidden-object scene have nothing to point at.
  void HoHint_NoObjects();

  // The event that can be done now in a location, zone, mini-game or close-up; else empty.
  std::string FindCurrentHintPlace(std::string_view place) const;

 private:
  void Refuse(const std::string& text) const;
  void HintInScene(const std::string& room) const;
  void HintInCloseUp(const std::string& place, bool found_behind) const;
  void HintNextStoryEvent(const std::string& place) const;
  void CheckRoomState(const std::string& event, std::string_view place, bool scrolling) const;
  void CheckHintType(const std::string& event, bool scrolling) const;
  std::string CheckScrollSubroomPos(const std::string& zone, std::string_view object) const;
  void PointAtComplexItem(const HintRecord& record) const;
  void LeadTowards(const std::string& event) const;
  void OfferTeleport(const std::string& event, const std::string& room) const;
  bool IsReachable(const std::string& room) const;
  HintRecord RecordOf(std::string_view event) const;
};

}  // namespace wh
