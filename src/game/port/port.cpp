/*
 * Blocks taps, hides tooltips after a time and switches zoom by driving a few named scene objects
 * and the phone services. Init hangs those objects in their layers, so it has to run before the
 * tap guard or the tooltip timer is used. Delayed calls share one helper, StartTimer, which makes
 * a throwaway timer under a given parent; the parent decides whether a pause of the level holds it
 * up. The tooltip has a single fixed timer, and active_popup_ tells whether a tooltip is still
 * waiting for it.
 */
#include "game/port/port.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/content/scene_files.h"
#include "engine/input/pointer.h"
#include "engine/input/zoom.h"
#include "engine/services/phone_bridge.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/interface/interface.h"
#include "game/interface/widgets.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/port/phone/phone_layer.h"

namespace wh {
namespace {

constexpr char kTapCatcher[] = "obj_port_tap_down";
constexpr char kPopUpTimer[] = "tmr_port_show_popup";
constexpr char kBottomBar[] = "spr_bottom_background_ui";
constexpr double kPopUpTime = 2;
constexpr std::string_view kLanguages[] = {"en", "ja", "ru", "de", "fr"};

}  // namespace

void Port::Init() {
  engine().scene_files().Load("assets/levels/common/port/port");
  Obj(kTapCatcher).AttachTo(kApplicationRoot);
  // Beside the tooltip's own timer, so that a name shown over the paused level, as on the map,
  // still goes after its time.
  Obj(kPopUpTimer).AttachTo(kInterfaceTop);
  Subscribe<PhoneLayerInit>([this] { level_.Adopt(std::make_unique<PhoneLayer>(level_)).Init(); });
}

bool Port::isTablet() const { return inDevices() && engine().phone().IsTablet(); }

std::string Port::ios_lang() const {
  if (engine().options().platform == PlatformName::kPc) return "ja";
  const std::string language = inDevices() ? engine().phone().Language() : "en";
  // A phone set to a language outside the list, such as "it", gets "en".
  return std::ranges::count(kLanguages, language) > 0 ? language : "en";
}

// The timer hangs outside the level, or a dialog that pauses the level could never be clicked.
void Port::TapDownTimer(double seconds, Callback func) {
  SetTapsBlocked(true);
  StartTimer(kTapCatcher, seconds, [this, func = std::move(func)] {
    // The taps come free before `func` runs, so that `func` can start a guard of its own without
    // losing it at once.
    TapDownEnd();
    Run(func);
  });
}

void Port::SetTapsBlocked(bool blocked) const { Obj(kTapCatcher).SetInput(blocked); }

bool Port::taps_blocked() const { return Obj(kTapCatcher).input(); }

void Port::callFuncTimer(double seconds, Callback func) {
  StartTimer(kLevelRoot, seconds, std::move(func));
}

void Port::StartTimer(std::string_view parent, double seconds, Callback action) {
  // A fresh number for each timer lets several delayed calls run side by side.
  const Object timer = level_.scene.Create(Kind::kTimer, Name("tmr_port_{}", ++timers_made_));
  timer.AttachTo(parent).StartTimer(seconds, [timer, action = std::move(action)] {
    timer.Delete();
    Run(action);
  });
}

void Port::InventoryPopupInit(std::string_view container) const {
  for (const std::string& child : Obj(container).children()) {
    const Object item = Obj(child);
    // The captures read the old handlers before On replaces them, so the enter handler may be
    // cleared only after this.
    item.On(Trigger::kPress,
            [this, enter = item.handler(Trigger::kEnter), press = item.handler(Trigger::kPress)] {
              Run(enter);
              // No leave handler is left to take back the cursor that `enter` has set.
              engine().pointer().WaitForRelease([this] { level_.cursors.Set(CURSOR_DEFAULT); });
              Run(press);
            });
    item.On(Trigger::kEnter, {}).On(Trigger::kLeave, {});
  }
}

void Port::ShowPopUp() {
  // A call at 1.5 s does not extend a tooltip shown at 0 s: it still goes at 2 s.
  if (std::exchange(active_popup_, true)) return;
  Obj(kPopUpTimer).StartTimer(kPopUpTime, [this] {
    active_popup_ = false;
    level_.interface.PopupHide();
  });
}

void Port::EndPopUp() {
  if (std::exchange(active_popup_, false)) level_.interface.PopupHide();
}

// Among the widgets, so that videos and windows cover it.
void Port::fixUI() const {
  if (IsIphoneX()) Obj(kBottomBar).AttachTo(kWidgetRoot);
}

bool Port::IsIphoneX() const {
  return engine().options().platform == PlatformName::kIos &&
         engine().phone().DeviceModel() == "iPhone X";
}

void Port::Scale(bool enable, std::string_view room) const {
  if (room.empty()) room = level_.rooms.GetCurrentRoom();
  // With `enable` set, "ho_getoutofcar" permits zooming and "rm_neartown" does not; a false
  // `enable` turns it off in either.
  const bool allowed = enable && GetObjectPrefix(room) == "ho";
  engine().zoom().SetAllowed(allowed);
  engine().phone().SetMultiTouch(allowed);
}

}  // namespace wh
