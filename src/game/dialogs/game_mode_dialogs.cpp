/*
 * Let the player pick a game mode and tune the custom one. A pick in GameModeDialog waits in
 * selected_ until Close writes it to the state, passes it to the widgets and refreshes the options
 * dialog if that is shown. CustomModeDialog works the other way: switches and sliders write into
 * state().custom_gamemode at once, so closing it only selects the custom mode in the dialog below.
 * Two name tables tie checks and sliders to fields.
 */
#include "game/dialogs/game_mode_dialogs.h"

#include <array>
#include <cmath>

#include "engine/input/pointer.h"
#include "engine/services/phone_bridge.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/options_dialog.h"
#include "game/dialogs/play_choice_dialog.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh {
namespace {

constexpr std::array kModes{GameMode::kCasual, GameMode::kAdvanced, GameMode::kHardcore,
                            GameMode::kCustom};
constexpr double kModeKnobX = 16;
constexpr double kSwitchKnobX = 15;
constexpr int kAnalyticsModeChosen = 7;
constexpr int kTimeRange = CustomGameMode::kLongestTime - CustomGameMode::kShortestTime;

// The keys serve both as the parameter of a "check" click and as the check's name in Refresh, so a
// new switch needs an entry here.
const NameMap<bool CustomGameMode::*> kSwitches{
    {"item", &CustomGameMode::item},         {"fx", &CustomGameMode::fx},
    {"fx_ho", &CustomGameMode::fx_ho},       {"icon", &CustomGameMode::icon},
    {"tasks", &CustomGameMode::tasks},       {"tutorial", &CustomGameMode::tutorial},
    {"texts", &CustomGameMode::texts},       {"use_hint", &CustomGameMode::use_hint},
    {"use_skip", &CustomGameMode::use_skip},
};

struct Recharge {
  int CustomGameMode::*seconds;
  bool CustomGameMode::*is_used;
};

const NameMap<Recharge> kRecharges{
    {"hint_rechange", {&CustomGameMode::hint_rechange, &CustomGameMode::use_hint}},
    {"skip_time", {&CustomGameMode::skip_time, &CustomGameMode::use_skip}},
};

}  // namespace

// Selecting from the state discards a pick that was left unapplied the last time.
void GameModeDialog::Open(const std::string& form) {
  ButtonsSet(form == "newgame" ? ButtonRow::kCenter : ButtonRow::kLeftAndRight);
  Select(state().gamemode);
}

// Changes only the display and selected_; the state keeps the old mode until Close.
void GameModeDialog::Select(GameMode mode) {
  selected_ = mode;
  for (const GameMode each : kModes) {
    const bool lit = each == mode;
    ShowCheck(ToString(each), lit, lit ? kModeKnobX : -kModeKnobX);
    Obj("fx_dialog_gamemode_{}_light", ToString(each)).SetActive(lit).SetVisible(lit);
  }
}

void GameModeDialog::ButtonMouseDown(const std::string& button, const std::string& param) {
  if (button == "check") {
    for (const GameMode mode : kModes) {
      if (ToString(mode) == param) Select(mode);
    }
  } else if (button == CustomModeDialog::kName || button == HelpDialog::kName) {
    level_.dialogs.DialogWindowShow(button);
  } else if (button == "left") {
    Close();
  } else if (button == "center") {
    // Close comes first so that the state already holds the new mode when the track starts.
    Close();
    level_.cursors.Set(CURSOR_NULL);
    StartPlayedTrack(level_);
  } else {
    // Hide instead of Close drops the pick, so the state keeps its earlier mode.
    Hide();
  }
}

void GameModeDialog::Close() {
  Hide();
  Dialogs& dialogs = level_.dialogs;
  state().gamemode = selected_;
  dialogs.UpdateGameMode(selected_);
  if (engine().IsPhone()) {
    engine().phone().Analytics(kAnalyticsModeChosen, {std::string(ToString(selected_))});
  }
  // ShowGameMode reads the mode from the state, so this must follow the assignment above.
  if (dialogs.IsShown(OptionsDialog::kName)) dialogs.Get<OptionsDialog>().ShowGameMode();
}

void CustomModeDialog::Init() {
  Bind("ScrollDown", [this](const std::string& slider) {
    SetTime(slider, SliderNamed(slider).Press(engine().pointer().pos()));
  });
  Bind("ScrollDrag", [this](const std::string& slider) {
    level_.cursors.Set(CURSOR_HAND);
    SetTime(slider, SliderNamed(slider).Drag());
  });
  Bind("ScrollDrop", [this](const std::string& slider) { SliderNamed(slider).Drop(); });
}

void CustomModeDialog::ButtonMouseDown(const std::string& button, const std::string& param) {
  if (button != "check") return Close();
  bool& is_on = state().custom_gamemode.*kSwitches.at(param);
  is_on = !is_on;
  // A full refresh is needed because a switch can also affect a slider: turning use_hint off makes
  // hint_rechange unusable.
  Refresh();
}

void CustomModeDialog::Close() {
  Hide();
  level_.dialogs.Get<GameModeDialog>().Select(GameMode::kCustom);
}

Slider CustomModeDialog::SliderNamed(const std::string& slider) const {
  return {level_.scene, "dialog_custom_" + slider};
}

void CustomModeDialog::Refresh() const {
  const CustomGameMode& custom = state().custom_gamemode;
  for (const auto& [check, field] : kSwitches) {
    ShowCheck(check, custom.*field, custom.*field ? kSwitchKnobX : -kSwitchKnobX);
  }
  for (const auto& [slider, recharge] : kRecharges) {
    const int seconds = custom.*recharge.seconds;
    SetUsable(Obj("dialog_custom_{}", slider), custom.*recharge.is_used);
    // The inverse of SetTime. Without the cast, integer division would put the knob at 0 for all
    // times below the longest.
    SliderNamed(slider).Place(double(seconds - CustomGameMode::kShortestTime) / kTimeRange);
    ShowTime(slider, seconds);
  }
}

void CustomModeDialog::SetTime(const std::string& slider, double share) const {
  // Rounds down to whole seconds. With a shortest time of 10 and a longest of 60, a share of 0.5
  // gives 10 + 25 = 35, and only a share of 1 reaches 60.
  const int seconds = CustomGameMode::kShortestTime + int(std::floor(share * kTimeRange));
  state().custom_gamemode.*kRecharges.at(slider).seconds = seconds;
  ShowTime(slider, seconds);
}

void CustomModeDialog::ShowTime(const std::string& slider, int seconds) const {
  Obj("txt_dialog_custom_{}", slider)
      .SetText("str_dialog_custom_recharge", {std::to_string(seconds)});
}

}  // namespace wh
