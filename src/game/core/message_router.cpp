/*
 * Connects the messages of the widgets and the engine to the modules that act on them. Init makes
 * the subscriptions in two groups; from then on control enters through the bus, and a lambda
 * unpacks the message and hands it to a module of the level, to one of two private handlers or to
 * the log. Modules are reached through the level at delivery, so a listener works with the room or
 * menu present at that moment. Closing the game is the one path with a fixed order of steps: state
 * first, then profile, then settings.
 */
#include "game/core/message_router.h"

#include "engine/services/screen.h"
#include "engine/services/settings.h"
#include "game/core/hooks.h"
#include "game/core/level_loader.h"
#include "game/core/log_trace.h"
#include "game/core/profile_keeper.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/dialogs/dialogs.h"
#include "game/interface/interface.h"
#include "game/interface/messages.h"
#include "game/mechanics/button_handlers.h"
#include "game/mechanics/hidden_objects.h"
#include "game/mechanics/hint_search.h"
#include "game/mechanics/tutorials.h"
#include "game/port/port.h"

namespace wh {
namespace {

// The two codes bound an unbroken run of twelve, so subtracting the first from a code gives the
// key's place in the run.
constexpr int kKeyF1 = 112;
constexpr int kKeyF12 = 123;

}  // namespace

void MessageRouter::Init() {
  RouteInterfaceMessages();
  RouteEngineMessages();
}

// Fills the state but writes no file; the ApplicationClosing listener saves right afterwards. In
// the menu the state is left as it is.
void MessageRouter::ApplicationClose() {
  if (level_.is_inmenunow) return;
  level_.dialogs.SaveInterfaceTimers();
  level_.interface.InventoryAutoHideSave();
}

void MessageRouter::RouteInterfaceMessages() {
  Subscribe<Event_ButtonGuide_Click>([this] { level_.interface.StrategyGuideShow(); });
  Subscribe<Event_ButtonHint_Click>([this](const Event_ButtonHint_Click& click) {
    level_.hints.ButtonHint_Click(click.hint_state);
  });
  Subscribe<Event_ButtonInfo_Click>([this] { level_.buttons.ButtonInfo_Click(); });
  Subscribe<Event_ButtonReset_Click>([this] { level_.buttons.ButtonReset_Click(); });
  Subscribe<Event_ButtonSkip_Click>([this](const Event_ButtonSkip_Click& click) {
    level_.buttons.ButtonSkip_Click(click.skip_ready);
  });
  // The new value is the opposite of the one read at the click, so the interface stays the sole
  // holder of the switch.
  Subscribe<Event_ButtonLock_Click>(
      [this] { level_.interface.InventoryAutoHideSet(!level_.interface.InventoryAutoHideGet()); });
  Subscribe<Event_ButtonMap_Click>([this] { level_.buttons.ButtonMap_Click(); });
  Subscribe<Event_ButtonMenu_Click>([this] { level_.dialogs.DialogWindowShow("options", "game"); });
  Subscribe<Event_FrameSubroom_Click>([this] {
    level_.zones.CloseSubRoom();
    level_.interface.CheaterUpdateSubroom("");
  });
  Subscribe<Event_Tutorial_Click>([this](const Event_Tutorial_Click& click) {
    level_.tutorials.Tutorial_Click(click.button_id);
  });
  Subscribe<Event_HoHint_NoObjects>([this] { level_.hints.HoHint_NoObjects(); });
  Subscribe<Event_DialogHo_Show>([this] { level_.ho.DialogHo_Show(); });
  Subscribe<Event_DialogHo_Hide>([this] { level_.ho.DialogHo_Hide(); });
  Subscribe<Event_PanelNotification_Click>([this](const Event_PanelNotification_Click& click) {
    level_.buttons.PanelNotification_Click(click.notification_type);
  });
}

void MessageRouter::RouteEngineMessages() {
  Subscribe<DeveloperKeyPressed>([this](DeveloperKeyPressed key) { OnDeveloperKey(key.code); });
  Subscribe<ScreenModeToggled>([this](ScreenModeToggled toggled) { OnScreenModeToggled(toggled); });
  // The width changes with the options, and also with the window's shape.
  Subscribe<TextureUpdate>([this] {
    // The room is looked up anew for each message, as the player moves between rooms. Before the
    // first switch the current name is empty, and a null result skips the call.
    if (auto* room = level_.Find<Room>(level_.rooms.GetCurrent())) room->ScreenModeChanged();
  });
  // ApplicationClose must come before Save: it puts the timers and the auto-hide switch into the
  // state that Save then writes. In the other order the file would lack their last values.
  Subscribe<ApplicationClosing>([this] {
    ApplicationClose();
    level_.profile.Save();
    // Changed in the options, which may still be open.
    engine().settings().Save();
  });
  Subscribe<GotoMainMenuRequested>([this] { engine().log().Line("Handle_GotoMainMenu"); });
  Subscribe<FullHideWaitRequested>([this] { engine().log().Line("Handle_FullHideWait"); });
  Subscribe<FullBackRequested>([this] { engine().log().Line("Handle_FullBack"); });
  Subscribe<ApplicationUnpaused>([this] { engine().log().Line("Handle_Application_Unpaused"); });
  Subscribe<ScriptError>([this](const ScriptError& error) {
    engine().log().Write("Handle_Script_Error sError = \nwhat = '{}'", error.what);
  });
  Subscribe<BackKeyPressed>([this] { level_.port.AndroidBackPressed(); });
}

// Turns the key's code into a number from 1: code 112 gives 1, 115 gives 4 and 123 gives 12. Other
// codes give numbers outside 1 to 12, and the range test keeps them from switching the level. The
// cheat handler receives the code in either case, even after a jump.
void MessageRouter::OnDeveloperKey(int code) {
  const int key_id = code - kKeyF1 + 1;
  const LevelJump* jump = level_.loader.FindJump(key_id);
  if (code >= kKeyF1 && code <= kKeyF12 && jump) {
    level_.loader.LevelSwitch(jump->level, std::to_string(key_id));
  }
  level_.buttons.CheaterKeyPress(code);
}

void MessageRouter::OnScreenModeToggled(ScreenModeToggled toggled) {
  LogTrace(engine(), Name("The screen is {} units wide.", engine().screen().width()));
  if (auto* menu = level_.Find<MainMenuHooks>()) menu->ButtonSetPos();

  // Neither full screen nor wide screen counts as a refusal, but only while is_enabled_show_window
  // is on. The refusal returns early, so the check boxes are not updated on that path; with the
  // flag off, the same message goes on to update them.
  if (!toggled.full_screen && !toggled.wide_screen && is_enabled_show_window) {
    LogTrace(engine(), "The screen mode could not be changed.");
    return level_.dialogs.ShowScreenModeRefused();
  }
  LogTrace(engine(), "Setting the screen-mode options.");
  level_.dialogs.UpdateScreenModeChecks();
}

}  // namespace wh
