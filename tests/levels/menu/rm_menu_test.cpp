/*
 * Checks what the main menu keeps over a restart, which dialogs, links and buttons it offers, and
 * how a developer build starts a chapter by itself. Most state is prepared in profile_, config_
 * and platform_ before a launch, and Kill followed by Launch stands for a restart or a power cut.
 * The automatic start tests also swap two chapters for empty ones and add an idle panel to the
 * running level.
 */
#include "engine/services/settings.h"
#include "game/core/hooks.h"
#include "game/core/module.h"
#include "levels/catalogue.h"
#include "levels/menu/menu_test.h"

namespace wh {
namespace {

using MainMenuTest = MenuTest;

TEST_F(MainMenuTest, ATypedNameAndTheOptionsSurviveARestart) {
  Launch();
  SkipIntro();
  Do("type Ann\nkey 13\nsettle");
  Press("menu_but_options");
  Click("dialog_options_widescreen");
  Press("dialog_options_button_center");
  Shot("menu_narrow");
  Kill();
  Launch();
  SkipIntro();
  EXPECT_EQ(engine().profiles().current(), "Ann");
  EXPECT_FALSE(engine().settings().wide_screen());
  EXPECT_TRUE(CanClick("menu_but_play"));
  EXPECT_EQ(app().state().track(Track::kSecret).records.size(), 64u);
}

TEST_F(MainMenuTest, NewsOfTheBonusChapterComesOnceEvenAfterAPowerCut) {
  for (const auto& [track, message] :
       {std::pair{Track::kStd, "bonus_level"}, std::pair{Track::kExt, "bonus_level_win"}}) {
    // Nothing here resets profile_, so the second profile has both wins set and must still show
    // only the news of the bonus chapter's win.
    profile_.track(track).common.gamewin = true;
    LaunchWithProfile(message);
    SkipIntro();
    EXPECT_EQ(Obj("txt_dialog_common").text(), Name("str_dialog_common_{}", message));
    // The game is killed while the dialog is still open and unanswered, so the news must be marked
    // as shown by the time it appears.
    Kill();
    Launch();
    SkipIntro();
    EXPECT_TRUE(CanClick("menu_but_play")) << message;
    Kill();
  }
}

TEST_F(MainMenuTest, TheThemePlaysOnThroughAVisit) {
  StartInMenu();
  Press("menu_but_sequel");
  // Cleared after the visit has begun, so the checks cover the return alone: the menu's ambience
  // starts again, but the theme must not.
  mixer_.played.clear();
  Press("obj_sequel_back");
  EXPECT_TRUE(Heard("aud_rm_menu_env"));
  EXPECT_FALSE(Heard("aud_main_theme_mus"));
}

TEST_F(MainMenuTest, LinksOpenOnlyWhenConfiguredAndOnceForTwoQuickPresses) {
  for (const char* store : {"appstore", "google_play", "amazon"}) {
    config_[Name("moregames_url.premium.default.{}", store)] = "https://example.org/more";
  }
  config_["qav_crosspromo.playmenu"] = "empty";
  StartInMenu();
  Press("menu_but_gear");
  Press("menu_but_promoqav");
  // Read before the first click, because the second press goes to this point and not to the name.
  // It lands on whatever lies there by then.
  const Vec2 button = Obj("menu_but_moregames").AbsolutePos();
  Click("menu_but_moregames");
  Press(Name("{} {}", button.x, button.y));
  EXPECT_EQ(system_.opened_pages, std::vector<std::string>{"https://example.org/more"});
}

// The shipped configuration names no page: an empty entry reads as a missing one.
TEST_F(MainMenuTest, NoPageOpensWhereNoLinkIsConfigured) {
  StartInMenu();
  Press("menu_but_gear");
  Press("menu_but_moregames");
  Press("menu_but_promoqav");
  EXPECT_TRUE(CanClick("spr_menu_but_back_button"));
  EXPECT_TRUE(system_.opened_pages.empty());
}

TEST_F(MainMenuTest, EachPlatformShowsItsOwnButtonsInBalancedRows) {
  struct Case {
    PlatformName platform;
    bool quits;
    bool has_account;
  };
  constexpr Case kCases[] = {{PlatformName::kPc, true, false},
                             {PlatformName::kMac, true, false},
                             {PlatformName::kAndroid, true, false},
                             {PlatformName::kIos, false, true}};
  for (const auto& [platform, quits, has_account] : kCases) {
    SCOPED_TRACE(static_cast<int>(platform));
    platform_ = platform;
    // Consent is given beforehand, since a phone would otherwise ask for it before the intro.
    config_["phone.consent"] = "1";
    LaunchWithProfile(Name("Tester {}", static_cast<int>(platform)));
    SkipIntro();
    EXPECT_EQ(CanClick("menu_but_quit"), quits);
    const double profile = Obj("menu_but_profile").AbsolutePos().x;
    const double credits = Obj("menu_but_credits").AbsolutePos().x;
    // Without a quit button the credits button ends the row. The middle between the row's first
    // and last button must lie within 1 of the play button, so a missing button must not leave the
    // row off centre.
    const double last = quits ? Obj("menu_but_quit").AbsolutePos().x : credits;
    EXPECT_NEAR((profile + last) / 2, Obj("menu_but_play").AbsolutePos().x, 1);
    Press("menu_but_gear");
    EXPECT_EQ(CanClick("spr_menu_but_my_profile"), has_account);
    Kill();
  }
}

// Takes the module name "cheater" and answers its hooks by doing nothing, so the automatic start
// can run without a real panel.
class IdlePanel : public Module, public CheaterHooks {
 public:
  explicit IdlePanel(Level& level) : Module(level, "cheater") {}
  void UpdateRoom(const std::string&) override {}
  void StartUpdateSubroom(const std::string&) override {}
  void UpdateEffect(std::string_view) override {}
  void UpdateMusic(std::string_view) override {}
  void AutoBotWait() override {}
  void AutoBotMClick(const std::string&) override {}
};

// Starts without loading anything, so a test can see that a chapter was reached by the level's
// name alone.
class EmptyChapter : public LevelModule {
 public:
  using LevelModule::LevelModule;
  void Start(const std::string&) override {}
};

class AutomaticStartTest : public MenuTest {
 protected:
  // Runs before the test body, so the options and the replaced chapters are in place at the first
  // launch.
  AutomaticStartTest() {
    developer_build_ = true;
    config_["autobot.auto_start_lvl"] = "1";
    catalogue_ = GameCatalogue();
    for (const char* chapter : {"level1", "level4"}) {
      catalogue_->Add<EmptyChapter>(LevelPath(chapter), chapter);
    }
  }

