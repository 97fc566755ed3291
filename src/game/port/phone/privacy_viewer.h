#pragma once

#include <string>
#include <string_view>

#include "game/port/phone/drag_scroll.h"
#include "game/port/phone/phone_dialog.h"

namespace wh {

// Shows the privacy policy or the terms of use, as a text that is dragged up and down. Its
// parameter is "policy" or "terms", or nothing for the one that was last chosen.
class PrivacyViewer : public PhoneDialog {
 public:
  static constexpr char kName[] = "privacy";

  explicit PrivacyViewer(Level& level);

  void Init() override;
  void Close() override;

  void TermsDown() { Request("terms", "INFO TermsDown INFO"); }
  void PolicyDown() { Request("policy", "INFO PolicyDown INFO"); }

 private:
  void Request(std::string type, std::string_view information);
  void Fill(const std::string& type) override;
  // Answers their height.
  double LayOutLines(const std::string& text) const;
  void Drag(double gain);
  void PlaceScrollButton() const;

  std::string type_ = "policy";
  DragScroll scroll_;
};

}  // namespace wh
