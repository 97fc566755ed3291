#pragma once

#include <string>

#include "game/dialogs/dialog.h"

namespace wh {

// Asks for the player's consent, before the intro on phones and tablets.
class ConsentDialog : public Dialog {
 public:
  static constexpr char kName[] = "gdpr";

  explicit ConsentDialog(Level& level) : Dialog(level, kName) {}

  void Open(const std::string& param) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  // The intro waits for the answer, so the back key cannot dismiss the question.
  void Close() override {}
  Vec2 position() const override { return {512, 334}; }

 protected:
  virtual void Accept();
};

}  // namespace wh
