#pragma once

#include <string>

#include "game/port/phone/phone_dialog.h"

namespace wh {

// Invites the player to another game. Set `linktype`, then ask the phone bridge to show it.
class PromotionDialog : public PhoneDialog {
 public:
  static constexpr char kName[] = "promoqav";

  explicit PromotionDialog(Level& level) : PhoneDialog(level, kName) {}

  void Close() override { Hide(); }

  // An entry of the configuration's table "qav_crosspromo".
  std::string linktype = "empty";

 private:
  void Fill(const std::string& param) override;
  void Act(const std::string& button) override;
};

}  // namespace wh
