#pragma once

#include <string>

#include "game/port/phone/phone_dialog.h"

namespace wh {

struct SignInCallback;

// Hands the player's way of signing in to the phone bridge, and comes back unless that succeeds.
class SignInDialog : public PhoneDialog {
 public:
  static constexpr char kName[] = "signin";

  explicit SignInDialog(Level& level) : PhoneDialog(level, kName) {}

  void Init() override;
  void Close() override;

 private:
  void Fill(const std::string& param) override;
  void Act(const std::string& button) override;
  // `source` is empty for name and password.
  void TrySignIn(const std::string& source);
  void Handle_CallBackInfo(const SignInCallback& answer) const;
};

}  // namespace wh
