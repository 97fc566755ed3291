/*
 * Runs the window that creates a profile and the one that lists, selects and deletes them.
 * AddProfileDialog takes typed text or taps on its own keys, checks the name in Create, makes the
 * new profile current and refreshes the list if that is open. ProfileDialog keeps only a slot
 * number; the name behind it is read back from the slot's text, so Refill must run after each
 * change to the profiles.
 */
#include "game/dialogs/profile_dialogs.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/utf8.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/services/phone_bridge.h"
#include "engine/services/profiles.h"
#include "game/core/log_trace.h"
#include "game/core/profile_keeper.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/message_dialog.h"
#include "game/mechanics/audio.h"
#include "game/port/port.h"

namespace wh {
namespace {

constexpr char kNameField[] = "ted_dialog_addprofile";
constexpr size_t kTappedNameLimit = 10;  // bytes
constexpr double kFlashTime = 0.3;
constexpr double kPanelYOnIos = -200;
constexpr double kPanelYOnAndroid = -120;
constexpr int kAnalyticsNameAsked = 4;
constexpr int kAnalyticsProfileCreated = 5;
// Slots are numbered from 1 in the object names, so slot 9 shows names[8].
constexpr int kProfileSlots = 9;

// Only the letters A to Z change.
std::string WithCase(std::string text, bool upper) {
  const char from = upper ? 'a' : 'A';
  const char to = upper ? 'A' : 'a';
  for (char& c : text) {
    // For upper, 'q' becomes 'q' - 'a' + 'A', which is 'Q'. The bytes of other UTF-8 letters lie
    // outside the range and pass unchanged.
    if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
  }
  return text;
}

std::string PresetName(std::string_view language) {
  if (language == "fr") return "JOUEUR";
  return language == "de" ? "SPIELER" : "PLAYER";
}

// "Anna" and "ANNA" count as the same name. Letters outside A to Z must match exactly to clash.
bool IsTaken(const Profiles& profiles, const std::string& name) {
  return std::ranges::any_of(profiles.names(), [&](const std::string& other) {
    return WithCase(other, false) == WithCase(name, false);
  });
}

}  // namespace

void AddProfileDialog::Init() {
  Bind("KeyDown", [this](const std::string& key) {
    pressed_key_ = key;
    // A tap counts only while pressed_key_ still holds its key, so the release clears it wherever
    // the pointer comes up.
    engine().pointer().WaitForRelease([this] { pressed_key_.clear(); });
  });
  Bind("ButtonTap", [this](const std::string& key) {
    if (key == pressed_key_) ButtonTap(key);
  });
  Bind("BackspaceTap", [this] {
    if (pressed_key_ == "backspace") BackspaceTap();
  });
}

void AddProfileDialog::Open(const std::string& form) {
  LogTrace(engine(), "addprofile command = " + form);
  // Kept as well as suggested, so that BeginTap can tell the untouched offer from a name the
  // player entered.
  preset_ = PresetName(level_.port.ios_lang());
  engine().keyboard().Suggest(kNameField, preset_);
  // Any form other than "add" gets the single centre button, and Close then does nothing.
  can_cancel_ = form == "add";
  ButtonsSet(can_cancel_ ? ButtonRow::kLeftAndRight : ButtonRow::kCenter);
  if (engine().IsPhone()) {
    const bool is_ios = engine().options().platform == PlatformName::kIos;
    Obj("spr_dialog_addprofile").SetY(is_ios ? kPanelYOnIos : kPanelYOnAndroid);
    engine().phone().Analytics(kAnalyticsNameAsked);
  }
}

void AddProfileDialog::ButtonMouseDown(const std::string& button, const std::string&) {
  // Both the left button of the pair and the single centre button mean "create".
  if (button == "right") return Close();
  Create();
}

void AddProfileDialog::Close() {
  if (can_cancel_) Hide();
}

// Each refusal returns before Hide, so the player can correct the name in the same window.
void AddProfileDialog::Create() {
  LogTrace(engine(), "[ - ] Создание профиля.");
  Dialogs& dialogs = level_.dialogs;
  Profiles& profiles = engine().profiles();
  // The checks and the stored profile all use the trimmed name, not the raw text of the field.
  const std::string name = ProfileNameTrim(Obj(kNameField).text());
  if (name.empty()) {
    LogTrace(engine(), "[ - ] Создание профиля: пустое поле.");
    return dialogs.DialogWindowShow(MessageDialog::kName, "emptyfield");
  }
  if (IsTaken(profiles, name)) {
    LogTrace(engine(), "[ - ] Создание профиля: профиль уже существует.");
    return dialogs.DialogWindowShow(MessageDialog::kName, "existprofile");
  }
  // With a free name, only the disk can refuse.
  if (!profiles.Add(name)) return dialogs.DialogWindowShow(MessageDialog::kName, "addfailed");

  LogTrace(engine(), "[ - ] Создание профиля: профиль создан, установка профиля.");
  level_.profile.ProfileSet(name, /*needcheck=*/true);
  // The list may be open, since its centre button leads here. Refill selects the current profile,
  // so it has to follow ProfileSet.
  if (dialogs.IsShown(ProfileDialog::kName)) dialogs.Get<ProfileDialog>().Refill();
  if (engine().IsPhone()) engine().phone().Analytics(kAnalyticsProfileCreated, {name});
  LogTrace(engine(), "[ - ] Создание профиля: закрытие окна.");
  // Close would leave the window up when cancelling is not allowed.
  Hide();
}

void AddProfileDialog::ButtonTap(const std::string& key) {
  std::string name = BeginTap(key);
  // Taps of "a" and "b" on an empty field give "A" and then "Ab". The length is tested before the
  // key is added: 9 bytes still take one, 10 do not, though the key sounds and flashes all the
  // same.
  if (name.size() < kTappedNameLimit) name += name.empty() ? WithCase(key, true) : key;
  Obj(kNameField).SetLiteral(name);
}

void AddProfileDialog::BackspaceTap() {
  const std::string name = BeginTap("backspace");
  // Cuts at a character boundary and not at a byte, so a letter of several bytes goes whole. If
  // the offered name is still untouched, BeginTap answers an empty text and one tap clears it all.
  Obj(kNameField).SetLiteral(name.substr(0, utf8::Last(name)));
}

std::string AddProfileDialog::BeginTap(const std::string& key) {
  constexpr Color kPlain{1, 1, 1};
  constexpr Color kPressed{0.6, 0.6, 0.6};
  level_.dialogs.button_click_sound();
  Obj("wnd_dialog_addprofile_{}", key)
      .Animate(Prop::kColor, {{0, kLinear, kPlain},
                              {kFlashTime / 2, kLinear, kPressed},
                              {kFlashTime, kLinear, kPlain}});
  const std::string name = Obj(kNameField).text();
  // The exchange forgets the offer on the first tap, whatever the field holds. With "PLAYER"
  // offered, a first tap on "b" gives "B"; if the player has already typed "Max", it gives "Maxb".
  return name == std::exchange(preset_, {}) ? "" : name;
}

void ProfileDialog::Refill() {
  LogTrace(engine(), "[ - ] Открытие/обновление окна профилей.");
  const Profiles& profiles = engine().profiles();
  std::vector<std::string> names = profiles.names();
  // With all nine slots filled, no further profile can be started from here.
  SetUsable(Obj("dialog_profile_button_center"), std::ssize(names) < kProfileSlots);
  Obj("spr_dialog_profile_names_focus").SetVisible(!names.empty());

  // Pads the list with empty names, so that slots freed by a deletion are blanked in the loop
  // below.
  names.resize(kProfileSlots);
  // The fallback for when no listed name is the current profile.
  Select(1);
  for (int slot = 1; slot <= kProfileSlots; ++slot) {
    const std::string& name = names[slot - 1];
    // An empty slot takes no input, so it cannot be clicked and selected.
    Slot(slot).SetLiteral(name).SetInput(!name.empty());
    if (!name.empty() && name == profiles.current()) Select(slot);
  }
}

void ProfileDialog::ButtonMouseDown(const std::string& button, const std::string& param) {
  if (button == "name") {
    // The parameter is the slot number in decimal; std::stoi throws on anything else.
    Select(std::stoi(param));
  } else if (button == "left") {
    Hide();
    level_.profile.ProfileSet(SelectedName());
  } else if (button == "center") {
    LogTrace(engine(), "[ - ] Создание нового профиля из окна профиля.");
    level_.dialogs.DialogWindowShow(AddProfileDialog::kName, "add");
  } else {
    level_.dialogs.DialogWindowShow(MessageDialog::kName, "delprofile");
  }
}

void ProfileDialog::DeleteSelected() {
  Profiles& profiles = engine().profiles();
  for (const std::string& name : profiles.names()) LogTrace(engine(), "2 " + name);
  // The name has to be read before Refill, which rewrites the slots and moves the selection.
  profiles.Delete(SelectedName());
  // With none left, this clears the state and the menu's greeting, and asks for a new name.
  level_.profile.ProfileSet(profiles.current());
  level_.audio.PlayCommon("aud_menu_delete_username");
  Refill();
}

void ProfileDialog::Select(int slot) {
  current_ = slot;
  Obj("spr_dialog_profile_names_focus").SetPos(Slot(slot).pos());
}

std::string ProfileDialog::SelectedName() const { return Slot(current_).text(); }

}  // namespace wh
