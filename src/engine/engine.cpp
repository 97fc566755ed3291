/*
 * Builds the services in a fixed order, then drives them one frame at a time. Step settles a
 * requested level switch first, then spreads the frame's time over calls of Advance, which
 * delivers injected input and moves the services on. Level switches and screenshots are only noted
 * when asked for and carried out at fixed points of Step, so that a handler does not have its
 * level cleared under it. Callbacks and messages go through Guarded, which logs an ordinary
 * exception and passes a ContentError on.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "engine/base/bus.h"
#include "engine/base/random.h"
#include "engine/base/unknown_names.h"
#include "engine/content/assets.h"
#include "engine/content/effects.h"
#include "engine/content/pictures.h"
#include "engine/content/scene_files.h"
#include "engine/content/strings.h"
#include "engine/draw/painter.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/input/zoom.h"
#include "engine/messages.h"
#include "engine/scene/flights.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "engine/services/config.h"
#include "engine/services/cursors.h"
#include "engine/services/files.h"
#include "engine/services/local_phone_bridge.h"
#include "engine/services/player_files.h"
#include "engine/services/profiles.h"
#include "engine/services/screen.h"
#include "engine/services/settings.h"
#include "engine/services/sound.h"

namespace wh {
namespace {

constexpr double kMaxTestSpeed = 1000;
// The weight of the latest frame in the frame rate.
constexpr double kFrameRateSmoothing = 0.1;

// Holds a flag up for a scope, however that is left.
class Raised {
 public:
  explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
  // Lowers the flag rather than restoring it, so two scopes on one flag must not nest.
  ~Raised() { flag_ = false; }

 private:
  bool& flag_;
};

struct InputRouter {
  void operator()(const PointerMove& move) const { engine.pointer().Move(move.pos); }
  void operator()(PointerPress) const { engine.pointer().Press(); }
  void operator()(PointerRelease) const { engine.pointer().Release(); }
  void operator()(Pinch pinch) const {
    engine.zoom().Magnify(pinch.factor, engine.pointer().pos());
  }
  void operator()(KeyPress key) const { engine.keyboard().PressKey(key.code, key.alt); }
  void operator()(const Typing& typing) const { engine.keyboard().Type(typing.utf8); }

  Engine& engine;
};

bool IsMove(const InputEvent& event) { return std::holds_alternative<PointerMove>(event); }

}  // namespace

struct Engine::State {
  struct LevelSwitch {
    Callback leave;
    Callback enter;
    bool owes_frame;  // requested after the front's latest frame
  };

  // The constructor fills these two by position, so they must stay first and in this order.
  Platform platform;
  EngineOptions options;

  std::vector<InputEvent> injected;
  std::optional<LevelSwitch> level_switch;
  bool loading = false;
  bool drawn_since_step = false;
  bool reporting_error = false;
  bool screenshot_requested = false;

  double time = 0;
  double frame_seconds = 0;
  bool focused = true;
  bool suspended = false;
  std::optional<double> test_speed;  // present in test mode

  std::optional<int> exit_status;  // present when quitting
  bool closed = false;
};

// Those that take the engine are built one by one, so that each can reach the ones before it.
struct Engine::Services {
  explicit Services(const EngineOptions& options)
      : log(options.log), random(options.seed), assets(options.asset_folders) {}

  // Members are built in the order of declaration: unknown is built from log and handlers from
  // unknown, so these three must keep their order.
  Log log;
  UnknownNames unknown{log};
  Random random;
  Bus bus;
  Config config;
  Assets assets;
  std::optional<Strings> strings;
  std::optional<Pictures> pictures;
  std::optional<Effects> effects;
  Handlers handlers{unknown};
  std::optional<Scene> scene;
  std::optional<SceneFiles> scene_files;
  std::optional<Flights> flights;
  std::optional<Pointer> pointer;
  std::optional<Keyboard> keyboard;
  std::optional<Zoom> zoom;
  std::optional<Sound> sound;
  std::optional<Cursors> cursors;
  std::optional<Screen> screen;
  std::optional<Settings> settings;
  std::optional<Profiles> profiles;
  std::optional<PlayerFiles> player_files;
  std::optional<LocalPhoneBridge> phone;
  std::optional<Painter> painter;
};

// The table is indexed by the enumerator's value, so it must follow the order of PlatformName:
// kIos is 2 and gives "ios".
std::string_view ToString(PlatformName name) {
  constexpr std::string_view kNames[] = {"pc", "mac", "ios", "android"};
  return kNames[static_cast<size_t>(name)];
}

// The services read the options from state_, since the parameter has been moved from; state_ must
// therefore be declared before services_, and so outlives them.
Engine::Engine(const Platform& platform, EngineOptions options)
    : state_(new State{platform, std::move(options)}),
      services_(std::make_unique<Services>(state_->options)) {
  if (const auto file = assets().Find("assets/config", {".xml"})) config().Load(*file);
  for (const auto& [key, value] : state_->options.config) {
    if (const auto refused = config().Override(key, value)) {
      log().Write("--set: {}", *refused);
    }
  }
  config().Set("project_version", config().Text("project_version", Version()));

  // The fold emplaces from left to right. A constructor may use only services named before its
  // own, as the accessors of later ones would dereference an empty optional.
  const auto build = [this](auto&... service) { (service.emplace(*this), ...); };
  Services& s = *services_;
  build(s.strings, s.pictures, s.effects, s.scene, s.scene_files, s.flights, s.pointer, s.keyboard,
        s.zoom, s.sound, s.cursors, s.screen, s.settings, s.profiles, s.player_files, s.phone,
        s.painter);
  screen().Update();
}

// What callbacks have captured may use the engine as it goes, so they go first.
Engine::~Engine() {
  state_->level_switch.reset();
  ClearLevel();
}

const Platform& Engine::platform() const { return state_->platform; }
const EngineOptions& Engine::options() const { return state_->options; }
std::string_view Engine::Version() { return WICKHOLLOW_VERSION; }

bool Engine::IsPhone() const {
  return options().platform == PlatformName::kIos || options().platform == PlatformName::kAndroid;
}

Log& Engine::log() const { return services_->log; }
UnknownNames& Engine::unknown() const { return services_->unknown; }
Random& Engine::random() const { return services_->random; }
Bus& Engine::bus() const { return services_->bus; }
Config& Engine::config() const { return services_->config; }
Assets& Engine::assets() const { return services_->assets; }
Strings& Engine::strings() const { return *services_->strings; }
Pictures& Engine::pictures() const { return *services_->pictures; }
Effects& Engine::effects() const { return *services_->effects; }
Handlers& Engine::handlers() const { return services_->handlers; }
Scene& Engine::scene() const { return *services_->scene; }
SceneFiles& Engine::scene_files() const { return *services_->scene_files; }
Flights& Engine::flights() const { return *services_->flights; }
Pointer& Engine::pointer() const { return *services_->pointer; }
Keyboard& Engine::keyboard() const { return *services_->keyboard; }
Zoom& Engine::zoom() const { return *services_->zoom; }
Sound& Engine::sound() const { return *services_->sound; }
Cursors& Engine::cursors() const { return *services_->cursors; }
Screen& Engine::screen() const { return *services_->screen; }
Settings& Engine::settings() const { return *services_->settings; }
Profiles& Engine::profiles() const { return *services_->profiles; }
PlayerFiles& Engine::player_files() const { return *services_->player_files; }
PhoneBridge& Engine::phone() const { return *services_->phone; }

// While a switch is pending, presses, keys, pinches and typing are dropped; a move goes into the
// queue, where ClearLevel leaves it for the first Advance of the next level.
void Engine::Deliver(const InputEvent& event) {
  if (!IsLevelSwitchPending()) {
    Guarded([&] { std::visit(InputRouter{*this}, event); });
  } else if (IsMove(event)) {
    // The next level must know where the pointer is before the player moves it again.
    Inject(event);
  }
}

void Engine::Inject(InputEvent event) { state_->injected.push_back(std::move(event)); }

void Engine::Step(double seconds) {
  State& state = *state_;
  // A request made after the last Draw may follow changes that no frame has shown, so the old
  // level is drawn once more. Draw raises drawn_since_step, which is why that is lowered only
  // afterwards.
  if (state.level_switch && state.level_switch->owes_frame) Draw();
  state.drawn_since_step = false;
  // The first frame sets the average outright. After that, an average of 0.020 and a frame of
  // 0.030 give 0.020 + 0.1 * 0.010 = 0.021.
  state.frame_seconds = state.frame_seconds == 0
                            ? seconds
                            : std::lerp(state.frame_seconds, seconds, kFrameRateSmoothing);

  Guarded([this] { screen().Update(); });
  if (state.level_switch) SwitchLevel();

  // A fast game takes more steps, not longer ones, so that it plays as a slow one does.
  const double speed = state.test_speed.value_or(1);
  // At speed 2.5 a frame of 0.016 becomes three steps of 0.016 * 2.5 / 3, about 0.0133 each; at
  // 0.5 it is one step of 0.008.
  const int steps = std::ceil(speed);
  for (int step = 0; step < steps && !state.suspended; ++step) {
    Advance(seconds * speed / steps);
    // The rest of the frame's time is given up, so that the old level does not play on and the
    // screenshot shows the step that asked for it.
    if (IsLevelSwitchPending() || is_quitting() || state.screenshot_requested) break;
  }
  if (std::exchange(state.screenshot_requested, false)) AnswerScreenshotRequest();
}

void Engine::Advance(double seconds) {
  // The queue is emptied before the loop, so what a handler injects meanwhile waits for the next
  // Advance instead of growing the list being walked.
  for (const InputEvent& event : std::exchange(state_->injected, {})) Deliver(event);
  state_->time += seconds;
  Guarded([&] { scene().Step(seconds); });
  Guarded([&] { flights().Step(seconds); });
  // Hovering and dragging are input too.
  if (!IsLevelSwitchPending()) Guarded([this] { pointer().Step(); });
  Guarded([this] { keyboard().Step(); });
  Guarded([&] { phone().Step(seconds); });
}

void Engine::Draw() {
  Paint();
  platform().graphics.EndFrame();
  state_->drawn_since_step = true;
  if (state_->level_switch) state_->level_switch->owes_frame = false;
}

// Leaves the frame open: the caller must end it, and SaveScreenshot reads it before doing so.
void Engine::Paint() {
  platform().graphics.BeginFrame(screen().view());
  services_->painter->Draw();
}

double Engine::time() const { return state_->time; }

double Engine::frames_per_second() const {
  return state_->frame_seconds > 0 ? 1 / state_->frame_seconds : 0;
}

void Engine::RequestLevelSwitch(Callback leave, Callback enter) {
  state_->level_switch = {std::move(leave), std::move(enter), state_->drawn_since_step};
}

bool Engine::IsLevelSwitchPending() const { return state_->level_switch.has_value(); }
bool Engine::IsLevelLoading() const { return state_->loading; }

void Engine::SwitchLevel() {
  // Taken out before either callback runs, so that a request made by leave or enter stays pending
  // for the next Step.
  const State::LevelSwitch request = *std::exchange(state_->level_switch, std::nullopt);
  Guarded(request.leave);
  ClearLevel();
  {
    // Lowered even when a ContentError from enter passes through Guarded.
    const Raised loading(state_->loading);
    Guarded(request.enter);
  }
  handlers().Check();
  // Sent with the loading flag down again, and also after an enter that failed with an ordinary
  // exception.
  Guarded([this] { bus().Send(LoadingComplete{}); });
}

void Engine::ClearLevel() {
  std::erase_if(state_->injected, std::not_fn(IsMove));
  phone().Clear();
  // Releases a dragged node, so it comes before the scene is cleared; the pointer's position is
  // kept.
  pointer().Clear();
  keyboard().Clear();
  flights().Clear();
  zoom().SetAllowed(false);
  scene().SetLevelPaused(false);
  scene().Clear();
  handlers().Clear();
  sound().StopAll();
  sound().SetPaused(false);
  cursors().Clear();
  pictures().Clear();
}

void Engine::SetFocused(bool focused) {
  state_->focused = focused;
  UpdateSuspension();
}

void Engine::StartTestMode(double speed) {
  // Zero and below mean normal speed; 0.5 stays 0.5, and 5000 becomes 1000.
  state_->test_speed = speed > 0 ? std::min(speed, kMaxTestSpeed) : 1;
  UpdateSuspension();
}

void Engine::StopTestMode() {
  state_->test_speed.reset();
  UpdateSuspension();
}

void Engine::UpdateSuspension() {
  const bool suspended = !state_->focused && !state_->test_speed;
  // Only a change goes further, so losing the focus twice sends the messages once.
  if (std::exchange(state_->suspended, suspended) == suspended) return;
  sound().SetSuspended(suspended);
  const auto send = [this](auto message) { Guarded([&] { bus().Send(message); }); };
  if (suspended) {
    send(PauseShow{});
    if (IsPhone()) send(ApplicationPaused{});
  } else {
    if (IsPhone()) send(ApplicationResumed{});
    send(PauseHide{});
    send(ApplicationUnpaused{});
  }
}

bool Engine::SaveScreenshot(const std::string& file) {
  // Paint, unlike Draw, leaves drawn_since_step alone, so this does not count as a frame of the
  // front's. EndFrame follows even when saving fails.
  Paint();
  const bool saved = platform().graphics.SaveFrame(file);
  platform().graphics.EndFrame();
  if (!saved) log().Write("cannot save the screenshot {}", file);
  return saved;
}

void Engine::RequestScreenshot() { state_->screenshot_requested = true; }

void Engine::AnswerScreenshotRequest() {
  const std::string file = UnusedFileName(options().data_folder + "/screenshot_", ".png");
  // Claiming the name also makes the data folder.
  const bool saved = !WriteFileAtomically(file, "") && SaveScreenshot(file);
  if (!saved) std::remove(file.c_str());
  Guarded([&] { bus().Send(ScreenshotSaved{saved, file}); });
}

void Engine::Quit(int exit_status) {
  // A failure replaces an earlier 0, but the first failure stands: Quit(0), Quit(3), Quit(5) end
  // with 3.
  if (this->exit_status() == 0) state_->exit_status = exit_status;
}

bool Engine::is_quitting() const { return state_->exit_status.has_value(); }
int Engine::exit_status() const { return state_->exit_status.value_or(0); }

void Engine::Close() {
  // The flag goes up before the message, so a receiver that calls Close again sends nothing.
  if (!std::exchange(state_->closed, true)) Guarded([this] { bus().Send(ApplicationClosing{}); });
}

void Engine::Guarded(const Callback& code) {
  try {
    if (code) code();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    log().Write("a callback failed: {}", error.what());
    unknown().Record("error", error.what());
    // If a receiver of ScriptError throws in turn, the inner Guarded logs that and stops here;
    // without the flag, a receiver that fails each time would be called without end.
    if (state_->reporting_error) return;
    const Raised reporting(state_->reporting_error);
    Guarded([&] { bus().Send(ScriptError{error.what()}); });
  }
}

}  // namespace wh
