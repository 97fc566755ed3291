/*
 * Tests the smaller parts of the phone layer: reminders for absent players, layout helpers for
 * buttons and rows, the promotion dialog and the scrolling legal texts. Reminder times are first
 * checked as plain arithmetic without a game, then through the request sent over the engine's bus.
 * The layout test builds its own objects, while PrivacyTest writes its own texts before the menu
 * starts and opens the consent dialog that leads to them.
 */
#include <gmock/gmock.h>

#include "game/port/phone/absence_reminders.h"
#include "game/port/phone/phone_layout.h"
#include "game/port/phone/phone_test.h"
#include "game/port/phone/promotion_dialog.h"

namespace wh {
namespace {

using namespace std::chrono_literals;
using PhoneLayerTest = PhoneTest;

TEST(AbsenceReminders, CountFromTheNextSevenInTheEvening) {
  // The second value is the time left until 19:00. At 18:00 that is 1h, so the first reminder is
  // due after 73h; at 19:00 sharp it is zero, and one second later nearly a whole day.
  const std::pair<std::chrono::seconds, std::chrono::seconds> kWaits[] = {
      {18h, 1h}, {19h, 0s}, {19h + 1s, 24h - 1s}, {24h - 1s, 19h + 1s}};
  for (const auto& [time_of_day, wait] : kWaits) {
    std::vector<LocalNotification> events;
    AddAbsenceReminders(events, time_of_day);
    EXPECT_EQ(events.front().time, (3 * 24h + wait).count());
    EXPECT_EQ(events.back().time, (90 * 24h + wait).count());
  }
}

TEST_F(PhoneLayerTest, RemindersAreGivenOnceAlsoAfterALevelSwitch) {
  StartChapter();
  const auto events = engine().bus().Send(LocalNotificationRequest{}).events;
  // Reminders added twice would make 12. This is an ASSERT because the next line indexes into the
  // list.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[3].header, "absence_game_30");
}

TEST_F(PhoneLayerTest, ButtonsAndRowsFitTheirContents) {
  StartMenu();
  Scene& scene = level().scene;
  const Object frame = scene.Create(Kind::kNinePart, "grd_test");
  const Object button = scene.Create(Kind::kContainer, "but_test");
  const Object label = scene.Create(Kind::kSprite, "label").AttachTo("grd_test");
  frame.SetPicture("shape:rect:white");
  label.SetPicture("shape:rect:white");
  // The widths fit the largest of label + 70, 240 and the given least: 100 + 70 = 170 is raised to
  // 240, 300 + 70 gives 370, and a least of 300 wins over both. The input area is 70 narrower than
  // the frame.
  const struct {
    double label, least, width;
  } kButtons[] = {{100, 0, 240}, {300, 0, 370}, {100, 300, 300}};
  for (const auto& test : kButtons) {
    label.SetSize(Vec2{test.label, 20});
    SetButtonWidth(scene, "test", test.least);
    EXPECT_EQ(frame.DrawnSize().x, test.width);
    EXPECT_EQ(button.input_rect()->w, test.width - 70);
  }

  const Object icon = label.Clone("icon").SetSize(Vec2{40, 40});
  SetObjectsCentered({icon, label.SetScale(2)});
  // The label is still 100 wide from the last case and is doubled to 200. With the icon's 40 and a
  // gap of 15 the row is 255 wide and starts at -127.5, which puts the centers at -107.5 and 27.5.
  EXPECT_EQ(icon.x(), -107.5);
  EXPECT_EQ(label.x(), 27.5);
}

TEST_F(PhoneLayerTest, ThePromotionOpensTheLinkOfItsTypeIfThereIsOne) {
  config_["qav_crosspromo.endgame"] = "https://example.org/next";
  StartChapter();
  Ask("promoqav");
  Tap("promoqav", "open");
  EXPECT_THAT(system_.opened_pages, testing::IsEmpty());

  // The type completes the name of the setting, here qav_crosspromo.endgame, and also picks the
  // frame. Before it was set, the round above opened no page.
  level().dialogs.Get<PromotionDialog>().linktype = "endgame";
  Ask("promoqav");
  EXPECT_TRUE(CanClick("spr_dialog_promoqav_frame_endgame"));
  Tap("promoqav", "close");
  EXPECT_THAT(system_.opened_pages, testing::ElementsAre("https://example.org/next"));
  EXPECT_FALSE(level().dialogs.is_open());
}

class PrivacyTest : public PhoneTest {
 protected:
  static constexpr char kText[] = "obj_dialog_privacy";
  static constexpr char kKnob[] = "spr_dialog_privacy_scroll_button";

  void SetUp() override {
    std::string policy;
    for (int line = 1; line <= 40; ++line) policy += Name("Line {}\r\n\r\n", line);
    WriteAsset("assets/legal/en/policy.txt", policy);
    WriteAsset("assets/legal/en/terms.txt", "Short.");
    StartMenu();
    Show("gdpr");
  }
};

TEST_F(PrivacyTest, ALongTextFollowsTheFingerAndTheScrollButtonToItsEnds) {
  Press("gdpr", "privacypolicy");
  EXPECT_EQ(Obj("txt_dialog_privacy_title").text(), "PRIVACY POLICY");
  EXPECT_EQ(Obj("txt_dialog_privacy_2").text(), "Line 2");
  Drag("400 600", "400 400");
  EXPECT_NEAR(Obj(kText).y(), -200, 0.01);
  // Dragging 400 down from -200 would end at 200, but the text stops at its top.
  Drag("400 200", "400 600");
  EXPECT_EQ(Obj(kText).y(), 0);

  Drag("obj_dialog_privacy_scroll_button", "900 760");
  EXPECT_EQ(Obj(kKnob).y(), 520);
  EXPECT_NEAR(Obj("txt_dialog_privacy_40").AbsolutePos().y, 540, 20);
  Drag("obj_dialog_privacy_scroll_button", "970 400");
  EXPECT_NEAR(Obj(kKnob).AbsolutePos().y, 400, 25);
}

TEST_F(PrivacyTest, AShortTextAfterALongOneStandsStillOverARestoredBack) {
  Press("gdpr", "privacypolicy");
  // Leaves the long text scrolled, so the short one has to start from the top on its own.
  Drag("400 600", "400 200");
  Tap("privacy", "close");
  Press("gdpr", "termsofuse");
  EXPECT_EQ(Obj("spr_dialog_privacy_back").alpha(), 1);
  // One child means that the forty lines of the policy are gone.
  EXPECT_EQ(Obj(kText).children().size(), 1u);
  Drag("400 600", "400 200");
  Drag("obj_dialog_privacy_scroll_button", "970 600");
  EXPECT_EQ(Obj(kText).y(), 0);
  // 22 is the knob's place at the top; the drag above must not move it when the text fits.
  EXPECT_EQ(Obj(kKnob).y(), 22);
}

TEST_F(PrivacyTest, IosAsksInItsOwnWordsAndReportsTheConsent) {
  EXPECT_EQ(Obj("txt_dialog_gdpr").text(), "str_gdpr_text_info_ios");
  Press("gdpr", "accept");
  EXPECT_TRUE(engine().phone().HasConsent());
  EXPECT_TRUE(Logged("analytics 33 loader_gdpr_ok 2"));
}

}  // namespace
}  // namespace wh
