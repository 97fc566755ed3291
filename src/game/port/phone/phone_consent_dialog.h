#pragma once

#include <string>

#include "game/dialogs/consent_dialog.h"

namespace wh {

// The consent question in the phone's own words, with the answer reported to the bridge.
class PhoneConsentDialog : public ConsentDialog {
 public:
  using ConsentDialog::ConsentDialog;

  void Open(const std::string& param) override;

 private:
  void Accept() override;
};

}  // namespace wh
