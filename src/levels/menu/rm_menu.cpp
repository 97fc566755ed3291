/*
 * Binds the main menu's buttons to their actions, fits the layout to the platform and looks after
 * the theme music and the turning gear. Init does the lasting setup once, PreOpen resets what each
 * visit needs, Open sets the track, the sound and any news, and PreClose stops the gear. Some
 * presses pass through PressGuarded, which holds the action back for half a second. The flag
 * playing_main_theme outlives a visit, so the theme is not started afresh when the player comes
 * back from another room.
 */
#include "levels/menu/rm_menu.h"

#include <array>

#include "engine/base/random.h"
#include "engine/content/strings.h"
#include "engine/platform/platform.h"
#include "engine/services/config.h"
#include "engine/services/phone_bridge.h"
#include "engine/services/screen.h"
#include "game/core/application.h"
#include "game/core/menu_start.h"
#include "game/core/profile_keeper.h"
#include "game/dialogs/dialogs.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/event_flags.h"
#include "game/port/port.h"
#include "levels/menu/automatic_start.h"

namespace wh::menu {
namespace {

using Page = PhoneBridge::Page;

constexpr char kAmbience[] = "assets/levels/menu/rm_menu/audio/aud_rm_menu_env";
constexpr char kClick[] = "aud_menu_click_play_etc";
constexpr char kGear[] = "spr_menu_but_gear";
constexpr char kGearTimer[] = "tmr_gear";
constexpr std::array kStores{"appstore", "google_play", "amazon"};

constexpr double kGuardTime = 0.5;
constexpr double kPressedScale = 1.1;
constexpr double kGearStep = 0.785;
constexpr double kGearTurnTime = 1;
constexpr double kGearRestTime = 0.5;
constexpr double kPerformanceWarningDelay = 0.5;

void Switch(const Object& object, bool on) { object.SetEnabled(on).SetAlpha(on ? 1 : 0); }

}  // namespace

void MainMenu::Init() {
  BindButtons();
  Obj("menu_objects_left").SetAlpha(0);
  Obj("menu_objects_right").SetAlpha(0);
  ShowSubMenu(false);
  FitPlatform();

  const Strings& strings = engine().strings();
  const std::string title = strings.Get("window_title_ce");
  Obj("txt_menu_sub_menu_version_txt")
      .SetLiteral(strings.Get("txt_sub_menu_version") + level_.app.project().version);
  Obj("txt_menu_sub_menu_info_txt")
      .SetLiteral(strings.Get("txt_sub_menu_info_1") + title + strings.Get("txt_sub_menu_info_2"));
  Obj("txt_menu_but_sequel").SetLiteral(strings.Get("str_btn_sneakpeak_like") + title + "?");
}

void MainMenu::BindButtons() {
  // An empty sound is left to the action.
  const auto bind = [this](std::string_view button, std::string_view sound, Callback action) {
    // The handler keeps views of the names, not copies of the text, so what is passed in must
    // outlive the binding, as the literals and constants used here do.
    Obj(button).On(Trigger::kPress, [this, sound, action] {
      if (!sound.empty()) level_.audio.PlayCommon(sound);
      action();
    });
  };
  // Taking bind by reference works only because this helper is used within the function; the
  // handler it creates copies all it needs.
  const auto bind_guarded = [&](std::string_view button, Callback action) {
    bind(button, kClick, [this, button, action] { PressGuarded(button, action); });
  };
  bind_guarded("menu_but_play", [this] { level_.menu.MenuPlay(); });
  bind_guarded("menu_but_extra", [this] { level_.menu.MenuExtra(); });
  bind("menu_but_options", kClick, [this] { level_.menu.MenuOptions(); });
  bind("menu_but_quit", kClick, [this] { level_.menu.MenuQuit(); });
  bind("menu_but_credits", "", [this] { level_.menu.MenuCredits(); });
  bind("menu_but_profile", "aud_menu_click_welcome", [this] { level_.menu.MenuProfile(); });
  // Waits the same half second as the play button, but without the swelling.
  bind("menu_but_moregames", kClick,
       [this] { level_.port.TapDownTimer(kGuardTime, [this] { OpenMoreGames(); }); });
  bind("menu_but_promoqav", kClick, [this] { OpenLink("qav_crosspromo.playmenu"); });
  bind("menu_but_sequel", "", [this] {
    level_.dialogs.button_click_sound();
    level_.menu.MenuSneakPeak();
  });
  bind("menu_but_personaldata", "", [this] {
    level_.dialogs.button_click_sound();
    level_.dialogs.DialogWindowShow("common", "personaldata");
  });
  // The link callbacks are looked up at the press and not at binding, so they may be set or
  // replaced after Init.
  bind("menu_but_support", "", [this] { Run(level_.dialogs.links.SupportDown); });
  bind("menu_but_terms", "", [this] { Run(level_.dialogs.links.TermsDown); });
  bind("menu_but_privacy", "", [this] { Run(level_.dialogs.links.PolicyDown); });
  bind("menu_but_gear", "", [this] { openGearSubMenu(); });
  bind("spr_menu_but_back_button", "", [this] { closeGearSubMenu(); });
  bind("spr_menu_but_my_profile", "", [this] { engine().phone().OpenPage(Page::kAccount); });
}

void MainMenu::FitPlatform() const {
  // These two buttons exclude each other: iOS shows the first, the other platforms the second.
  Switch(Obj("menu_but_my_profile"), IsOn(PlatformName::kIos));
  Switch(Obj("menu_but_quit"), !IsOn(PlatformName::kIos));
  if (IsOn(PlatformName::kIos)) {
    // Without the quit button, the two small buttons beside it close up around the centre.
    const Object profile = Obj("menu_but_profile");
    const Object credits = Obj("menu_but_credits");
    // Half the gap between credits and quit. If profile, credits and quit stood at 60, 100 and
    // 140, the shift would be 20 and leave the first two at 80 and 120, centred on 100 as the
    // three were. It adds to the current positions, so it must run only once, as it does from
    // Init.
    const double shift = (Obj("menu_but_quit").x() - credits.x()) / 2;
    profile.SetX(profile.x() + shift);
    credits.SetX(credits.x() + shift);
  }
  if (IsOn(PlatformName::kAndroid)) {
    Switch(Obj("menu_but_forum").IfPresent(), false);
    Obj("menu_but_credits").SetX(kFieldCentre.x);
  }
}

void MainMenu::PreOpen() {
  Obj("menu_but_extra").SetEnabled(true);
  Obj("spr_menu_logo_ce").SetAlpha(1);
  // A loop still running from an earlier visit is left alone, so the logo does not jump. It starts
  // and ends at 175, passing 177 at 1 s and 173 at 3 s, which hides the seam.
  if (const Object logo = Obj("menu_logo"); !logo.IsAnimating(Prop::kY)) {
    logo.AnimateLoop(
        Prop::kY,
        {{0, kEaseOut, 175}, {1, kEaseOut, 177}, {3, kEaseInOut, 173}, {4, kEaseIn, 175}});
  }
  ShowSubMenu(false);
  gearOverAngle();

  if (IsOn(PlatformName::kPc)) Switch(Obj("menu_but_sequel"), true);
  if (IsOn(PlatformName::kAndroid)) engine().platform().window.SetPerformanceMode(true);
  if (IsOn(PlatformName::kIos)) {
    Obj("tmr_menu_performance").StartTimer(kPerformanceWarningDelay, [this] {
      engine().phone().OpenPage(Page::kPerformanceWarning);
    });
  }
}

void MainMenu::Open() {
  // The extras set the track to kExt for the bonus chapter; opening the menu returns it to the
  // standard one.
  state().currentprogress = Track::kStd;
  level_.audio.StopAllEnv();
  level_.audio.PlayAudio(Channel::kEnv, kAmbience);
  // The exchange raises the flag and tells whether it was up already, so the theme starts only
  // when it was down, as on the first opening or after GDPRDeleteData.
  if (!std::exchange(playing_main_theme, true)) {
    level_.audio.StopAllMus();
    level_.audio.PlayAudio(Channel::kMus, kMainTheme, {.need_loop = true});
  }
  AnnounceBonusChapter();
  level_.flags.CreateMenuProgress(Track::kSecret);
  StartAutomaticPlay(level_);
}

void MainMenu::PreClose() {
  // The gear is either turning or resting, so both the animation and the timer must be stopped to
  // break its loop. Otherwise the next PreOpen would start a second loop beside the first.
  Obj(kGear).StopAnimation(Prop::kAngle);
  Obj(kGearTimer).Stop();
}

void MainMenu::ButtonSetPos() {
  const double offset = engine().screen().margin();
  // With a margin of 40, the groups stand 40 units to either side of the centre.
  Obj("menu_objects_left").SetX(kFieldCentre.x - offset);
  Obj("menu_objects_right").SetX(kFieldCentre.x + offset);
}

void MainMenu::GDPRDeleteData() {
  level_.audio.StopAllEnv();
  level_.audio.StopAllMus();
  // If the flag stayed up, the next Open would take the theme to be playing and not start it
  // again.
  playing_main_theme = false;
}

void MainMenu::openGearSubMenu() {
  level_.dialogs.button_click_sound();
  PressGuarded("menu_but_gear", [this] { ShowSubMenu(true); });
}

void MainMenu::closeGearSubMenu() {
  level_.dialogs.button_click_sound();
  PressGuarded("spr_menu_but_back_button", [this] { ShowSubMenu(false); });
}

void MainMenu::PressGuarded(std::string_view button, Callback action) const {
  const Object pressed = Obj(button).SetScale(kPressedScale);
  // The scale is put back before the action runs, so an action that leaves the room does not leave
  // the button swollen.
  level_.port.TapDownTimer(kGuardTime, [pressed, action] {
    pressed.SetScale(1);
    action();
  });
}

void MainMenu::ShowSubMenu(bool shown) {
  // The flag and the objects change together here, so sub_menu_active() agrees with what is shown.
  sub_menu_active_ = shown;
  Switch(Obj("menu_port_hub_sub_menu"), shown);
}

void MainMenu::gearOverAngle() const {
  const Object gear = Obj(kGear);
  // Each turn goes on from the current angle: 0.785 over 1 s, then 0.5 s of rest, after which the
  // timer calls this method again. One round takes 1.5 s.
  gear.TurnTo(gear.angle() + kGearStep, kGearTurnTime, kLinear,
              [this] { Obj(kGearTimer).StartTimer(kGearRestTime, [this] { gearOverAngle(); }); });
}

void MainMenu::AnnounceBonusChapter() const {
  // A won bonus chapter takes precedence: its message is chosen even if the one for the story was
  // never shown. Each message has a flag of its own, so having seen the first does not hold back
  // the second.
  const bool bonus_won = state().track(Track::kExt).common.gamewin;
  if (!bonus_won && !state().track(Track::kStd).common.gamewin) return;
  bool& announced = bonus_won ? state().gamewin_dialog_ext : state().gamewin_dialog;
  // A start-up message may be up, and must get its answer; the news waits for the next opening.
  if (announced || level_.dialogs.IsShown("common")) return;
  // This is a reference into the saved state, so setting it marks the message as given, and the
  // save below makes that last.
  announced = true;
  level_.dialogs.DialogWindowShow("common", bonus_won ? "bonus_level_win" : "bonus_level");
  level_.profile.Save();
}

void MainMenu::OpenMoreGames() const {
  if (IsOn(PlatformName::kPc)) {
    // One of the three stores is drawn at random for each press, giving for instance the key
    // moregames_url.premium.default.appstore.
    OpenLink(Name("moregames_url.premium.default.{}", engine().random().Pick(kStores)));
  }
  engine().phone().OpenPage(Page::kMoreGames);
}

void MainMenu::OpenLink(const std::string& config_key) const {
  const std::string url = engine().config().Text(config_key);
  // An entry that is blank or holds the word empty switches the link off, and the press then opens
  // nothing.
  if (!url.empty() && url != "empty") engine().platform().system.OpenWebPage(url);
}

}  // namespace wh::menu
