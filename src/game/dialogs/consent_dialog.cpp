/*
 * Shows the consent question in a window sized to its text and passes the answer on. A click
 * either runs one of the shared links or accepts, which records the consent on phones, lets the
 * intro go on and takes down the window and its backdrop.
 */
#include "game/dialogs/consent_dialog.h"

#include <algorithm>

#include "engine/services/phone_bridge.h"
#include "game/core/hooks.h"
#include "game/dialogs/dialogs.h"
#include "game/port/port.h"

namespace wh {
namespace {

constexpr char kBackdrop[] = "spr_dialog_gdpr_back";
constexpr double kJapaneseFontSize = 16;
constexpr double kWidth = 890;
constexpr double kLeastHeight = 540;
constexpr double kRoomAroundText = 150;
constexpr double kTitleInset = 66;
constexpr double kAnchorGap = 20;

}  // namespace

void ConsentDialog::Open(const std::string&) {
  const Object text = Obj("txt_dialog_gdpr");
  // The font must be set before the text is measured, since the height follows from it.
  if (level_.port.ios_lang() == "ja") text.SetFontSize(kJapaneseFontSize);
  // Text 300 high needs 450 and gets 540; text 400 high gets 550, if the field allows it.
  const double height =
      std::clamp(text.DrawnSize().y + kRoomAroundText, kLeastHeight, kFieldSize.y);
  Obj("dialog_gdpr").SetSize(Vec2{kWidth, height});
  Obj("obj_dialog_gdpr_title").SetY(kTitleInset - height / 2);
  Obj("pnt_dialog_gdpr_bot").SetY(height / 2 + kAnchorGap);
  Obj(kBackdrop).SetAlpha(1);
}

void ConsentDialog::ButtonMouseDown(const std::string& button, const std::string&) {
  level_.dialogs.button_click_sound();
  if (button == "privacypolicy") Run(level_.dialogs.links.PolicyDown);
  if (button == "termsofuse") Run(level_.dialogs.links.TermsDown);
  if (button == "accept") Accept();
}

void ConsentDialog::Accept() {
  if (engine().IsPhone()) engine().phone().SetConsent(true);
  if (auto* intro = level_.Find<IntroHooks>()) intro->gdprAcceptNextStep();
  Obj(kBackdrop).SetAlpha(0);
  Hide();
}

}  // namespace wh
