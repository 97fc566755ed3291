/*
 * Feeds keys and typed text to the focused text field and turns other keys into bus messages. The
 * focus is kept as a field's name and looked up through FocusedField, which runs Step first, so it
 * follows fields that have just opened or closed. Type and Backspace read the old content through
 * TakeContent, which uses up a pending suggestion.
 */
#include "engine/input/keyboard.h"

#include <algorithm>
#include <utility>

#include "engine/base/bus.h"
#include "engine/base/utf8.h"
#include "engine/content/strings.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace wh {
namespace {

bool TypesCharacter(int code) {
  return code == key::kSpace || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

std::string ContentOf(const Strings& strings, const Text& text) {
  return text.source == Text::Source::kKey ? strings.Get(text.value, text.args) : text.value;
}

}  // namespace

Keyboard::Keyboard(Engine& engine) : engine_(engine) {}

void Keyboard::PressKey(int code, bool alt) {
  Bus& bus = engine_.bus();
  const bool developer = engine_.options().developer_build;
  if (developer && alt && code == key::kF1) {
    bus.Send(PanelToggleKeyPressed{});
    return;
  }

  if (const Node* field = FocusedField()) {
    // The character itself comes through Type. Returning here keeps letters typed into a field
    // from also going out as developer keys.
    if (TypesCharacter(code)) return;
    if (code == key::kBackspace) {
      const std::string content = TakeContent(*field);
      // An untouched suggestion goes altogether, as TakeContent gave an empty string for it.
      engine_.scene()[focus_].SetLiteral(content.substr(0, utf8::Last(content)));
    } else if (code == key::kEnter) {
      Run(field->props.handler(Trigger::kSubmit));
    }
  }
  if (code == key::kEscape && engine_.options().platform == PlatformName::kAndroid) {
    bus.Send(BackKeyPressed{});
  }
  if (developer) {
    bus.Send(PanelKeyPressed{code});
    bus.Send(DeveloperKeyPressed{code});
  }
}

void Keyboard::Type(std::string_view utf8) {
  const Node* field = FocusedField();
  if (!field) return;
  const Text& text = field->props.text;
  const std::string before = TakeContent(*field);
  std::string content = before + utf8::Printable(utf8);
  // Cuts typed characters off the end, but not what was there before: with max_length 5, "Anna"
  // and "bel" leave "Annab". A max_length of 0 sets no limit.
  while (text.max_length > 0 && content.size() > before.size() &&
         utf8::Length(content) > static_cast<size_t>(text.max_length)) {
    content.resize(utf8::Last(content));
  }
  engine_.scene()[focus_].SetLiteral(content);
}

const std::string& Keyboard::focus() const { return focus_; }

void Keyboard::SetFocus(std::string_view field) {
  // A field that has only just appeared must not take the focus back on the next step.
  std::string name(field);
  Step();
  focus_ = std::move(name);
}

void Keyboard::Suggest(std::string_view field, std::string text) {
  engine_.scene()[field].SetLiteral(text);
  suggestion_ = std::move(text);
}

std::string Keyboard::TakeContent(const Node& field) {
  const std::string content = ContentOf(engine_.strings(), field.props.text);
  // The suggestion is forgotten on the first edit either way: over "Ann", typing B gives "B", and
  // then o gives "Bo".
  return content == std::exchange(suggestion_, {}) ? "" : content;
}

void Keyboard::Step() {
  Scene& scene = engine_.scene();
  std::vector<std::string> open;
  for (const Node* field : scene.text_edits()) {
    if (scene[field->name].TakesInput()) open.push_back(field->name);
  }
  // The first newly opened field takes the focus even from one that is still open.
  const auto fresh = std::ranges::find_if(
      open, [&](const std::string& name) { return std::ranges::count(open_fields_, name) == 0; });
  if (fresh != open.end()) {
    focus_ = *fresh;
  } else if (!focus_.empty() && std::ranges::count(open, focus_) == 0) {
    focus_ = open.empty() ? std::string() : open.front();
  }
  open_fields_ = std::move(open);
}

void Keyboard::Clear() {
  focus_.clear();
  suggestion_.clear();
  // Lets a field of the same name count as new in the next level.
  open_fields_.clear();
}

const Node* Keyboard::FocusedField() {
  Step();
  return focus_.empty() ? nullptr : engine_.scene().Find(focus_);
}

}  // namespace wh
