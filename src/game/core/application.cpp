/*
 * Runs the game as a series of levels and guards the saved state between them. Start, SwitchLevel
 * and ReturnUnavailable end in RequestStart, which gives the engine one callback to save the
 * profile and one to start the level. StartLevel then drops the old level, resets the state and
 * builds the new one. Since the reset clears the owner, SaveProfile does nothing until an owner
 * has been set again.
 */
#include "game/core/application.h"

#include <algorithm>
#include <utility>

#include "engine/content/scene_files.h"
#include "engine/content/strings.h"
#include "engine/input/zoom.h"
#include "engine/platform/platform.h"
#include "engine/scene/flights.h"
#include "engine/services/config.h"
#include "engine/services/phone_bridge.h"
#include "engine/services/profiles.h"
#include "game/core/damage_notice.h"
#include "game/core/level_loader.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/inventory/inventory_bar.h"
#include "game/interface/panels/item_panel.h"
#include "game/interface/panels/task_panel.h"
#include "game/interface/panels/win_dialog.h"
#include "game/interface/screens/chapter_map.h"
#include "game/interface/screens/strategy_guide.h"
#include "game/interface/screens/video_dialog.h"
#include "game/interface/screens/window_stack.h"
#include "game/interface/text/tutorial_box.h"
#include "game/mechanics/fullscreen_video.h"
#include "game/mechanics/input_lock.h"
#include "game/port/port.h"

