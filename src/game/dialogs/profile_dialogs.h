#pragma once

#include <string>

#include "game/dialogs/dialog.h"

namespace wh {

// Takes a new profile's name, from the real keyboard or the one on screen. In the form "new" there
// is no profile yet, and so no way to cancel.
class AddProfileDialog : public Dialog {
 public:
  static constexpr char kName[] = "addprofile";

  explicit AddProfileDialog(Level& level) : Dialog(level, kName) {}

  void Init() override;
  void Open(const std::string& form) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  void Close() override;

 private:
  void Create();
  void ButtonTap(const std::string& key);
  void BackspaceTap();
  // Sounds and flashes the key, and answers the text that it is to change.
  std::string BeginTap(const std::string& key);

  std::string preset_;  // the offered name, until the first tap
  // The key that the pointer went down on, until it comes up: a key types only when it gets both,
  // so that a click that began before the keyboard came under it types nothing.
  std::string pressed_key_;
  bool can_cancel_ = false;
};

// The list in which the player chooses, adds and deletes profiles.
class ProfileDialog : public Dialog {
 public:
  static constexpr char kName[] = "profile";

  explicit ProfileDialog(Level& level) : Dialog(level, kName) {}

  void Open(const std::string& /*param*/) override { Refill(); }
  void ButtonMouseDown(const std::string& button, const std::string& param) override;

  // Lists the profiles, with the current one selected.
  void Refill();
  // The player has confirmed the deletion.
  void DeleteSelected();

 private:
  Object Slot(int slot) const { return Obj("txt_dialog_profile_names_{}", slot); }
  void Select(int slot);
  std::string SelectedName() const;

  int current_ = 1;  // the selected slot
};

}  // namespace wh
