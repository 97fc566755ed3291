/*
 * Offers sign-in by password or by provider and leaves the work to the phone bridge. A choice goes
 * from Act to TrySignIn, which closes the dialog at once; the outcome comes later as a
 * SignInCallback. An error leads to the message "try_sign_error", and a canceled or unknown result
 * brings the dialog back. Opening and closing both put the placeholder into the password field.
 */
#include "game/port/phone/sign_in_dialog.h"

#include <charconv>
#include <string_view>

#include "engine/services/phone_bridge.h"
#include "game/dialogs/dialogs.h"
#include "game/port/phone/phone_layout.h"

namespace wh {
namespace {

constexpr char kPassword[] = "ted_dialog_signin_password";
constexpr char kPasswordPlaceholder[] = "********";
constexpr const char* kProviders[] = {"fb", "apple", "google"};
constexpr double kProviderButtonWidth = 340;
constexpr int kFirstIosWithAppleSignIn = 13;

// Of "iOS 12.4". A text without a number counts as recent enough.
bool LacksAppleSignIn(std::string_view system_version) {
  // For "iOS 12.4" this leaves "12.4", of which from_chars reads 12, so the answer is true.
  // Without a space, find gives npos, and npos + 1 is 0, so nothing is cut.
  system_version.remove_prefix(system_version.find(' ') + 1);
  // from_chars leaves this value untouched if it finds no number.
  int major = kFirstIosWithAppleSignIn;
  std::from_chars(system_version.data(), system_version.data() + system_version.size(), major);
  return major < kFirstIosWithAppleSignIn;
}

}  // namespace

void SignInDialog::Init() {
  Subscribe<SignInCallback>([this](const SignInCallback& answer) { Handle_CallBackInfo(answer); });
  Bind("PasswordDown", [this] {
    // Only the placeholder is cleared, so a press on the field keeps a password already typed.
    if (Obj(kPassword).text() == kPasswordPlaceholder) Obj(kPassword).SetLiteral("");
  });
}

void SignInDialog::Fill(const std::string&) {
  Obj(kPassword).SetLiteral(kPasswordPlaceholder);
  SetButtonWidth(level_.scene, ButtonName("signin"));
  for (const char* provider : kProviders) {
    const std::string button = ButtonName(provider);
    SetButtonWhiteWidth(level_.scene, button, kProviderButtonWidth);
    SetObjectsCentered({Obj("spr_{}_icon", button), Obj("txt_" + button)});
  }
  const Object forgot = Obj("txt_dialog_signin_forgot");
  forgot.SetInputRect(Rect::Centred(forgot.DrawnSize()));

  if (engine().options().platform == PlatformName::kIos &&
      LacksAppleSignIn(engine().phone().SystemVersion())) {
    Obj("but_" + ButtonName("apple")).SetEnabled(false).SetAlpha(0);
  }
}

void SignInDialog::Act(const std::string& button) {
  if (button == "signin") TrySignIn("");
  for (const char* provider : kProviders) {
    if (button == Name("signin_{}", provider)) TrySignIn(provider);
  }
  if (button == "forgot") level_.dialogs.DialogWindowShow("forgot");
  if (button == "close") Close();
}

void SignInDialog::Close() {
  Obj(kPassword).SetLiteral(kPasswordPlaceholder);
  Hide();
}

void SignInDialog::TrySignIn(const std::string& source) {
  engine().log().Write("signing in by {}", source.empty() ? "name and password" : source);
  // Close overwrites the typed password, so the bridge is called first.
  engine().phone().SignIn(source);
  Close();
}

void SignInDialog::Handle_CallBackInfo(const SignInCallback& answer) const {
  if (answer.result == "complete") engine().log().Line("signed in");
  if (answer.result == "error") engine().phone().ShowDialog("try_sign_error");
  if (answer.result == "canceled" || answer.result == "unknown") engine().phone().ShowDialog(kName);
}

}  // namespace wh