namespace wh {
namespace {

// A widget that the level does not have counts as still. The fold stops at the first one that is
// animating.
template <typename... Kinds>
bool IsAnyAnimating(const Level& level) {
  const auto is_animating = [](const auto* widget) { return widget && widget->IsAnimating(); };
  return (is_animating(level.Find<Kinds>()) || ...);
}

}  // namespace

Application::Application(Engine& engine, Catalogue catalogue)
    : engine_(engine),
      catalogue_(std::move(catalogue)),
      relaunch_(engine.bus().Subscribe<RelaunchRequested>([this] { Start(); })) {
  CollectDamage(*this);
}

Application::~Application() = default;

void Application::Start() { RequestStart(kMenuLevel, ""); }

void Application::SwitchLevel(std::string level, std::string param) {
  // There are three outcomes: an unknown name is logged and ignored, a level in the catalogue
  // starts, and a known chapter that the catalogue lacks leads back to the menu.
  if (level != kMenuLevel && !IsKnownChapter(level)) {
    return engine_.log().Write("not switching to \"{}\": there is no such level", level);
  }
  if (catalogue_.Find(LevelPath(level))) return RequestStart(std::move(level), std::move(param));
  ReturnUnavailable(std::move(level));
}

void Application::ReturnUnavailable(std::string level) {
  engine_.log().Write("the level {} is not in this build; returning to the menu", level);
  const Track track = level == FirstChapter(Track::kExt) ? Track::kExt : Track::kStd;
  // Stored before the request because the switch saves this state and later resets it. Every level
  // except the first chapter of kExt is stored in the kStd track.
  state_.track(track).common.chapter = level;
  RequestStart(kMenuLevel, kFromGame, std::move(level));
}

bool Application::IsKnownChapter(std::string_view level) const {
  return std::ranges::count(kChapters, level) > 0 ||
         (level != kMenuLevel && catalogue_.Find(LevelPath(level)));
}

bool Application::IsCollectorsEdition() const {
  return engine_.config().Flag("collectors_edition", true);
}

SavedState::Project Application::project() const {
  return {engine_.strings().Get(IsCollectorsEdition() ? "window_title_ce" : "window_title"),
          engine_.config().Text("project_version", Engine::Version())};
}

void Application::ResetState() {
  state_ = {};
  state_.project = project();
  state_owner_.clear();
}

void Application::SaveProfile() {
  Profiles& profiles = engine_.profiles();
  // Without an owner the state is just defaults, and with a different current profile it belongs
  // to someone else. Writing it in either case would overwrite another save.
  if (state_owner_.empty() || state_owner_ != profiles.current()) return;
  if (profiles.Save(ToJson(state_))) {
    unwritten_.erase(state_owner_);
    save_status_ = SaveStatus::kSaved;
    return;
  }
  // The failed state is kept in memory under its owner, since the level switch is about to reset
  // state_. A later successful save removes it.
  unwritten_[state_owner_] = state_;
  // The message goes out just on the step from saved to failed. Further failures leave the status
  // alone, so one already reported stays reported until a save succeeds.
  if (save_status_ != SaveStatus::kSaved) return;
  save_status_ = SaveStatus::kFailed;
  engine_.bus().Send(SaveFailed{});
}

const SavedState* Application::unwritten_state() const {
  const auto found = unwritten_.find(engine_.profiles().current());
  return found == unwritten_.end() ? nullptr : &found->second;
}

GameStatus Application::status() const {
  GameStatus now;
  // With no level running, a pending switch is the one thing that counts as busy.
  now.busy = engine_.IsLevelSwitchPending();
  if (!level_) return now;

  now.level = level_->name;
  now.room = level_->rooms.GetCurrent();
  now.zone = level_->zones.GetCurrentSubRoom();
  if (const auto* bar = level_->Find<InventoryBar>()) {
    for (const auto& item : bar->GetInvObjects()) now.inventory.push_back(item.name);
  }
  now.locked = level_->lock.lock_state();
  // Gathers whatever can hold up the game: a pending switch, the input lock, room and zone
  // changes, blocked taps, videos, flights and animated widgets. A new kind of animated widget
  // must join the list below to count.
  now.busy = now.busy || now.locked || level_->rooms.change_inprogress() ||
             level_->zones.IsAnimating() || level_->port.taps_blocked() ||
             level_->video.video_inprogress() || engine_.flights().IsAnyUnderWay() ||
             IsAnyAnimating<WindowStack, TaskPanel, ItemPanel, WinDialog, InventoryBar, ChapterMap,
                            StrategyGuide, TutorialBox, VideoDialog>(*level_);
  return now;
}

void Application::RequestStart(std::string level, std::string param, std::string unavailable) {
  // The callbacks run after this call has returned, so the strings are captured by value.
  engine_.RequestLevelSwitch([this] { SaveProfile(); },
                             [this, level, param, unavailable] {
                               unavailable_level_ = unavailable;
                               StartLevel(level, param);
                             });
}

void Application::StartLevel(const std::string& level, const std::string& param) {
  // Frees the old level before the new one is built. The assignment further down would otherwise
  // construct the new level while the old one still existed.
  level_.reset();
  engine_.StopTestMode();
  engine_.strings().Load("assets/strings");
  engine_.strings().Load("assets/strings_ce");
  // Must follow the loading of the strings, because project() takes the title from them and the
  // window shows it next.
  ResetState();
  engine_.platform().window.SetTitle(state_.project.name);
  // Returning here leaves the level null. RelaunchRequested leads back through Start, and the
  // expansion state is then asked again.
  if (WaitsForExpansionFiles()) return;

  level_ = std::make_unique<Level>(*this, level);
  level_->Init();
  engine_.phone().InitLayer();
  // The cast gives null both for a module that was not loaded and for one that is no LevelModule.
  auto* module = dynamic_cast<LevelModule*>(level_->LoadModule(LevelPath(level)));
  if (!module) return engine_.log().Write("the level {} is not in this build", level);
  module->Start(param);
}

bool Application::WaitsForExpansionFiles() {
  const std::string expansion = AskExpansionState();
  // Any other answer lets the level start, including the empty one given on platforms other than
  // Android.
  if (expansion != "download" && expansion != "error") return false;

  engine_.scene_files().Load("assets/levels/common/expansion_wait");
  engine_.scene()["spr_common_loading"].AttachTo(kLevelRoot);
  // These input limits apply to the download alone; after an error both stay as they were.
  if (expansion == "download") {
    engine_.phone().SetMultiTouch(false);
    engine_.zoom().SetAllowed(false);
  }
  return true;
}

std::string Application::AskExpansionState() const {
  if (engine_.options().platform != PlatformName::kAndroid) return {};
  std::string expansion = engine_.phone().ExpansionState();
  engine_.log().Write("expansion files: {}", expansion);
  return expansion;
}

}  // namespace wh
