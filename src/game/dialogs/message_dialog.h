#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/dialogs/dialog.h"

namespace wh {

// One of a fixed set of short notices and questions, and what each answer does. A second message
// takes the place of the one on screen.
class MessageDialog : public Dialog {
 public:
  static constexpr char kName[] = "common";

  explicit MessageDialog(Level& level) : Dialog(level, kName) {}

  void Open(const std::string& type) override;
  void ButtonMouseDown(const std::string& side, const std::string& param) override;
  // A notice is answered as by its one button; a question is left unanswered.
  void Close() override;

  const std::string& current() const { return current_; }

 private:
  struct Button {
    const char* text = nullptr;                 // of "str_common_<text>"; null for no button
    void (MessageDialog::*action)() = nullptr;  // runs once the message is hidden
  };
  using Buttons = std::array<Button, 3>;  // left, center, right

  static const Buttons& ButtonsOf(const std::string& type);
  void ShowText() const;
  void Answer(const Button& button);

  void NoAudio();
  void Corrupt();
  void DelProfile();
  void Reset();
  void GoToSecretroom();
  void GoToSecretroomClose();
  void goto_secretroom();
  void skip_mg();
  void Quit();
  void Setscr();
  void Setwlp();
  void Savecart();
  void Savemusic();
  void LoadData();
  void DeleteData();

  void ReportCopy(bool copied) const;

  std::string current_;
};

}  // namespace wh