  // Hands the panel over to the level that is running now, so it has to follow a launch.
  void AddPanel() { app().level()->Adopt(std::make_unique<IdlePanel>(*app().level())); }

  std::string LevelReached() {
    AddPanel();
    SkipIntro();
    Wait(4);
    return status().level;
  }
};

TEST_F(AutomaticStartTest, MakesItsOwnProfileAndStartsTheChapter) {
  Launch();
  EXPECT_EQ(LevelReached(), "level1");
  EXPECT_EQ(engine().profiles().current(), "cheater");
}

// With the same options, only the profile's name differs from the tests that do start a chapter.
TEST_F(AutomaticStartTest, DoesNotStartAPersonsProfile) {
  LaunchWithProfile("Ann");
  EXPECT_EQ(LevelReached(), "menu");
}

TEST_F(AutomaticStartTest, GoesOnToTheBonusChapter) {
  profile_.track(Track::kStd).common.gamestart = profile_.track(Track::kStd).common.gamewin = true;
  LaunchWithProfile("cheater");
  EXPECT_EQ(LevelReached(), "level4");
}

TEST_F(AutomaticStartTest, QuitsAfterTheBonusChapter) {
  profile_.track(Track::kExt).common.gamestart = true;
  LaunchWithProfile("cheater");
  AddPanel();
  // The quit has to come within this time, and afterwards only the engine is asked, not a room or
  // level.
  Try("wait 30");
  EXPECT_TRUE(engine().is_quitting());
}

}  // namespace
}  // namespace wh
