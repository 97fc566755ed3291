/*
 * Shows system messages in one reusable window and runs the answer behind each button. ShowInTurn
 * shows a message or, while system_is_show_ is set, queues it; Close starts a timer that shows the
 * next. Fill takes the buttons for the type from Types(), and ButtonMouseDown calls the method
 * stored with the pressed side. ReConnect starts a wait that ends in EndReconnection, by the
 * restored connection or by a timeout.
 */
#include "game/port/phone/system_messages.h"

#include <algorithm>
#include <utility>

#include "engine/content/strings.h"
#include "engine/services/phone_bridge.h"
#include "game/core/hooks.h"
#include "game/core/rooms.h"
#include "game/dialogs/dialogs.h"
#include "game/port/phone/account_dialog.h"
#include "game/port/phone/phone_layout.h"
#include "game/port/phone/sign_in_dialog.h"
#include "game/port/port.h"

namespace wh {
namespace {

constexpr std::array<std::string_view, 3> kSides{"left", "center", "right"};
constexpr Vec2 kFrameSize{550, 300};

// Both hang outside the level, so that they run on under a dialog that pauses it.
constexpr char kQueueTimer[] = "tmr_dialog_system_queue";
constexpr char kReconnectTimer[] = "tmr_internet_reconnect";
constexpr double kPauseBetweenMessages = 0.35;
constexpr double kReconnectTime = 5;

}  // namespace

const NameMap<SystemMessages::Buttons>& SystemMessages::Types() {
  using Self = SystemMessages;
  // A Button given only a text keeps the default func, Close, so "back" and "cancel" entries
  // without a method just close the message. The empty braces are sides with no button.
  const auto notice = [](Button center = {"ok"}) { return Buttons{{{}, center, {}}}; };
  const auto choice = [](Button left, Button right) { return Buttons{{left, {}, right}}; };
  static const NameMap<Buttons> kTypes{
      {"serverversion", choice({"back", &Self::Acknowledge}, {"update", &Self::Update})},
      {"anotheruser", notice({"update", &Self::AnotherUser_Retry})},
      {"login_choice", choice({"cancel", &Self::Acknowledge}, {"continue", &Self::Acknowledge})},
      {"contentsaveerror", choice({"back"}, {"retry", &Self::Acknowledge})},
      {"netexit", choice({"back"}, {"retry", &Self::ReConnect})},
      {"serverexit", choice({"back"}, {"retry", &Self::ReConnect})},
      {"connectrestored", notice()},
      {"mail_notfound", notice()},
      {"mail_used", choice({"cancel"}, {"retry", &Self::TryChangeMailAgain})},
      {"mail_wrong", choice({"cancel"}, {"retry", &Self::TryChangeMailAgain})},
      {"mail_changed", notice()},
      {"name_used", notice()},
      {"personaldata", choice({"loaddata", &Self::LoadData}, {"deletedata", &Self::DeleteData})},
      {"loaddata", notice()},
      {"try_sign_error", notice({"ok", &Self::TrySignErrorOk})},
      {"account_info", notice({"ok", &Self::Acknowledge})},
  };
  return kTypes;
}

void SystemMessages::ShowInTurn(const std::string& type) {
  if (std::exchange(system_is_show_, true)) {
    system_dialog_queue_.push_back(type);
  } else {
    ShowNow(type);
  }
}

void SystemMessages::ShowNow(const std::string& type) const {
  level_.dialogs.DialogWindowShow(kName, type);
}

void SystemMessages::Fill(const std::string& type) {
  current_ = type;
  // A copy, so the change below lasts for this showing and leaves the table intact. at() throws
  // for a type that the table lacks.
  buttons_ = Types().at(type);
  // Deleting leads to the intro, which only the menu level has.
  Button& right = buttons_.back();
  if (right.func == &SystemMessages::DeleteData && !level_.is_inmenunow) right = {"back"};

  SetDialogBackSize(kFrameSize);
  Obj("txt_dialog_system_title").SetText(Name("str_dialog_system_{}_title", type));
  const Object text = Obj("txt_dialog_system");
  if (type == "loaddata") {
    text.SetLiteral(engine().phone().PersonalData());
  } else {
    text.SetText("str_dialog_system_" + type);
  }
  // Worked out after the swap above, so that a "back" in place of "deletedata" is green, not red.
  const bool deletes = right.func == &SystemMessages::DeleteData;
  SetButtonColor(level_.scene, ButtonName("right"),
                 deletes ? ButtonColor::kRed : ButtonColor::kGreen);
  for (size_t i = 0; i < kSides.size(); ++i) ShowButton(kSides[i], buttons_[i]);
}

void SystemMessages::ShowButton(std::string_view side, const Button& button) const {
  const std::string name = ButtonName(side);
  Obj("but_" + name).SetEnabled(button.text != nullptr);
  if (!button.text) return;
  // For "ok" the key is "str_common_ok" if the strings have it, else "str_system_ok".
  const std::string key = Name("str_common_{}", button.text);
  Obj("txt_" + name)
      .SetText(engine().strings().Has(key) ? key : Name("str_system_{}", button.text));
  SetButtonWidth(level_.scene, name);
}

// The side's place in kSides is its index in buttons_: "right" gives 2. An unknown side gives 3,
// for which at() throws.
void SystemMessages::ButtonMouseDown(const std::string& side, const std::string&) {
  (this->*buttons_.at(std::ranges::find(kSides, side) - kSides.begin()).func)();
}

void SystemMessages::Close() {
  Hide();
  // The flag stays true through the pause, so a message asked for meanwhile joins the end of the
  // queue. With B and C waiting behind A, closing A shows B after 0.35 seconds, and closing B
  // leads to C.
  system_is_show_ = !system_dialog_queue_.empty();
  if (!system_is_show_) return;
  Obj(kQueueTimer).StartTimer(kPauseBetweenMessages, [this] {
    ShowNow(system_dialog_queue_.front());
    // Removed only now, since ShowNow was given a reference to it.
    system_dialog_queue_.pop_front();
  });
}

void SystemMessages::Acknowledge() {
  engine().log().Write("system message {}: answered", current_);
  Close();
}

void SystemMessages::Update() {
  if (!engine().IsPhone()) {
    engine().Quit();
  } else if (engine().phone().OpenPage(PhoneBridge::Page::kStore)) {
    engine().log().Line("system message serverversion: opened the store");
  }
  Close();
}

void SystemMessages::AnotherUser_Retry() {
  engine().phone().RetryAnotherUser();
  Close();
}

void SystemMessages::TryChangeMailAgain() { level_.dialogs.Get<AccountDialog>().TryChangeMail(); }

void SystemMessages::LoadData() {
  // Hide, not Close, as Close would start the timer for a waiting message, which could then
  // replace the personal data.
  Hide();
  ShowNow("loaddata");
}

void SystemMessages::DeleteData() {
  Hide();
  engine().phone().DeletePersonalData();
  engine().phone().SetConsent(false);
  system_is_show_ = false;
  if (auto* menu = level_.Find<MainMenuHooks>()) menu->GDPRDeleteData();
  level_.rooms.GotoRoom("rm_intro");
}

void SystemMessages::TrySignErrorOk() {
  Close();
  engine().phone().ShowDialog(SignInDialog::kName);
}

void SystemMessages::ReConnect() {
  // The subscription and the timer are set before Reconnect is called, so that an early answer is
  // not missed. Whichever comes first ends the wait.
  on_connection_restored_ =
      engine().bus().Subscribe<InternetRestored>([this] { EndReconnection("connectrestored"); });
  Obj(kReconnectTimer).StartTimer(kReconnectTime, [this] { EndReconnection("serverexit"); });
  level_.port.SetTapsBlocked(true);
  engine().phone().RequestLayer("loading", "show");
  engine().phone().Reconnect();
  Acknowledge();
}

void SystemMessages::EndReconnection(const std::string& outcome) {
  // Both ways out are shut first, so one attempt reports one outcome. "serverexit" offers "retry"
  // again, which leads back to ReConnect.
  Obj(kReconnectTimer).Stop();
  on_connection_restored_.reset();
  engine().phone().ShowDialog(outcome);
  level_.port.SetTapsBlocked(false);
  engine().phone().RequestLayer("loading", "hide");
}

}  // namespace wh
