/*
 * Runs the developer panel for phones. A button's name arrives in CheIOS_Cheater, which blinks the
 * button and passes the name to RunAction, and from there it leads to a chapter jump, the panel's
 * own opening and closing, a list or a change to the game. Progress chosen from the list and the
 * "next" button share one path, CheIOS_ProgressExecute. The frame counter is moved between the
 * buttons and the window, so that it can stay on screen after the panel closes.
 */
#include "cheater/phone/phone_panel.h"

#include <algorithm>

#include "cheater/progress.h"
#include "engine/input/keyboard.h"
#include "engine/messages.h"
#include "engine/services/config.h"
#include "engine/services/phone_bridge.h"
#include "engine/services/profiles.h"
#include "game/core/event_queue.h"
#include "game/core/profile_keeper.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/buttons/hint_button.h"
#include "game/interface/inventory/complex_close_up.h"
#include "game/port/port.h"

namespace wh::cheater {
namespace {

constexpr char kWindow[] = "wnd_dialog_cheater";
constexpr char kButtons[] = "wnd_dialog_cheater_button";
constexpr char kFpsTimer[] = "tmr_dialog_cheater_fps";
constexpr char kFpsLabel[] = "txt_dialog_cheater_fps";
constexpr char kProfile[] = "Cheater";

// In the order of the keys F1 to F6.
constexpr std::string_view kJumps[] = {"level1", "level2",   "level3",
                                       "level4", "levelscr", "levelalt"};
constexpr std::string_view kChapterActions[] = {"hint", "next", "rooms", "progress"};
constexpr std::string_view kMenuRooms[] = {"rm_menu", "rm_sequel", "rm_extra", "rm_intro"};

constexpr double kTapGuardTime = 0.1;
constexpr double kBlinkTime = 0.2;
constexpr double kFpsPeriod = 0.1;
constexpr double kPinnedCounterY = 30;
constexpr double kCounterY = 275;
constexpr Color kGreyedOut{0.5, 0.5, 0.5};

// 1 to 6; 0 for any other action.
int JumpNumber(std::string_view dir) {
  // "level3" stands at index 2 and gives 3, so 0 stays free to mean that the action is no jump.
  const auto jump = std::ranges::find(kJumps, dir);
  return jump == std::end(kJumps) ? 0 : jump - kJumps + 1;
}

// Empty for a button that does not blink.
std::string ButtonOf(std::string_view dir) {
  if (dir.starts_with("drag")) return {};
  if (dir == "visible") return "spr_dialog_cheater_visible";
  // The jump buttons are named after their keys, so "level3" blinks "wnd_dialog_cheater_f3", while
  // "next" falls through to "wnd_dialog_cheater_next".
  if (const int number = JumpNumber(dir)) return Name("wnd_dialog_cheater_f{}", number);
  return Name("wnd_dialog_cheater_{}", dir);
}

}  // namespace

std::string PhonePanel::Path(const PhoneVariant& variant) {
  return Name("{}/cheater_ios/mod_cheater_ios", variant.folder);
}

// Loads the phone panel named in the configuration. An empty setting loads none, and an unknown
// name is logged and otherwise ignored.
void PhonePanel::LoadConfigured(Level& level) {
  const std::string wanted = level.engine.config().Text("cheater.phone_panel");
  if (wanted.empty()) return;
  const auto variant = std::ranges::find(kPhoneVariants, wanted, &PhoneVariant::name);
  if (variant == std::end(kPhoneVariants)) {
    return level.engine.log().Write("there is no phone panel \"{}\"", wanted);
  }
  level.LoadModule(Path(*variant))->Init();
}

PhonePanel::PhonePanel(Level& level, const PhoneVariant* variant, std::shared_ptr<LogBuffer> log)
    : Module(level, "cheater_ios"),
      variant_(*variant),
      list_(level, variant_),
      log_window_(level, std::move(log)),
      tests_(level) {}

void PhonePanel::Init() {
  Obj(kWindow).AttachTo(kInterfaceRoot);
  list_.Init();
  log_window_.Init();
  Bind("CheIOS_Cheater", [this](const std::string& dir) { CheIOS_Cheater(dir); });
  Bind("CheIOS_fpsChange", [this] { CheIOS_fpsChange(); });
  Bind("hightlight", [this] { hightlight(); });
  Bind("example_function", [this] { example_function(); });
  if (variant_.is_later) {
    Bind("CheIOS_Placement", [this] { list_.ShowTests("placement", tests_.PlacementTests()); });
  }
}

void PhonePanel::CheIOS_Cheater(std::string_view dir) {
  level_.port.TapDown(kTapGuardTime);
  Obj(ButtonOf(dir))
      .Animate(Prop::kAlpha,
               {{0, kLinear, 1}, {kBlinkTime, kLinear, 0.5}, {2 * kBlinkTime, kLinear, 1}});
  RunAction(dir);
}

void PhonePanel::RunAction(std::string_view dir) {
  if (const int number = JumpNumber(dir)) {
    // Relies on the codes of F1 to F6 being consecutive: "level4" gives 4 and so the code of F4.
    JumpToChapter(key::kF1 + number - 1);
  } else if (dir == "visible") {
    Toggle();
  } else if (dir == "next") {
    CheIOS_ProgressExecute(ProgressFind(level_));
  } else if (dir == "hint") {
    ReloadHint();
  } else if (dir == "finish") {
    // Marks both tracks as won, whichever is being played.
    for (const Track track : {Track::kStd, Track::kExt}) state().track(track).common.gamewin = true;
  } else if (dir.starts_with("drag")) {
    // "drag1" turns the mode on; any other name that begins with "drag" turns it off.
    engine().phone().SetDragMode(dir == "drag1");
  } else if (dir == "rooms" && !level_.is_inmenunow) {
    list_.ShowRooms();
  } else if (dir == "progress" && !level_.is_inmenunow) {
    list_.ShowProgress([this](size_t position) { CheIOS_ProgressExecute(position); });
  }
}

void PhonePanel::JumpToChapter(int key_code) const {
  Profiles& profiles = engine().profiles();
  // The conditions run from left to right: a profile is added only when there is none, and is made
  // current only if adding it succeeded. The key is sent in either case.
  if (profiles.names().empty() && profiles.Add(kProfile)) level_.profile.ProfileSet(kProfile, true);
  Send(DeveloperKeyPressed{key_code});
}

void PhonePanel::ReloadHint() const {
  // Does nothing in a level without a hint button.
  if (auto* button = level_.Find<HintButton>()) button->Reload(0);
}

void PhonePanel::CheIOS_ProgressExecute(std::optional<size_t> last) const {
  // The current room's handlers are called only when the queueing reports true.
  if (QueueProgressUpTo(level_, last)) {
    level_.queue.CallRoomEventHandlers(level_.rooms.GetCurrentRoom());
  }
}

// The input flag of the buttons is the panel's record of being open, so Open and Close must keep
// setting it.
bool PhonePanel::IsOpened() const { return Obj(kButtons).input(); }

void PhonePanel::Toggle() {
  UpdateTexts();
  // Has to run before Close, which may stop the timer: the other way round, the counter would be
  // started again behind a closed panel.
  CheIOS_checkFps();
  log_window_.CheIOS_LogHide();
  hightlightUpdateState();
  IsOpened() ? Close() : Open();
}

void PhonePanel::Open() const {
  Obj(kFpsLabel).SetLiteral("Hide");
  Obj(kButtons).SetAlpha(1).SetInput(true);
  PlaceCounter(kButtons, kCounterY);

  // The rooms of the menu have no use for the chapter actions, so there those buttons are greyed
  // and take no input.
  const bool usable = std::ranges::count(kMenuRooms, level_.rooms.GetCurrent()) == 0;
  for (const std::string_view action : kChapterActions) {
    Obj(ButtonOf(action)).SetInput(usable).SetColor(usable ? Color{} : kGreyedOut);
  }
}

void PhonePanel::Close() {
  // The buttons are about to turn transparent. A counter that is to stay moves to the window
  // first; otherwise its timer stops.
  show_fps_ ? PlaceCounter(kWindow, kPinnedCounterY) : StopCounter();
  Obj(kButtons).SetAlpha(0).SetInput(false);
  list_.CheIOS_clk();
}

void PhonePanel::UpdateTexts() const {
  const std::string& room = level_.rooms.GetCurrentRoom();
  // Falls back on GetCurrent when there is no current room name.
  Obj("txt_dialog_cheater_room").SetLiteral(room.empty() ? level_.rooms.GetCurrent() : room);

  const auto* close_up = level_.Find<ComplexCloseUp>();
  Obj("txt_dialog_cheater_sub")
      .SetLiteral(level_.zones.IsInSubRoom() || !close_up ? level_.zones.GetCurrentSubRoom()
                                                          : close_up->GetCurrentName());
  // With no next event, the text from the last update is left standing.
  if (const std::optional<size_t> next = ProgressFind(level_)) {
    Obj("txt_dialog_cheater_info_prog").SetLiteral(level_.game.progress_names[*next]);
  }
  Obj("txt_dialog_cheater_info_level").SetLiteral(state().played().common.chapter);
}

void PhonePanel::CheIOS_checkFps() const {
  const std::string rate = Name("{:f}", engine().frames_per_second());
  Obj("txt_dialog_cheater_fps_check").SetLiteral(rate.substr(0, 2));
  // Each call starts the timer for the next one, so the rate is refreshed about every 0.1 seconds
  // until StopCounter ends the chain.
  Obj(kFpsTimer).StartTimer(kFpsPeriod, [this] { CheIOS_checkFps(); });
}

void PhonePanel::CheIOS_fpsChange() {
  show_fps_ = !show_fps_;
  // While the panel is open the flag alone changes, and Close acts on it later. Switching off with
  // the panel closed needs the work below, since the counter is then pinned to the window.
  if (show_fps_ || IsOpened()) return;
  StopCounter();
  PlaceCounter(kButtons, kCounterY);
}

void PhonePanel::StopCounter() const {
  Obj(kFpsTimer).Stop();
  Obj(kFpsLabel).SetLiteral("Show");
}

void PhonePanel::PlaceCounter(std::string_view parent, double y) const {
  Obj("obj_cheater_fps_object").AttachTo(parent);
  Obj("spr_dialog_cheater_back_check_fps").SetY(y);
  Obj("txt_dialog_cheater_fps_check").SetY(y);
}

void PhonePanel::hightlight() {
  engine().log().Line("сheater_ios.hightlight");
  Send(DeveloperKeyPressed{key::kTab});
  // The panel keeps its own flag for the label and flips it with each key it sends; nothing here
  // reads the state back from the receiver.
  hightlight_ = !hightlight_;
  hightlightUpdateState();
}

void PhonePanel::hightlightUpdateState() const {
  Obj("txt_dialog_cheater_button_highlight").SetLiteral(hightlight_ ? "h on" : "h off");
}

void PhonePanel::example_function() {
  if (variant_.is_later) engine().log().Line("сheater_ios.example_function");
  list_.ShowTests("example", tests_.Examples(variant_));
}

}  // namespace wh::cheater
