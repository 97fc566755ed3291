#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/log.h"
#include "engine/input/input_event.h"

namespace wh {

class Assets;
class Bus;
class Config;
class Cursors;
class Effects;
class Flights;
class Handlers;
class Keyboard;
class PhoneBridge;
class Pictures;
class PlayerFiles;
class Pointer;
class Profiles;
class Random;
class Scene;
class SceneFiles;
class Screen;
class Settings;
class Sound;
class Strings;
class UnknownNames;
class Zoom;
struct Platform;

enum class PlatformName { kPc, kMac, kIos, kAndroid };

// "pc", "mac", "ios", "android".
std::string_view ToString(PlatformName name);

struct EngineOptions {
  std::vector<std::string> asset_folders;  // topmost first
  std::string data_folder;
  NameMap<std::string> config;  // laid over "assets/config.xml"
  PlatformName platform = PlatformName::kPc;
  bool developer_build = false;
  uint64_t seed = 0;
  Log::Sink log;
};

// Owns the engine's services and steps them. It knows no window and no clock: a front feeds it
// input and time, and asks it to draw.
class Engine {
 public:
  // Throws ContentError when the configuration is malformed.
  Engine(const Platform& platform, EngineOptions options);
  ~Engine();

  const Platform& platform() const;
  const EngineOptions& options() const;
  bool IsPhone() const;
  // The build's version, "0.1.0".
  static std::string_view Version();

  Log& log() const;
  UnknownNames& unknown() const;
  Random& random() const;
  Bus& bus() const;
  Config& config() const;
  Assets& assets() const;
  Strings& strings() const;
  Pictures& pictures() const;
  Effects& effects() const;
  Handlers& handlers() const;
  Scene& scene() const;
  SceneFiles& scene_files() const;
  Flights& flights() const;
  Pointer& pointer() const;
  Keyboard& keyboard() const;
  Zoom& zoom() const;
  Sound& sound() const;
  Cursors& cursors() const;
  Screen& screen() const;
  Settings& settings() const;
  Profiles& profiles() const;
  PlayerFiles& player_files() const;
  PhoneBridge& phone() const;

  // Input from the front, delivered at once.
  void Deliver(const InputEvent& event);
  // Test input from the game itself, delivered in order at the start of the next step.
  void Inject(InputEvent event);
  // One frame: a requested level switch, injected input, then `seconds` of game time.
  void Step(double seconds);
  void Draw();
  // Game time since the launch.
  double time() const;
  double frames_per_second() const;

  // Replaces the level between two frames: `leave` runs, everything of the old level is cleared
  // (objects, handlers, flights, sounds, pause, zoom, cursors), then `enter` runs. Input is ignored
  // until then, and a later request replaces an earlier one.
  void RequestLevelSwitch(Callback leave, Callback enter);
  bool IsLevelSwitchPending() const;
  // True while `enter` runs.
  bool IsLevelLoading() const;

  // Without the focus, game time and sound stand still.
  void SetFocused(bool focused);

  // Automatic play: runs on without the focus, and `speed` times as fast when that is above 0.
  void StartTestMode(double speed);
  void StopTestMode();
  // Draws a frame into a PNG file.
  bool SaveScreenshot(const std::string& file);
  // The same at the end of this step, into the data folder; answered by ScreenshotSaved.
  void RequestScreenshot();

  // Asks the front to end the run after this frame.
  void Quit(int exit_status = 0);
  bool is_quitting() const;
  int exit_status() const;
  // The front's last call: sends ApplicationClosing, once.
  void Close();

 private:
  struct Services;
  struct State;

  void SwitchLevel();
  void ClearLevel();
  void Advance(double seconds);
  void Paint();
  void UpdateSuspension();
  void AnswerScreenshotRequest();
  // Runs game code. What it throws, but for a ContentError, is reported and the game goes on.
  void Guarded(const Callback& code);

  std::unique_ptr<State> state_;
  std::unique_ptr<Services> services_;
};

}  // namespace wh
