#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cheater/autobot.h"
#include "cheater/console.h"
#include "cheater/drop_downs.h"
#include "cheater/review_mode.h"
#include "cheater/switches.h"
#include "game/core/hooks.h"

namespace wh::cheater {

// The developer panel for personal computers. Every level start builds it hidden, Alt+F1 shows it,
// and it goes with its level. Its hot keys act either way.
class Cheater : public PanelPart, public CheaterHooks {
 public:
  explicit Cheater(Level& level);

  void Init() override;

  void UpdateRoom(const std::string& room) override;
  void StartUpdateSubroom(const std::string& zone) override;
  void UpdateEffect(std::string_view path) override { switches_.UpdateEffect(path); }
  void UpdateMusic(std::string_view path) override { switches_.UpdateMusic(path); }
  void AutoBotWait() override { autobot_.AutoBotWait(); }
  void AutoBotMClick(const std::string& target) override { autobot_.AutoBotMClick(target); }

 private:
  void InitButtons();
  void HandleAltF1() const;
  void HotKey(int code);
  void ButDown() const;
  void ButHover(bool entered) const;

  void ProgressStep();
  // Completes the open events up to that position of `progress_names`.
  void ProgressExecute(std::optional<size_t> last);
  // Makes the debug profile current, creating it if need be.
  void Test() const;

  Switches switches_;
  DropDowns drop_downs_;
  Console console_;
  ReviewMode review_;
  AutoBot autobot_;
  std::string current_room_;
};

}  // namespace wh::cheater
