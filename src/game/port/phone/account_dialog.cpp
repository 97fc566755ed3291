/*
 * Fills the account window, lays out its rows by the measured widths of their texts and answers
 * its buttons. Fill runs the layout, marks the current choice of sex and starts a timer for a
 * notice; Act sends each button's name to its action. Closing stops the timer and puts the popup
 * away before the base class closes the window.
 */
#include "game/port/phone/account_dialog.h"

#include "game/dialogs/dialogs.h"
#include "game/port/phone/phone_layout.h"
#include "game/port/phone/system_messages.h"

namespace wh {
namespace {

constexpr char kPopup[] = "obj_dialog_myaccount_popup";
constexpr char kNoticeTimer[] = "tmr_dialog_myaccount_notice";
constexpr double kNoticeDelay = 0.3;
constexpr double kWordGap = 8;
constexpr double kLinkGap = 28;
constexpr double kUnderlineThickness = 1.5;
constexpr Vec2 kPopupBorder{48, 32};

// The rows' texts are aligned left.
double RightOf(const Object& text) { return text.x() + WidthOf(text); }

// The line's x is its centre: for texts that start at 100 and end at 300 it gets x 200 and width
// 200.
void Underline(const Object& line, const Object& first, const Object& last) {
  line.SetX((first.x() + RightOf(last)) / 2)
      .SetSize(Vec2{RightOf(last) - first.x(), kUnderlineThickness});
}

}  // namespace

void AccountDialog::Fill(const std::string&) {
  LayOutRows();
  Obj("txt_dialog_myaccount_password").SetVisible(true);
  Obj("txt_dialog_myaccount_birthday").SetText("str_myaccount_not_specified");
  TryChangeSex(current_sex_);
  Obj(kNoticeTimer).StartTimer(kNoticeDelay, [this] {
    level_.dialogs.Get<SystemMessages>().ShowNow("account_info");
  });
}

void AccountDialog::LayOutRows() const {
  const auto text = [this](std::string_view row) { return Obj("txt_dialog_myaccount_{}", row); };
  text("name_temp").SetX(RightOf(text("name")) + kWordGap);

  const Object icon = Obj("spr_dialog_myaccount_terms_icon");
  // The icon's x is its centre, hence the half width. Terms must be placed before privacy, which
  // starts from its right end, and both before the underline that spans them.
  text("terms").SetX(icon.x() + WidthOf(icon) / 2 + kWordGap);
  text("privacy").SetX(RightOf(text("terms")) + kLinkGap);
  Underline(Obj("spr_dialog_myaccount_terms_line"), text("terms"), text("privacy"));
  Underline(Obj("spr_dialog_myaccount_information_line"), text("information"), text("information"));
  Obj("grd_dialog_myaccount_popup").SetSize(text("popup").DrawnSize() + kPopupBorder);
}

void AccountDialog::Act(const std::string& button) {
  Dialogs& dialogs = level_.dialogs;
  if (button == "password") dialogs.DialogWindowShow("passwordchange");
  if (button == "mail") TryChangeMail();
  if (button == "birthday") dialogs.DialogWindowShow("birthdaychange");
  if (button == "male" || button == "female" || button == "other") TryChangeSex(button);
  if (button == "information") TryShowInformation();
  if (button == "privacy") Run(dialogs.links.PolicyDown);
  if (button == "terms") Run(dialogs.links.TermsDown);
  if (button == "close") Close();
}

void AccountDialog::TryChangeMail() const {
  level_.dialogs.Get<SystemMessages>().ShowNow("mail_changed");
}

void AccountDialog::TryChangeSex(const std::string& sex) {
  current_sex_ = sex;
  Obj("grd_dialog_myaccount_sex_choice").AttachTo(ButtonName(sex));
}

// Each press turns the popup to the opposite of what is now visible.
void AccountDialog::TryShowInformation() const { Obj(kPopup).SetEnabled(!Obj(kPopup).visible()); }

void AccountDialog::Close() {
  // Otherwise the notice could still appear after the window has gone.
  Obj(kNoticeTimer).Stop();
  Obj(kPopup).SetEnabled(false);
  PhoneDialog::Close();
}

}  // namespace wh
