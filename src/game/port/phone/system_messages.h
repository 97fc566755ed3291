#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "game/port/phone/phone_dialog.h"

namespace wh {

// What the phone bridge has to tell the player, one message at a time, and what each answer does.
class SystemMessages : public PhoneDialog {
 public:
  static constexpr char kName[] = "system";

  explicit SystemMessages(Level& level) : PhoneDialog(level, kName) {}

  static bool IsType(std::string_view name) { return Types().contains(name); }
  // Waits for the messages that were asked for earlier.
  void ShowInTurn(const std::string& type);
  // Takes the place of the message on screen.
  void ShowNow(const std::string& type) const;

  void ButtonMouseDown(const std::string& side, const std::string& param) override;
  // The next message that waits follows after a pause.
  void Close() override;

 private:
  struct Button {
    const char* text = nullptr;  // of the label's key; null for no button
    void (SystemMessages::*func)() = &SystemMessages::Close;
  };
  using Buttons = std::array<Button, 3>;  // left, center, right

  static const NameMap<Buttons>& Types();
  void Fill(const std::string& type) override;
  void ShowButton(std::string_view side, const Button& button) const;

  void Acknowledge();
  void Update();
  void AnotherUser_Retry();
  void TryChangeMailAgain();
  void LoadData();
  void DeleteData();
  void TrySignErrorOk();
  void ReConnect();
  void EndReconnection(const std::string& outcome);

  std::string current_;
  Buttons buttons_;
  std::deque<std::string> system_dialog_queue_;
  bool system_is_show_ = false;
  Subscription on_connection_restored_;
};

}  // namespace wh
