/*
 * Lets a keyboard on screen edit the console line. The captions double as data: Update writes the
 * current layout onto the keys, and KeyDown appends the caption that the pressed key shows, so a
 * change of digits_ or shift_ needs an Update before the next key is typed. Enter logs the line
 * and hides the keyboard but leaves the text in place.
 */
#include "cheater/console.h"

#include <array>

#include "engine/base/utf8.h"
#include "game/core/log_trace.h"

namespace wh::cheater {
namespace {

// A character for each key of the four rows; a blank leaves the key's caption as it is.
using Captions = std::array<std::string_view, 4>;
constexpr Captions kLetters{"qwertyuiop", "asdfghjkl", " zxcvbnm", " , ."};
constexpr Captions kShiftedLetters{"QWERTYUIOP", "ASDFGHJKL", " ZXCVBNM", " , ."};
constexpr Captions kDigits{"1234567890", "#/{}()*:\"", " []+=-_;", " , ."};
constexpr Captions kShiftedDigits{"", " \\      '", "", " , ."};

constexpr std::string_view kBackspaceKey = "1_11";
constexpr std::string_view kShiftKey = "3_1";
constexpr std::string_view kEnterKey = "3_9";
constexpr std::string_view kSwitchKey = "4_1";
constexpr std::string_view kSpaceKey = "4_3";

}  // namespace

void Console::Init() {
  Bind("ConsoleClearDown", [this] { line().SetLiteral(""); });
  Bind("KeyboardDown", [this] { ToggleKeyboard(); });
  Bind("KeyDown", [this](const std::string& key) { KeyDown(key); });
}

void Console::ToggleKeyboard() {
  const Object keys = Obj("cheater_console_keyboard_keys");
  SetShown(keys, !keys.visible());
  digits_ = shift_ = false;
  if (keys.visible()) Update();
}

void Console::KeyDown(std::string_view key) {
  if (key == kBackspaceKey) {
    const std::string text = line().text();
    line().SetLiteral(text.substr(0, utf8::Last(text)));
  } else if (key == kShiftKey) {
    ShiftDown();
  } else if (key == kEnterKey) {
    ConsoleDown();
    ToggleKeyboard();
  } else if (key == kSwitchKey) {
    Switch();
  } else {
    Type(key == kSpaceKey ? " " : Caption(key).text());
  }
}

void Console::Type(std::string_view text) {
  line().SetLiteral(line().text().append(text));
  // Shift holds for one typed character, a space included, and then releases itself.
  if (shift_) ShiftDown();
}

void Console::ConsoleDown() const { LogTrace(engine(), "Code executed: " + line().text()); }

void Console::ShiftDown() {
  shift_ = !shift_;
  Update();
}

void Console::Switch() {
  Caption(kSwitchKey).SetLiteral(digits_ ? "123" : "abc");
  digits_ = !digits_;
  shift_ = false;
  Update();
}

void Console::Update() const {
  const Captions& rows =
      digits_ ? (shift_ ? kShiftedDigits : kDigits) : (shift_ ? kShiftedLetters : kLetters);
  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t place = 0; place < rows[row].size(); ++place) {
      const std::string_view caption = rows[row].substr(place, 1);
      // Indices count from 0 and key names from 1: the "d" at row 1, place 2 of kLetters goes to
      // key "2_3".
      if (caption != " ") Caption(Name("{}_{}", row + 1, place + 1)).SetLiteral(caption);
    }
  }
}

}  // namespace wh::cheater
