/*
 * Sends typed text and key presses to the engine's keyboard and checks the text of the fields, the
 * focus and the messages on the bus. Tests create fields with Field and do not set the focus
 * themselves, since a field that appears takes it. MessagesOf covers the keys that are not meant
 * for a field: it presses them in order and returns the messages heard.
 */
#include "engine/input/keyboard.h"

#include <gmock/gmock.h>

#include "engine/base/bus.h"
#include "engine/input/pointer.h"
#include "engine/messages.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace wh {
namespace {

using testing::ElementsAre;

class KeyboardTest : public EngineTest {
 protected:
  Keyboard& keyboard() { return engine().keyboard(); }

  Object Field(const std::string& name, int max_length = 0) {
    const Properties field{.input_rect = Rect{0, 0, 100, 30}, .text = {.max_length = max_length}};
    return engine().scene().Create(Kind::kTextEdit, name, field).AttachTo(kInterfaceRoot);
  }

  // The subscriptions end with this call, and they are declared after the list they write to, so
  // no listener can outlive it.
  std::vector<std::string> MessagesOf(std::initializer_list<KeyPress> presses) {
    std::vector<std::string> heard;
    Bus& bus = engine().bus();
    const Subscription subscriptions[] = {
        bus.Subscribe<BackKeyPressed>([&] { heard.push_back("back"); }),
        bus.Subscribe<PanelToggleKeyPressed>([&] { heard.push_back("toggle"); }),
        bus.Subscribe<PanelKeyPressed>([&] { heard.push_back("panel"); }),
        bus.Subscribe<DeveloperKeyPressed>([&] { heard.push_back("developer"); }),
    };
    for (const auto& [code, alt] : presses) keyboard().PressKey(code, alt);
    return heard;
  }
};

TEST_F(KeyboardTest, EditsWholeCharactersUpToTheLimit) {
  const Object name = Field("name", 4);
  keyboard().Type("Zo");
  // Two of the four places are taken, so two more characters fit and "xyz" is dropped. The limit
  // counts characters, not bytes.
  keyboard().Type("ë灯xyz");
  EXPECT_EQ(name.text(), "Zoë灯");
  keyboard().PressKey(key::kBackspace);
  EXPECT_EQ(name.text(), "Zoë");
  // More presses than characters: backspace in an empty field does nothing.
  for (int i = 0; i < 5; ++i) keyboard().PressKey(key::kBackspace);
  EXPECT_EQ(name.text(), "");
}

// Markup and placeholders typed by the player show as they are. Control characters, line breaks
// and tabs included, are dropped, and so are bytes that do not form a valid UTF-8 character,
// without harm to the characters beside them.
TEST_F(KeyboardTest, TypedTextIsLiteralAndPrintable) {
  const std::pair<std::string, std::string> cases[] = {
      {"[color=#ff0000]{0}", "[color=#ff0000]{0}"},
      {"a\n\t\x7f\xc2\x85z", "az"},
      {"\xff\x80z\xe7\x81", "z"},
      {"\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80🕯", "🕯"},
  };
  const Object name = Field("name");
  for (const auto& [typed, shown] : cases) {
    name.SetLiteral("");
    keyboard().Type(typed);
    EXPECT_EQ(name.ShownText(), shown);
  }
}

TEST_F(KeyboardTest, FocusGoesToAFieldThatAppearsOrIsClicked) {
  Field("first");
  // Hidden, so it does not take the focus from "first" until it is shown.
  Field("second").SetY(100).SetVisible(false);
  Wait();
  EXPECT_EQ(keyboard().focus(), "first");
  Obj("second").SetVisible(true);
  Wait();
  EXPECT_EQ(keyboard().focus(), "second");
  // Inside the rectangle of "first", 0 to 100 by 0 to 30; "second" lies 100 lower.
  engine().pointer().Move({50, 15});
  engine().pointer().Press();
  Wait();
  EXPECT_EQ(keyboard().focus(), "first");

  // A field that is barred from input through its holder gets no typed text, although it had the
  // focus a moment ago.
  Obj(kInterfaceRoot).SetInput(false);
  keyboard().Type("x");
  EXPECT_EQ(Obj("first").text(), "");
}

TEST_F(KeyboardTest, EnterSubmitsEvenIfThatDeletesTheField) {
  // The handler removes the very field whose key press is being handled. The press must finish
  // without it, and the next typing must find no field.
  Field("name").On(Trigger::kSubmit, [&] { Obj("name").Delete(); });
  keyboard().PressKey(key::kEnter);
  keyboard().Type("x");
  EXPECT_FALSE(Obj("name"));
  EXPECT_EQ(keyboard().focus(), "");
}

TEST_F(KeyboardTest, APlayersBuildHasOnlyAndroidsBackKey) {
  EXPECT_THAT(MessagesOf({{key::kEscape}, {'A'}, {key::kF1, true}}), ElementsAre());
  // The platform is an option, so the engine is started over before it changes.
  Restart();
  options_.platform = PlatformName::kAndroid;
  EXPECT_THAT(MessagesOf({{key::kEscape}, {'A'}}), ElementsAre("back"));
}

TEST_F(KeyboardTest, DeveloperKeysAreSentUnlessTheyAreBeingTyped) {
  options_.developer_build = true;
  // An ordinary key gives two messages, first "panel" and then "developer"; F1 with Alt gives the
  // toggle alone.
  EXPECT_THAT(MessagesOf({{'A'}, {key::kF1, true}}), ElementsAre("panel", "developer", "toggle"));
  Field("name");
  // With a field in focus the letter and the space count as typing and send nothing. F12 types
  // nothing, so its two messages still come.
  EXPECT_THAT(MessagesOf({{'A'}, {key::kSpace}, {key::kF12}}), ElementsAre("panel", "developer"));
}

}  // namespace
}  // namespace wh
