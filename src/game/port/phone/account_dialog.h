#pragma once

#include <string>

#include "game/port/phone/phone_dialog.h"

namespace wh {

// The account's data and links. It stores and sends nothing.
class AccountDialog : public PhoneDialog {
 public:
  static constexpr char kName[] = "myaccount";

  explicit AccountDialog(Level& level) : PhoneDialog(level, kName) {}

  void Close() override;
  void TryChangeMail() const;

 private:
  void Fill(const std::string& param) override;
  void Act(const std::string& button) override;
  void LayOutRows() const;
  void TryChangeSex(const std::string& sex);
  void TryShowInformation() const;

  std::string current_sex_ = "male";
};

}  // namespace wh
