/*
 * Adapts the consent dialog when it opens, and adds two analytics events to the base class's
 * handling of acceptance.
 */
#include "game/port/phone/phone_consent_dialog.h"

#include "engine/services/phone_bridge.h"
#include "game/port/phone/phone_layout.h"
#include "game/port/port.h"

namespace wh {
namespace {

constexpr int kAnalyticsLoaderStep = 33;

}  // namespace

void PhoneConsentDialog::Open(const std::string&) {
  if (engine().options().platform == PlatformName::kIos && level_.port.ios_lang() == "en") {
    Obj("txt_dialog_gdpr").SetText("str_gdpr_text_info_ios");
  }
  // The icon is made visible as it is passed in, then centred with the title as one row.
  SetObjectsCentered(
      {Obj("spr_dialog_gdpr_kx_icon").SetVisible(true), Obj("txt_dialog_gdpr_title")});
  Obj("spr_dialog_gdpr_back").SetAlpha(1);
}

void PhoneConsentDialog::Accept() {
  ConsentDialog::Accept();
  engine().phone().Analytics(kAnalyticsLoaderStep, {"loader_gdpr_show", "1"});
  engine().phone().Analytics(kAnalyticsLoaderStep, {"loader_gdpr_ok", "2"});
}

}  // namespace wh
