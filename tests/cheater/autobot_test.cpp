/*
 * Lets the autobot play the fixture chapter, or sit in the menu, and checks how far it gets and
 * how it ends. StartByHand opens the panel and presses its button; the unattended runs are started
 * by a config value that must be set before the chapter or menu starts. A run that gets nowhere
 * has to log kStuck and leave exit status 1.
 */
#include "cheater/panel_test.h"
#include "game/core/rooms.h"

namespace wh {
namespace {

constexpr char kStuck[] = "ОСТАНОВКА АВТОБОТА!!! 100 кликов в одной области";

class AutoBotTest : public PanelTest {
 protected:
  void StartByHand() {
    StartChapter();
    TogglePanel();
    Click("spr_cheater_autobot");
  }
  // 3000 seconds of engine time is the upper limit for noticing that nothing moves on.
  void ExpectToGiveUp() {
    Try("wait 3000");
    EXPECT_TRUE(Logged(kStuck));
    EXPECT_EQ(engine().exit_status(), 1);
  }
};

TEST_F(AutoBotTest, FollowsTheHintsThroughTheStory) {
  profile_.inventory_autohide = true;
  StartByHand();
  Wait(40);
  EXPECT_EQ(DoneCount(), 3);
  EXPECT_FALSE(engine().is_quitting());
}

TEST_F(AutoBotTest, TakesAScreenshotBeforeAClickWhenAskedTo) {
  config_["autobot.save_scr"] = "1";
  WriteAsset("assets/levels/fixture/rm_shed/miniback.svg", R"(<svg viewBox="0 0 8 8"/>)");
  StartByHand();
  Wait(40);
  EXPECT_EQ(DoneCount(), 3);
  EXPECT_TRUE(Logged("the review is saved as"));
}

TEST_F(AutoBotTest, StopsAtTheSecondPressAndFreesItsControls) {
  StartByHand();
  EXPECT_FALSE(CanClick("obj_cheater_autobor_speed"));
  // The second press comes after 3 seconds, before the first step is done, and the next 20 must
  // add none.
  Do("wait 3\nclick spr_cheater_autobot\nwait 20");
  EXPECT_EQ(DoneCount(), 0);

  Do("click spr_cheater_speed_much_faster\nclick spr_cheater_speed_faster");
  Click("spr_cheater_autobot_scr");
  EXPECT_EQ(Obj("txt_cheater_autobot_speed").text(), "5.5");
  EXPECT_EQ(Obj("txt_cheater_autobot_speed").color().r, 1);
  // Two large steps down from 5.5 end at 0 and not below it.
  Do("click spr_cheater_speed_much_slower\nclick spr_cheater_speed_much_slower");
  EXPECT_EQ(Obj("txt_cheater_autobot_speed").text(), "0");
}

TEST_F(AutoBotTest, GivesUpWhenTheHintShowsNothing) {
  StartByHand();
  // The hint still wants this object, but there is nothing left to click.
  Obj("spr_yard_key").Delete();
  ExpectToGiveUp();
}

TEST_F(AutoBotTest, GivesUpWhenItGoesRoundInCircles) {
  StartAfter({"get_key"});
  StartByHand();
  // The hint leads to the shed, where a click on the chest leads back.
  Obj("gzz_shed_chest").On(Trigger::kPress, {}).On(Trigger::kRelease, [this] {
    level().rooms.GotoRoom("rm_yard");
  });
  ExpectToGiveUp();
}

TEST_F(AutoBotTest, WaitsOutTheCredits) {
  AddRoom("rm_credits", R"(<obj name="rm_credits"/>)");
  // With the three events done, there is no story left to follow. The bot must sit in this room
  // for 3000 seconds without taking that for being stuck.
  profile_.played().common.currentroom = "rm_credits";
  StartAfter({"get_key", "use_key", "get_gem"});
  StartByHand();
  Wait(3000);
  EXPECT_FALSE(Logged(kStuck));
}

TEST_F(AutoBotTest, AnUnattendedRunThatIsCutShortHasFailed) {
  config_["autobot.auto_start_lvl"] = "1";
  StartChapter();
  // Closing early counts as a failure here, so that whoever started the run can tell from the exit
  // status.
  engine().Close();
  EXPECT_EQ(engine().exit_status(), 1);
}

TEST_F(AutoBotTest, AnUnattendedRunGivesUpInAMenuThatLeadsNowhere) {
  config_["autobot.auto_start_lvl"] = "1";
  StartMenu();
  ExpectToGiveUp();
}

}  // namespace
}  // namespace wh
