/*
 * Joins the parts of the developer panel to each other and to the level. Init builds the controls
 * and subscribes to the panel's keys; button bindings and hot keys then lead to the same few
 * actions on progress, review mode and video. The game reports rooms, zones and sounds through the
 * CheaterHooks overrides, which update captions or pass the call on to a part.
 */
#include "cheater/cheater.h"

#include "cheater/phone/phone_panel.h"
#include "cheater/progress.h"
#include "engine/input/keyboard.h"
#include "engine/services/config.h"
#include "engine/services/profiles.h"
#include "game/core/event_queue.h"
#include "game/core/profile_keeper.h"
#include "game/core/rooms.h"
#include "levels/menu/automatic_start.h"

namespace wh::cheater {
namespace {

constexpr char kZoneCaption[] = "txt_cheater_current_subroom";
constexpr double kZoneCaptionDelay = 0.625;
constexpr char kDebugProfile[] = "CHEATER";

constexpr int kPadPlus = 107;
constexpr int kPadMinus = 109;
constexpr int kPlus = 187;
constexpr int kMinus = 189;
constexpr double kMarkSizeStep = 0.1;

}  // namespace

// The callbacks only capture `this`, and the autobot only stores a reference to its hooks, so
// handing out the unfinished object is fine as long as no part calls back while being constructed.
Cheater::Cheater(Level& level)
    : PanelPart(level),
      switches_(level),
      drop_downs_(level, {.event_chosen = [this](size_t position) { ProgressExecute(position); },
                          .toggled = [this] { switches_.AudioShow(false); }}),
      console_(level),
      review_(level),
      autobot_(level, *this) {}

void Cheater::Init() {
  root().AttachTo(kApplicationRoot);
  InitButtons();
  switches_.Init();
  drop_downs_.Init();
  console_.Init();
  review_.Init();
  // Called once here to fill in the version and to show the sections that suit the menu or a
  // level. It also flips the FPS switch, so each further call flips that back.
  ButDown();
  UpdateRoom(level_.rooms.GetCurrent());
  Subscribe<PanelToggleKeyPressed>([this] { HandleAltF1(); });
  Subscribe<PanelKeyPressed>([this](PanelKeyPressed key) { HotKey(key.code); });

  // HandleAltF1 toggles, and the panel is still hidden here, so this shows it for an unattended
  // run.
  if (!level_.is_inmenunow && menu::IsUnattendedRun(level_)) HandleAltF1();
  // The autobot may start playing inside its Init, so the other parts are made ready before it.
  autobot_.Init();
  PhonePanel::LoadConfigured(level_);
}

void Cheater::InitButtons() {
  Bind("ButDown", [this] { ButDown(); });
  Bind("ButMouseEnter", [this] { ButHover(true); });
  Bind("ButMouseLeave", [this] { ButHover(false); });
  Bind("ButtonMouseEnter", [this](const std::string& group, const std::string& button) {
    Highlight(group, button, true);
  });
  Bind("ButtonMouseLeave", [this](const std::string& group, const std::string& button) {
    Highlight(group, button, false);
  });
  Bind("Step", [this] { ProgressStep(); });
  Bind("Test", [this] { Test(); });
}

// An empty name keeps the last known room. The zone caption is emptied because it belonged to the
// room just left.
void Cheater::UpdateRoom(const std::string& room) {
  if (!room.empty()) current_room_ = room;
  Obj("txt_cheater_current_room").SetLiteral(current_room_);
  Obj(kZoneCaption).SetLiteral("");
}

// The zone is copied into the callback, which runs after the caller's string may have gone.
void Cheater::StartUpdateSubroom(const std::string& zone) {
  Obj("tmr_cheater_subroom").StartTimer(kZoneCaptionDelay, [this, zone] {
    Obj(kZoneCaption).SetLiteral(zone);
  });
}

void Cheater::HandleAltF1() const { root().SetEnabled(!root().visible()); }

void Cheater::HotKey(int code) {
  switch (code) {
    case key::kPause:
    case key::kF12: return review_.Toggle();
    case kPadPlus:
    case kPlus: return review_.ResizeMark(kMarkSizeStep);
    case kPadMinus:
    case kMinus: return review_.ResizeMark(-kMarkSizeStep);
  }
  // Review mode keeps its own keys above but blocks the ones that would change the game beneath
  // it.
  if (review_.enabled()) return;
  if (code == 'Q') ProgressStep();
  if (code == 'S') switches_.SkipVideo();
}

void Cheater::ButDown() const {
  Obj("txt_cheater_current_version")
      .SetLiteral(Name("ver: {} / {}", Engine::Version(),
                       engine().config().Text("project_version", "unknown")));
  switches_.ToggleFPS();

  const bool in_menu = level_.is_inmenunow;
  SetShown(Obj("cheater_progress"), !in_menu);
  SetShown(Obj("cheater_room"), !in_menu);
  // A running chapter would write its rooms and progress into the other profile.
  SetShown(Obj("cheater_profile"), in_menu);
  if (in_menu) Obj("cheater_autobot").SetAlpha(0).SetInput(false);
}

// While the panel's content is open, its button keeps its look and only the cursor changes.
void Cheater::ButHover(bool entered) const {
  if (!Obj("cheater_content").visible()) Obj("spr_cheater_but").SetAlpha(entered ? 1 : 0);
  level_.cursors.Set(entered ? CURSOR_HAND : CURSOR_DEFAULT);
}

void Cheater::ProgressStep() { ProgressExecute(ProgressFind(level_)); }

// The flag stays up while events are queued and the room's handlers run, so that code they call
// can tell this from real play. ProgressStep passes whatever ProgressFind gives, which may be no
// position at all.
void Cheater::ProgressExecute(std::optional<size_t> last) {
  is_progress_executing_now = true;
  QueueProgressUpTo(level_, last);
  if (current_room_.empty()) current_room_ = level_.rooms.GetCurrent();
  level_.queue.CallRoomEventHandlers(current_room_);
  is_progress_executing_now = false;
}

void Cheater::Test() const {
  // Add tells whether the profile was new, and ProfileSet is given that answer, so the two calls
  // must keep this order.
  const bool is_new = engine().profiles().Add(kDebugProfile);
  level_.profile.ProfileSet(kDebugProfile, is_new);
}

}  // namespace wh::cheater
