/*
 * Plays the messages the phone puts on screen: where each answer leads, how waiting messages
 * follow one another, and how a reconnection or a deletion of the data runs its course. Tests ask
 * for a message by type, tap one of its sides and read the type now showing with SystemMessage.
 * The platform and the starting settings are given before StartMenu, while phone.internet is
 * changed through the engine's config because the game is already running by then.
 */
#include <gmock/gmock.h>

#include "game/port/phone/phone_test.h"

namespace wh {
namespace {

using SystemMessagesTest = PhoneTest;
using testing::ElementsAre;
using testing::EndsWith;

TEST_F(SystemMessagesTest, EachAnswerLeadsWhereItShould) {
  // An empty next means that no message follows, and an empty logged asks for no particular log
  // line.
  const struct {
    const char *type, *side, *next = "", *logged = "";
  } kAnswers[] = {
      {"serverversion", "left"},
      {"serverversion", "right", "", "page store"},
      {"anotheruser", "center", "", "retry as another user"},
      {"login_choice", "right"},
      {"contentsaveerror", "right"},
      {"netexit", "left"},
      {"mail_notfound", "center"},
      {"mail_used", "right", "mail_changed"},
      {"mail_wrong", "left"},
      {"name_used", "center"},
      {"personaldata", "left", "loaddata"},
  };
  StartMenu();
  for (const auto& [type, side, next, logged] : kAnswers) {
    SCOPED_TRACE(type);
    Ask(type);
    Shot(Name("system_{}", type));
    // A message has either a lone center button or a left one, so exactly one of the two can be
    // clicked.
    EXPECT_NE(CanClick("but_dialog_system_button_center"),
              CanClick("but_dialog_system_button_left"));
    Tap("system", side);
    EXPECT_TRUE(Logged(logged));
    ASSERT_EQ(SystemMessage(), next);
    if (*next) Tap("system", "center");
  }
  // Relies on the table's last row, whose answer brought up loaddata: the text object keeps its
  // text after closing.
  EXPECT_EQ(Obj("txt_dialog_system").text(), engine().phone().PersonalData());
  Ask("no such thing");
  EXPECT_FALSE(level().dialogs.is_open());
}

TEST_F(SystemMessagesTest, MessagesWaitTheirTurnAndTheBackKeyMovesThemOn) {
  platform_ = PlatformName::kAndroid;
  StartMenu();
  // The first opens and the other two wait. The repeated type is not dropped, so name_used appears
  // once more after the click.
  for (const char* type : {"name_used", "name_used", "netexit"}) Ask(type);
  Click("but_dialog_system_button_center");
  Wait(0.2);
  EXPECT_EQ(SystemMessage(), "");
  // Asked for in the gap between two messages, it must still line up behind netexit.
  Ask("mail_wrong");

  std::vector<std::string> seen;
  // The limit of 5 ends the loop if the key fails to close a message.
  while (IsShown("system") && seen.size() < 5) {
    seen.push_back(SystemMessage());
    PressBack();
    Rest();
  }
  EXPECT_THAT(seen, ElementsAre("name_used", "netexit", "mail_wrong"));
  Ask("name_used");
  EXPECT_EQ(SystemMessage(), "name_used");
}

TEST_F(SystemMessagesTest, AReconnectionEndsEitherWayAlsoWhileTheLevelIsPaused) {
  StartMenu();
  level().scene.SetLevelPaused(true);
  Ask("netexit");
  Tap("system", "right");
  Shot("loading");
  EXPECT_EQ(Obj("port_loading").alpha(), 1);
  EXPECT_TRUE(status().busy);
  Wait(5);
  EXPECT_EQ(SystemMessage(), "serverexit");

  engine().config().Set("phone.internet", "1");
  Tap("system", "right");
  EXPECT_EQ(SystemMessage(), "connectrestored");
  Tap("system", "center");
  // The signal comes after the player has already been told of the reconnection. It must bring no
  // second message, and the wait is longer than the 5 that led to serverexit above.
  engine().bus().Send(InternetRestored{});
  Wait(6);
  EXPECT_EQ(SystemMessage(), "");
  EXPECT_EQ(Obj("port_loading").alpha(), 0);
}

TEST_F(SystemMessagesTest, TheLoadingIndicatorCanBeClosed) {
  StartMenu();
  engine().phone().RequestLayer("loading", "show");
  Wait(0.5);
  EXPECT_LT(Obj("spr_port_loading").angle(), -1);
  Click("spr_loading_close");
  EXPECT_FALSE(CanClick("spr_port_loading_back"));
}

TEST_F(SystemMessagesTest, DeletingTheDataWithdrawsConsentAndLeadsToTheIntro) {
  config_["phone.consent"] = "1";
  StartMenu();
  Ask("personaldata");
  EXPECT_THAT(Obj("grd_dialog_system_button_right").picture(), EndsWith("red"));
  // The label's shadow is the style's darker shade, not its outline's colour.
  const std::optional<Properties> label = Obj("txt_dialog_system_button_right").Snapshot();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text.shadow_color, (Color{0.41568, 0.12156, 0.12156}));
  EXPECT_EQ(label->text.outline_color, (Color{0.6, 0.05882, 0.05882}));
  EXPECT_EQ(label->text.shadow, (Vec2{1.75, 2.5}));
  Tap("system", "right");
  Settle();
  EXPECT_FALSE(engine().phone().HasConsent());
  EXPECT_EQ(level().Find<FixtureMenuRoom>()->data_deletions, 1);
  EXPECT_EQ(status().room, "rm_intro");
  // The next message uses the same button, so the red of the deletion must not stick to it.
  Ask("netexit");
  EXPECT_THAT(Obj("grd_dialog_system_button_right").picture(), EndsWith("green"));
}

TEST_F(SystemMessagesTest, AChapterDoesNotOfferToDeleteTheData) {
  config_["phone.consent"] = "1";
  StartChapter();
  Ask("personaldata");
  EXPECT_EQ(Obj("txt_dialog_system_button_right").text(), "str_common_back");
  // In a chapter the same side only goes back, so the consent stays.
  Tap("system", "right");
  EXPECT_TRUE(engine().phone().HasConsent());
  EXPECT_FALSE(level().dialogs.is_open());
}

}  // namespace
}  // namespace wh
