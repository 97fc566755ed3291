/*
 * Loads the phone layer's scene, installs its dialogs and then listens for requests. A request
 * names a part and an operation: "loading" drives the spinner, and "dialog" goes through Show,
 * which picks between the queue of system messages and a dialog opened by name.
 */
#include "game/port/phone/phone_layer.h"

#include <memory>

#include "engine/content/scene_files.h"
#include "engine/platform/platform.h"
#include "engine/services/phone_messages.h"
#include "game/dialogs/dialogs.h"
#include "game/port/phone/absence_reminders.h"
#include "game/port/phone/account_dialog.h"
#include "game/port/phone/form_dialogs.h"
#include "game/port/phone/loading_indicator.h"
#include "game/port/phone/phone_consent_dialog.h"
#include "game/port/phone/privacy_viewer.h"
#include "game/port/phone/promotion_dialog.h"
#include "game/port/phone/sign_in_dialog.h"
#include "game/port/phone/system_messages.h"

namespace wh {

void PhoneLayer::Init() {
  engine().scene_files().Load("assets/levels/common/port/port_common");
  root().AttachTo(kInterfaceRoot);
  loading_ = &level_.Adopt(std::make_unique<LoadingIndicator>(level_));
  loading_->Init();
  InstallDialogs();

  Subscribe<PhoneLayerRequest>([this](const PhoneLayerRequest& request) { Answer(request); });
  Subscribe<LocalNotificationRequest>([this](LocalNotificationRequest& request) {
    AddAbsenceReminders(request.events, LocalTimeOfDay(engine().platform().system.Now()));
  });
}

void PhoneLayer::InstallDialogs() {
  Dialogs& dialogs = level_.dialogs;
  dialogs.Register(std::make_unique<SystemMessages>(level_));
  dialogs.Register(std::make_unique<PrivacyViewer>(level_));
  dialogs.Register(std::make_unique<SignInDialog>(level_));
  dialogs.Register(std::make_unique<AccountDialog>(level_));
  dialogs.Register(std::make_unique<PromotionDialog>(level_));
  RegisterFormDialogs(level_);
  if (!engine().IsPhone()) return;

  dialogs.Register(std::make_unique<PhoneConsentDialog>(level_));
  // The links keep a reference to the viewer, so it must be registered before this and stay
  // registered as long as they can be called.
  PrivacyViewer& viewer = dialogs.Get<PrivacyViewer>();
  dialogs.links.TermsDown = [&viewer] { viewer.TermsDown(); };
  dialogs.links.PolicyDown = [&viewer] { viewer.PolicyDown(); };
}

void PhoneLayer::Answer(const PhoneLayerRequest& request) {
  const bool show = request.operation == "show";
  if (request.part == "dialog" && show) Show(request.name);
  // For the spinner, any operation but "show" hides it, while a dialog ignores the others.
  if (request.part == "loading") show ? loading_->Show() : loading_->Hide();
}

void PhoneLayer::Show(const std::string& dialog_text) {
  // "netexit" is a message type and joins the queue, while "signin" opens directly. The name
  // "system" itself is refused: it brings no message type, and SystemMessages::Fill needs one from
  // its table.
  if (SystemMessages::IsType(dialog_text)) {
    level_.dialogs.Get<SystemMessages>().ShowInTurn(dialog_text);
  } else if (dialog_text != SystemMessages::kName && level_.dialogs.Find(dialog_text)) {
    level_.dialogs.DialogWindowShow(dialog_text);
  }
}

}  // namespace wh
