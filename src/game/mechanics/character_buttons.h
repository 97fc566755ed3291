#pragma once

#include <string>

#include "game/core/module.h"

namespace wh {

// The skip and continue buttons of a conversation.
class CharacterButtons : public Module {
 public:
  explicit CharacterButtons(Level& level) : Module(level, "common_impl") {}

  void Init() override;

  // Slides the buttons in under `overlay`, "obj_<location>_dialog_<name>", which becomes
  // `current_dialog`.
  void CharacterDialogButtonsShow(const std::string& overlay, Callback skip,
                                  bool with_continue = true);
  void SetContinue(const Callback& action) const;
  // Leaves `current_dialog` to the caller.
  void CharacterDialogButtonsHide();

  // No item can be applied until this is empty again.
  std::string current_dialog;

 private:
  void Slide(double from, double to, Ease ease, Callback done) const;
};

}  // namespace wh
