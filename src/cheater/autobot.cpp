/*
 * Plays the game by itself through injected input. The cycle runs on one step timer: AutoBotWait
 * clears dialogs away, AskForHint presses the hint button after a pause, and AutoBotWait then
 * looks at what came of it. The hint code answers through the shared hooks, by setting
 * `autobot_hint_mdown` and `autobot_drag_obj` and by calling AutoBotMClick. Two counters, one for
 * repeated clicks and one for hints without progress, end a run that is stuck through GiveUp.
 */
#include "cheater/autobot.h"

#include <algorithm>
#include <cstdlib>

#include "cheater/progress.h"
#include "engine/input/keyboard.h"
#include "engine/messages.h"
#include "engine/services/config.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/buttons/lock_button.h"
#include "game/interface/interface.h"
#include "game/mechanics/hint_rules.h"
#include "levels/menu/automatic_start.h"

namespace wh::cheater {
namespace {

constexpr char kStepTimer[] = "tmr_cheater_autobot";
constexpr char kScreenshotTimer[] = "tmr_cheater_autobot_scr";
constexpr char kHintButton[] = "obj_int_button_hint_button";
constexpr char kSkipButton[] = "obj_int_button_skip_button";

constexpr std::string_view kScenesWonByKey[] = {
    "ho_getoutofcar", "ho_incave", "ho_intrunk", "ho_cube", "ho_innightmare", "ho_checkpoint"};
constexpr std::string_view kNotWorthAScreenshot[] = {
    kHintButton, kSkipButton, "fx_hint_place_obj_int_frame_subroom_button_2",
    "fx_hint_place_btn_int_complex_inv_impl_close_2"};

constexpr double kHintPause = 2;
constexpr double kAnswerTime = 0.1;
// Longer than any hint effect lasts.
constexpr double kEffectPatience = 5;
// Far longer than the intro and the menu take.
constexpr double kMenuPatience = 600;
constexpr double kReviewDelay = 0.01;
constexpr double kReviewTime = 0.03;

constexpr int kRepeatLimit = 100;
// For a run that goes round in circles. No event takes nearly as many hints.
constexpr int kFruitlessHintLimit = 300;

// Speeds below this become 0.
constexpr double kLowestSpeed = 0.2;
// The limits sit slightly above 20 and 5, so that those speeds, reached in small steps, do not
// turn the number red through rounding.
constexpr double kSafeSpeed = 20.1;
constexpr double kSafeSpeedWithScreenshots = 5.1;

Color GreenIf(bool on) { return on ? Color{0, 1, 0} : Color{}; }

}  // namespace

// The speed starts at 0, so adding the configured value as a step simply adopts it. This has to
// come before JoinUnattendedRun, which may start playing at once with that speed.
void AutoBot::Init() {
  Bind("AutoBotStart", [this] { AutoBotStart(); });
  Bind("AutoBotScr", [this] { AutoBotScr(); });
  Bind("AutoBotSetSpeed", [this](double step) { AutoBotSetSpeed(step); });

  if (!level_.is_inmenunow) {
    AutoBotSetSpeed(engine().config().Number("autobot.speed", 0));
    if (engine().config().Text("autobot.save_scr") == "1") AutoBotScr();
  }
  if (menu::IsUnattendedRun(level_)) JoinUnattendedRun();
}

// In a level, play starts right away. In the menu nothing is clicked: only the patience timer
// runs, and GiveUp fails the run if the menu has not led on by then. Closing without a win also
// sets a failing exit status.
void AutoBot::JoinUnattendedRun() {
  Subscribe<ApplicationClosing>([this] {
    if (!menu::IsUnattendedRunWon(level_)) engine().Quit(EXIT_FAILURE);
  });
  if (!level_.is_inmenunow) return Start();

  // The menu leads on by itself, unless it finds a person's profile.
  engine().StartTestMode(0);
  Obj(kStepTimer).StartTimer(kMenuPatience, [this] { GiveUp(); });
}

void AutoBot::AutoBotStart() { shared_.autobot_is_start ? Stop() : Start(); }

// The engine gets the speed only here. UpdateControls therefore takes input away from the speed
// control while play runs, since a change would not count until the next start.
void AutoBot::Start() {
  shared_.autobot_is_start = true;
  engine().StartTestMode(autobot_speed_);
  UpdateControls();
  auto* lock = level_.Find<LockButton>();
  if (lock && level_.interface.InventoryAutoHideGet()) lock->MouseDown();
  AutoBotWait();
}

// Clears the hint code's flag and drag object too, so that a later start does not act on an old
// hint. Stopping the screenshot timer drops a click that still waits behind it.
void AutoBot::Stop() {
  shared_.autobot_is_start = shared_.autobot_hint_mdown = false;
  shared_.autobot_drag_obj.clear();
  autobot_last_click_obj_.clear();
  autobot_same_clicks_ = fruitless_hints_ = 0;
  engine().StopTestMode();
  Obj(kStepTimer).Stop();
  Obj(kScreenshotTimer).Stop();
  UpdateControls();
}

bool AutoBot::GoWhereTheBuildEnds() {
  if (went_where_the_build_ends_) return false;
  const std::string here = level_.rooms.GetCurrent();
  for (const std::string& room : level_.game.planned_rooms) {
    const std::string gate =
        Name("g{}_{}_{}", GetObjectPrefix(room), GetObjectName(here), GetObjectName(room));
    const Object way = Obj(gate).IfPresent();
    // Its own switches: an open zone keeps the room beneath it from input.
    if (!way || !way.input() || !way.active()) continue;
    went_where_the_build_ends_ = true;
    // Cleared before the click below. AutoBotMClick would otherwise find a counter still at its
    // limit and call GiveUp again, which by now would end the run.
    autobot_same_clicks_ = fruitless_hints_ = 0;
    if (level_.zones.IsInSubRoom()) AutoBotMClick("obj_int_frame_subroom_button");
    Obj(kStepTimer).StartTimer(kHintPause, [this, gate] { AutoBotMClick(gate); });
    return true;
  }
  return false;
}

// Reached from the click limits and from the menu's patience timer. The log names the next story
// event not yet done, which tells where play got stuck.
void AutoBot::GiveUp() {
  if (GoWhereTheBuildEnds()) return;
  const std::string next =
      NextStoryEvent(level_.game, [this](std::string_view event) { return IsDone(level_, event); });
  engine().log().Line("ОСТАНОВКА АВТОБОТА!!! 100 кликов в одной области");
  engine().log().Write(R"(automatic play is stuck in room "{}", zone "{}", before "{}")",
                       level_.rooms.GetCurrent(), level_.zones.GetCurrentSubRoom(), next);
  Stop();
  engine().Quit(EXIT_FAILURE);
}

void AutoBot::AutoBotScr() {
  autobot_scr_ = !autobot_scr_;
  UpdateControls();
}

// Anything under the lowest speed drops to 0, so a step up from 0 must be at least 0.2 to have an
// effect.
void AutoBot::AutoBotSetSpeed(double step) {
  autobot_speed_ += step;
  if (autobot_speed_ < kLowestSpeed) autobot_speed_ = 0;
  UpdateControls();
}

void AutoBot::UpdateControls() const {
  const bool running = shared_.autobot_is_start;
  Obj("spr_cheater_autobot").SetColor(GreenIf(running));
  Obj("obj_cheater_autobor_speed").SetInput(!running);
  Obj("spr_cheater_autobot_scr")
      .SetColor(GreenIf(autobot_scr_))
      .SetInput(!running)
      .SetAlpha(running ? 0.5 : 1);

  const bool too_fast = autobot_speed_ > (autobot_scr_ ? kSafeSpeedWithScreenshots : kSafeSpeed);
  const Object speed = Obj("txt_cheater_autobot_speed").SetLiteral(Name("{:g}", autobot_speed_));
  SetChannel(speed, &Color::r, too_fast ? 1 : 0);
}

// Reading the flag also clears it. If a hint was taken but its effect never calls back, the timer
// comes here again with the flag down, and the next pass clears the way and asks afresh.
void AutoBot::AutoBotWait() {
  if (!std::exchange(shared_.autobot_hint_mdown, false)) {
    ClearTheWay();
  } else if (Obj("int_dialog_hint").active()) {
    AutoBotMClick("obj_int_dialog_hint_teleport");
  } else {
    // The end of the hint's effect takes the next step. This is for a hint that showed nothing.
    Obj(kStepTimer).StartTimer(kEffectPatience, [this] { AutoBotWait(); });
    return;
  }
  // The click above may have given up and stopped play, and a new timer would bring it back to
  // life.
  if (shared_.autobot_is_start) Obj(kStepTimer).StartTimer(kHintPause, [this] { AskForHint(); });
}

void AutoBot::ClearTheWay() {
  // An idle step counts like a repeated click, since nothing was found to clear away. The limit is
  // tested only in AutoBotMClick, so it takes effect at the next click, be it on the hint button.
  // The credits are exempt because waiting there is normal.
  const auto idle = [this] { autobot_same_clicks_ += IsInCredits() ? 0 : 1; };
  if (Obj("obj_int_top_lock").input()) return idle();

  // The end-of-story promotion that the terminal's last button opens waits for its own button.
  for (const char* button : {"dialog_common_button_left", "dialog_common_button_center",
                             "but_dialog_promoqav_button_open"}) {
    if (Obj(button).TakesInput()) return AutoBotMClick(button);
  }
  if (Obj("int_dialog_video").active()) {
    PressKey('S');
  } else if (Obj("int_tutorial").active()) {
    AutoBotMClick("obj_int_tutorial_buttons_left");
  } else if (Obj("int_button_skip").active()) {
    PressKey('S');
    AutoBotMClick(kSkipButton);
  } else {
    idle();
  }
}

// The timer starts before the click, because the click can end in GiveUp, which stops this timer
// or sets it to click a gate. Started afterwards, it would undo either.
void AutoBot::AskForHint() {
  CountHint();
  Obj(kStepTimer).StartTimer(kAnswerTime, [this] { AutoBotWait(); });
  PressKey('H');
  AutoBotMClick(kHintButton);
}

bool AutoBot::IsInCredits() const { return level_.rooms.GetCurrent() == "rm_credits"; }

void AutoBot::CountHint() {
  const int done = std::ranges::count_if(
      level_.game.progress_names, [this](const auto& event) { return IsDone(level_, event); });
  // The exchange stands first so that `events_done_` is updated in the credits as well. Any change
  // in the number counts as progress, even a drop.
  const bool moved_on = std::exchange(events_done_, done) != done || IsInCredits();
  fruitless_hints_ = moved_on ? 0 : fruitless_hints_ + 1;
  // Every comet in one room bears the same name, wherever it lands.
  if (moved_on) autobot_same_clicks_ = 0;
}

// The hint button is left out because it is pressed between the other clicks and would break up
// each series. The first click on a target counts 0, so with no idle steps or progress between
// them, the 101st in a row reaches the limit of 100 and is not made.
void AutoBot::CountClick(const std::string& target) {
  if (target == kHintButton) return;
  const bool is_same = std::exchange(autobot_last_click_obj_, target) == target;
  autobot_same_clicks_ = is_same ? autobot_same_clicks_ + 1 : 0;
}

void AutoBot::AutoBotMClick(const std::string& target) {
  if (!shared_.autobot_is_start) return;
  CountClick(target);
  if (autobot_same_clicks_ >= kRepeatLimit || fruitless_hints_ >= kFruitlessHintLimit) {
    return GiveUp();
  }
  if (std::ranges::count(kScenesWonByKey, level_.rooms.GetCurrent()) > 0) PressKey(key::kSpace);

  const Vec2 pos = Obj(target).AbsolutePos();
  // Taking the name also clears it, so one hint causes one drag and the next click is a plain one.
  if (const Object item = Obj(std::exchange(shared_.autobot_drag_obj, {}))) {
    // The click's release drops it.
    engine().Inject(PointerMove{item.AbsolutePos()});
    engine().Inject(PointerPress{});
    engine().Inject(PointerMove{pos});
  }
  if (autobot_scr_ && std::ranges::count(kNotWorthAScreenshot, target) == 0) {
    ClickAfterScreenshot(pos);
  } else {
    ClickAt(pos);
  }
}

void AutoBot::PressKey(int code) const { engine().Inject(KeyPress{code}); }

void AutoBot::ClickAt(Vec2 pos) const {
  engine().Inject(PointerMove{pos});
  engine().Inject(PointerPress{});
  engine().Inject(PointerRelease{});
}

// Cheater::HotKey toggles review mode on F12, so the first press opens it and the second closes it
// before the click. The waits add up to 0.01 + 0.03 + 0.03 = 0.07. The lambdas copy `pos` and the
// timer, since they run after this method has returned.
void AutoBot::ClickAfterScreenshot(Vec2 pos) const {
  const Object timer = Obj(kScreenshotTimer);
  const auto save = [=, this] {
    PressKey(key::kF12);
    timer.StartTimer(kReviewTime, [=, this] { ClickAt(pos); });
  };
  timer.StartTimer(kReviewDelay, [=, this] {
    PressKey(key::kF12);
    timer.StartTimer(kReviewTime, save);
  });
}

}  // namespace wh::cheater
