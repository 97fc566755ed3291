#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wh {

class Engine;
class Node;

// Virtual-key codes. Letters and digits are their upper-case ASCII codes.
namespace key {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kPause = 19;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kF1 = 112;
inline constexpr int kF12 = 123;
}  // namespace key

// Feeds the text-edit field that has the focus, and turns other keys into messages. A field takes
// the focus when it comes to take input, and when it is clicked.
class Keyboard {
 public:
  explicit Keyboard(Engine& engine);

  // Raw input, delivered at once. The game injects through Engine::Inject instead.
  void PressKey(int code, bool alt = false);
  void Type(std::string_view utf8);

  // The field that has the focus, or empty.
  const std::string& focus() const;
  void SetFocus(std::string_view field);
  // Fills a field with a suggestion, which the first key replaces instead of editing.
  void Suggest(std::string_view field, std::string text);

  void Step();
  void Clear();

 private:
  const Node* FocusedField();
  // What the focused field holds, or nothing when that is the untouched suggestion.
  std::string TakeContent(const Node& field);

  Engine& engine_;
  std::string focus_;
  std::string suggestion_;
  std::vector<std::string> open_fields_;  // those that took input at the last look
};

}  // namespace wh
