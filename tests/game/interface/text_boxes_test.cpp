/*
 * Drives the tooltip, text dialog, caption and tutorial box through the level's interface and
 * checks what stands on screen at chosen moments. The calls return before the fades and delays
 * have run, so the waits between them decide which phase a check sees. Several tests call again
 * while an earlier text is still up or fading, to pin which one wins. The layout tests measure the
 * text in the fixture's font first and derive the expected places from that.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/services/settings.h"
#include "game/fixture_level.h"
#include "game/interface/extras/extras_facade.h"
#include "game/interface/interface.h"
#include "game/interface/messages.h"
#include "game/interface/text/black_bar_text.h"
#include "game/interface/text/tutorial_box.h"

namespace wh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The lengths of bbt_wide and bbt_long matter: the layout tests assert that the first is between
// 960 and 1024 wide on one line and the second between 1024 and 1500. Strings and events are added
// before the chapter starts.
class TextBoxTest : public FixtureLevelTest {
 protected:
  void SetUp() override {
    AddStrings({{"tip", "A tip about {0}"},
                {"bbt_first", "First"},
                {"bbt_second", "Second"},
                {"bbt_third", "Third"},
                {"bbt_wide",
                 "The barrier opens only for the soldiers' card. Look in the tent. Mind the crow "
                 "on the gate. The fog is rising."},
                {"bbt_long",
                 "The barrier opens only for the soldiers' card. Look in the tent. And "
                 "mind the crow: it guards what the dead have left."}});
    AddEvents({"tutor_6", "tutor_7"});
    StartChapter();
  }

  Interface& interface() { return level().interface; }
};

TEST_F(TextBoxTest, ATooltipThatIsCancelledInTimeNeverShows) {
  interface().PopupShow("tip", {"keys"});
  // A tooltip comes up only after a delay. Hiding it at 0.3 seconds has to cancel the pending
  // show, or it would still appear during the next second.
  Wait(0.3);
  interface().PopupHide();
  Wait(1);
  EXPECT_FALSE(Obj("int_popup").visible());
}

TEST_F(TextBoxTest, ATooltipKeepsClearOfThePointerAndOnTheScreen) {
  // The expected edges below, 20 and 1004, are those of a field 1024 wide with a margin of 20, so
  // the wide screen is switched off first.
  engine().settings().SetWideScreen(false);
  const Vec2 text = Obj("txt_int_popup").SetText("tip", {"keys"}).DrawnSize();
  // The box is the text plus 15 on the left and right and 8 above and below; half of it turns an
  // expected edge into the expected centre.
  const Vec2 half = (text + Vec2{30, 16}) * 0.5;
  // Normally the box's lower edge is 30 above the pointer: 400 - 30 = 370. At a pointer height of
  // 20 there is no room above, so the box goes 30 below, to 50, and also steps aside: its left
  // edge is 52 right of a pointer at 60, its right edge 20 left of a pointer at 600.
  const std::pair<Vec2, Vec2> cases[] = {
      {{300, 400}, {300, 370 - half.y}},
      {{10, 400}, {half.x + 20, 370 - half.y}},
      {{1015, 400}, {1004 - half.x, 370 - half.y}},
      {{60, 20}, {112 + half.x, 50 + half.y}},
      {{600, 20}, {580 - half.x, 50 + half.y}},
  };
  for (const auto& [pointer, expected] : cases) {
    Do(Name("move {} {}", pointer.x, pointer.y));
    interface().PopupShow("tip", {"keys"});
    Wait(0.7);
    EXPECT_NEAR((Obj("int_popup").pos() - expected).Length(), 0, 0.01)
        << pointer.x << " " << pointer.y;
  }
  EXPECT_EQ(Obj("txt_int_popup").ShownText(), "A tip about keys");
  // Unlike a place name, a tooltip with the pointer's text does not run out by itself: it is still
  // up 3.7 seconds after it was asked for.
  Wait(3);
  EXPECT_TRUE(Obj("int_popup").visible());
}

TEST_F(TextBoxTest, PlaceNamesStandAboveTheBarAndShareTheFirstOnesTime) {
  interface().PopupShow("pop_yard");
  Wait(1.5);
  Shot("tooltip");
  EXPECT_EQ(Obj("int_popup").x(), 512);
  // The time runs on from the first call. The popup is still up 2.2 seconds after that call and
  // gone at 2.7, which is only 1.2 seconds after the second name was asked for.
  interface().PopupShow("pop_shed");
  Wait(0.7);
  EXPECT_EQ(Obj("txt_int_popup").text(), "pop_shed");
  EXPECT_TRUE(Obj("int_popup").visible());
  Wait(0.5);
  EXPECT_FALSE(Obj("int_popup").visible());
}

TEST_F(TextBoxTest, AClickAnywhereClosesTheTextDialogAndNothingElse) {
  interface().DialogShow("str_tutor_13");
  Wait(0.4);
  Shot("text_dialog");
  // The click that closes the dialog must not reach the room beneath. The empty inventory shows
  // that nothing was picked up, and the key can be clicked again afterwards.
  Click("300 475");
  Wait(0.4);
  EXPECT_FALSE(Obj("int_dialog").visible());
  EXPECT_TRUE(CanClick("spr_yard_key"));
  EXPECT_THAT(status().inventory, IsEmpty());

  interface().DialogShow("str_tutor_13");
  // Hiding the info button also takes down a dialog that was asked for just before, while it is
  // still coming in.
  interface().ButtonInfoHide();
  Wait(0.4);
  EXPECT_FALSE(Obj("int_dialog").visible());
}

TEST_F(TextBoxTest, ACaptionGivesWayToTheLatestAndTakesClicksOnlyOnceItIsIn) {
  const auto caption = [this] { return Obj("txt_int_blackbartext").text(); };
  const auto takes_clicks = [this] { return CanClick("obj_int_blackbartext_transpanent"); };
  // A caption takes about 0.3 seconds to come in and as long to go. It must not take clicks in
  // either phase, so the checks fall at 0.15 and 0.35 seconds.
  interface().BBTShow("bbt_first");
  Wait(0.15);
  EXPECT_FALSE(takes_clicks());
  Wait(0.2);
  ASSERT_TRUE(takes_clicks());

  interface().BBTShow("bbt_second");
  // Both calls come while bbt_first is still up. It fades out with its own text, and only the
  // latest request follows, so bbt_second is never seen.
  interface().BBTShow("bbt_third");
  Wait(0.2);
  EXPECT_EQ(caption(), "bbt_first");
  EXPECT_FALSE(takes_clicks());
  Wait(0.15);
  EXPECT_EQ(caption(), "bbt_third");
  EXPECT_FALSE(takes_clicks());
  Wait(0.35);
  ASSERT_TRUE(takes_clicks());

  Click("obj_int_blackbartext_transpanent");
  Wait(0.35);
  EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), 0);
  EXPECT_FALSE(takes_clicks());
  interface().BBTShow("bbt_first");
  // A hide straight after a show must win, or the caption would come in with nothing to take it
  // away.
  interface().BBTHide();
  Wait(0.35);
  EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), 0);
}

// A caption a little too long for one line takes two lines of about equal length.
TEST_F(TextBoxTest, ALongCaptionIsSplitIntoEvenLines) {
  const Object text = Obj("txt_int_blackbartext");
  // This is the same scene object that the caption uses, so it is measured before BBTShow.
  // Wrapping stays off for the next measurement too, which makes full the width on a single line.
  const Vec2 line = text.SetText("bbt_first").SetWrap(0).DrawnSize();
  const double full = text.SetText("bbt_long").DrawnSize().x;
  ASSERT_GT(full, 1024);
  ASSERT_LT(full, 1500) << "the fixture's font makes the caption fit no longer";
  interface().BBTShow("bbt_long");
  Wait(0.4);
  // An even split gives lines of about half the full width. Filling the first line up to the
  // field's 1024 would give at least 1024 / 1500, or 68 percent, and fail; that is why the caption
  // must stay below 1500.
  EXPECT_LT(text.DrawnSize().x, full * 0.6);
  EXPECT_LT(text.DrawnSize().y, line.y * 2.5) << "more than two lines";
}

// One line as wide as the field would run from one edge of a 4:3 screen to the other.
TEST_F(TextBoxTest, ACaptionNearlyAsWideAsTheFieldKeepsClearOfItsEdges) {
  const Object text = Obj("txt_int_blackbartext");
  const Vec2 line = text.SetText("bbt_first").SetWrap(0).DrawnSize();
  const double full = text.SetText("bbt_wide").DrawnSize().x;
  // Margins of 48 on both sides leave 1024 - 96 = 928. A caption wider than 960 cannot keep them
  // on one line, although it would still fit the bare field, so it has to be wrapped.
  ASSERT_GT(full, 960);
  ASSERT_LT(full, 1024) << "the fixture's font makes the caption fit no longer";
  interface().BBTShow("bbt_wide");
  Wait(0.4);
  const double half = text.DrawnSize().x / 2;
  EXPECT_GE(text.AbsolutePos().x - half, 48);
  EXPECT_LE(text.AbsolutePos().x + half, 1024 - 48);
  EXPECT_LT(text.DrawnSize().y, line.y * 2.5) << "more than two lines";
}

TEST_F(TextBoxTest, ASpeakersIconStandsLeftOfItsOwnCaptionOnly) {
  const Object icon = Obj("spr_int_blackbartext_character_1");
  const Object text = Obj("txt_int_blackbartext");
  auto& bar = *level().Find<BlackBarText>();
  interface().BBTShow("bbt_first");
  // The speaker applies to the caption asked for next. It is set after bbt_first, which stays
  // without an icon, and it is used up by bbt_second, so the later bbt_first has none either.
  bar.character_shown = 1;
  interface().BBTShow("bbt_second");
  Wait(0.7);
  Shot("caption_speaker");
  ASSERT_EQ(text.text(), "bbt_second");
  EXPECT_EQ(icon.alpha(), 1);
  // Icon and text are centred as a pair. With an icon 80 wide and a text 300 wide, the text is
  // centred at 40 and spans -110 to 190, and the icon is centred at -150 and spans -190 to -110,
  // so they meet without overlapping. Rounding down keeps both on whole pixels.
  EXPECT_EQ(text.x(), std::floor(icon.DrawnSize().x / 2));
  EXPECT_EQ(icon.x(), -std::floor(text.DrawnSize().x / 2));

  interface().BBTShow("bbt_first");
  Wait(0.7);
  EXPECT_EQ(icon.alpha(), 0);
  EXPECT_EQ(text.x(), 0);
}

TEST_F(TextBoxTest, ATutorialWaitsForTheOneBeforeIt) {
  interface().TutorialShow("str_tutor_6", true, {512, 450}, {{{0, 180}, 3.14}, {{0, -140}, 0}});
  interface().TutorialShow("str_tutor_7", true, {600, 420}, {{{280, 180}, -2.6}});
  Wait(0.5);
  EXPECT_EQ(Obj("txt_int_tutorial").text(), "str_tutor_6");
  EXPECT_FALSE(CanClick("spr_yard_key"));

  // Nothing here clicks or hides the first box; the second one follows by itself.
  Until("obj_int_tutorial_buttons_left");
  EXPECT_EQ(Obj("txt_int_tutorial").text(), "str_tutor_7");
  EXPECT_EQ(Obj("int_tutorial_impl").pos(), Vec2(600, 420));
  EXPECT_TRUE(Obj("spr_int_tutorial_arrow_1").Exists());
  // The first box had two arrows and this one has a single arrow, so the spare one must be gone
  // and not left pointing from the new box.
  EXPECT_FALSE(Obj("spr_int_tutorial_arrow_2").Exists());
  EXPECT_FALSE(CanClick("spr_yard_key"));

  interface().TutorialHide();
  Wait(0.4);
  EXPECT_TRUE(CanClick("spr_yard_key"));
  EXPECT_FALSE(Obj("spr_int_tutorial_arrow_1").Exists());
}

// The objective card keeps its slide and its time, so a tutorial box that it would cover steps
// left of it, whichever comes first, and its arrow still points where it did.
class TutorialBesideObjectiveTest : public TextBoxTest,
                                    public testing::WithParamInterface<std::tuple<double, bool>> {
 protected:
  void SetUp() override {
    // Screen size and profile have to be set before the base SetUp, because that one starts the
    // chapter.
    screen_size_ = {std::get<0>(GetParam()), 768};
    profile_.global_task_first = 1;
    TextBoxTest::SetUp();
  }
};

TEST_P(TutorialBesideObjectiveTest, TheBoxStandsClearOfTheCard) {
  const auto [width, card_first] = GetParam();
  const Vec2 asked{512, 384};
  // Two lambdas have different types, so the conditional expressions below could not choose
  // between them. Wrapping both in std::function gives them a common type.
  const std::function<void()> box = [&] {
    interface().TutorialShow("str_tutor_6", true, asked, {{{0, 180}, 0}});
  };
  const std::function<void()> card = [&] { level().extras.ShowGlobalTask(); };
  (card_first ? card : box)();
  Wait(0.3);
  (card_first ? box : card)();
  Wait(1);
  Shot(Name("tutorial_objective_{}_{}", width, card_first ? "card_first" : "box_first"));
  EXPECT_FALSE(Obj("grd_int_tutorial").Overlaps("spr_int_global_task_card"));
  // The arrow was asked for at x 0 relative to the box, which means 512 on screen. If the box
  // steps left, the arrow has to move right within it by the same distance.
  EXPECT_NEAR(Obj("spr_int_tutorial_arrow_1").AbsolutePos().x, asked.x, 1);
  // Where the card leaves room, the box stands where it was asked to.
  if (width > 1024) {
    EXPECT_EQ(Obj("int_tutorial_impl").pos(), asked);
  }
}

INSTANTIATE_TEST_SUITE_P(BothScreens, TutorialBesideObjectiveTest,
                         testing::Combine(testing::Values(1024, 1366), testing::Bool()));

TEST_F(TextBoxTest, TheTutorialsButtonsAnswerOnlyWhileItIsFullyShown) {
  // Declared before the subscription, so that it outlives the handler that writes to it by
  // reference.
  std::vector<std::string> answers;
  const Subscription listening = engine().bus().Subscribe<Event_Tutorial_Click>(
      [&](const Event_Tutorial_Click& click) { answers.push_back(click.button_id); });
  TutorialBox& box = *level().Find<TutorialBox>();

  interface().TutorialShow("str_tutor_enable", true);
  // The box has been asked for but is still coming in, so it does not count as active yet.
  EXPECT_FALSE(box.GetTutorialActive());
  Until("obj_int_tutorial_buttons_center");
  Shot("tutorial_question");
  Click("obj_int_tutorial_buttons_center");

  box.UseOkAndSkip();
  interface().TutorialShow("str_tutor_4", true, {512, 500},
                           {{{0, -140}, -0.27}, {{-250, 160}, 2.7}});
  Until("obj_int_tutorial_buttons_left");
  Shot("tutorial");
  EXPECT_FALSE(CanClick("obj_int_tutorial_buttons_center"));
  Click("obj_int_tutorial_buttons_left");

  // Without buttons the whole screen is the answer: a click far from the box is reported as
  // "empty".
  interface().TutorialShow("str_tutor_9", false);
  Until("obj_int_tutorial_transpanent");
  Click("100 100");
  EXPECT_THAT(answers, ElementsAre("some", "ok", "empty"));
}

}  // namespace
}  // namespace wh
