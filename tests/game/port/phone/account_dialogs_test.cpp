/*
 * Walks through the sign-in, password and account dialogs as a player on a phone would, with the
 * result of a sign-in taken from the phone.sign_in setting. Ask opens a dialog the way the phone
 * does and Tap presses one of its buttons, each followed by a wait for whatever opens next.
 * OpenAccount takes an extra step, because the account request first brings up a system message.
 */
#include <gmock/gmock.h>

#include "game/port/phone/phone_test.h"

namespace wh {
namespace {

using testing::HasSubstr;
using testing::Not;

class AccountTest : public PhoneTest {
 protected:
  void OpenAccount() {
    Ask("myaccount");
    ASSERT_EQ(SystemMessage(), "account_info");
    Tap("system", "center");
  }
};

TEST_F(AccountTest, TheSignInComesBackUntilItSucceeds) {
  StartMenu();
  Ask("signin");
  Tap("signin", "fb");
  EXPECT_TRUE(Logged("sign-in \"fb\""));
  EXPECT_EQ(SystemMessage(), "try_sign_error");
  Tap("system", "center");
  // After the first two results the sign-in must be open again, or the next Tap would have no
  // button to press. Only the last one closes it.
  for (const char* result : {"canceled", "unknown", "complete"}) {
    engine().config().Set("phone.sign_in", result);
    Tap("signin", "google");
  }
  EXPECT_FALSE(level().dialogs.is_open());
}

TEST_F(AccountTest, AppleSignInNeedsIos13) {
  // Version 9 catches a comparison as text, in which "9" would sort after "13". A name without a
  // number counts as new enough.
  const std::pair<const char*, bool> kVersions[] = {
      {"iOS 12.4.1", false}, {"iOS 13.0", true}, {"iOS 9", false}, {"iOS", true}};
  for (const auto& [version, offered] : kVersions) {
    config_["phone.system_version"] = version;
    StartMenu();
    Ask("signin");
    EXPECT_EQ(CanClick("but_dialog_signin_button_apple"), offered) << version;
    Kill();
  }
}

TEST_F(AccountTest, PasswordsAreNeverShownLoggedOrKept) {
  const auto type_and_send = [&](const char* field, const char* dialog, const char* button) {
    Click(field);
    Do("type swordfish");
    EXPECT_EQ(Obj(field).text(), "swordfish");
    EXPECT_THAT(Do(Name("get {}", field)), Not(HasSubstr("swordfish")));
    Tap(dialog, button);
    EXPECT_NE(Obj(field).text(), "swordfish");
  };
  developer_build_ = true;
  config_["phone.sign_in"] = "complete";
  StartMenu();
  // The order follows the dialogs: forgot leads to the reset, sending that leads back to the
  // sign-in, and a completed sign-in comes before the account is opened.
  Ask("signin");
  Click("txt_dialog_signin_forgot");
  Rest();
  Tap("forgot", "send");
  type_and_send("ted_dialog_resetpassword_new", "resetpassword", "send");
  type_and_send("ted_dialog_signin_password", "signin", "signin");
  OpenAccount();
  Tap("myaccount", "password");
  type_and_send("ted_dialog_passwordchange_old", "passwordchange", "ok");
  EXPECT_FALSE(Logged("swordfish"));
}

TEST_F(AccountTest, TheChoiceIsKeptAndThePopUpIsNot) {
  StartMenu();
  const Object choice = Obj("grd_dialog_myaccount_sex_choice");
  OpenAccount();
  EXPECT_EQ(choice.parent(), "dialog_myaccount_button_male");
  Click("dialog_myaccount_button_female");
  Tap("myaccount", "mail");
  EXPECT_EQ(SystemMessage(), "mail_changed");
  Tap("system", "center");
  Click("txt_dialog_myaccount_terms");
  Rest();
  Tap("privacy", "close");
  // Each click toggles the pop-up. Three clicks leave it open when the dialog closes, so its
  // absence after reopening shows that it was reset.
  for (const bool shown : {true, false, true}) {
    Click("txt_dialog_myaccount_information");
    EXPECT_EQ(CanClick("obj_dialog_myaccount_popup"), shown);
  }
  Shot("account_popup");
  Tap("myaccount", "close");

  OpenAccount();
  EXPECT_EQ(choice.parent(), "dialog_myaccount_button_female");
  EXPECT_FALSE(CanClick("obj_dialog_myaccount_popup"));
}

TEST_F(AccountTest, TheDateWheelsRestOnWholeRowsAndStopAtTheirEnds) {
  StartMenu();
  OpenAccount();
  Tap("myaccount", "birthday");
  // The first drag moves the day wheel by 135. The second pulls the month wheel up by 840, far
  // past its last row, so it must stop at 12. The year wheel is not touched, and all three must
  // rest at the same height.
  Drag("342 440", "342 305");
  Drag("512 440", "512 -400");
  Rest();
  for (const char* row : {"day_3", "month_12", "year_2021"}) {
    EXPECT_NEAR(Obj(Name("txt_dialog_birthdaychange_scc_{}", row)).AbsolutePos().y, 364, 0.01)
        << row;
  }
  Tap("birthdaychange", "change");
  EXPECT_TRUE(CanClick("but_dialog_myaccount_button_close"));
}

}  // namespace
}  // namespace wh
