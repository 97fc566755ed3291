#pragma once

#include <string>

// What the engine tells the game over the bus.
namespace wh {

// The close button, a signal, the end of a script or Engine::Quit. Sent once.
struct ApplicationClosing {};
// A phone sent the game to the background, and brought it back.
struct ApplicationPaused {};
struct ApplicationResumed {};
// The window lost the focus: game time stands still from here...
struct PauseShow {};
// ...to here, and ApplicationUnpaused follows.
struct PauseHide {};
struct ApplicationUnpaused {};
// Notifications of a host shell around the game; the desktop has none.
struct GotoMainMenuRequested {};
struct FullHideWaitRequested {};
struct FullBackRequested {};

// The answer to a change of screen mode. Both are false when the change was not possible.
struct ScreenModeToggled {
  bool full_screen = false;
  bool wide_screen = false;
};
// The visible width has changed.
struct TextureUpdate {};

// A level has been built and shows from the next frame on.
struct LoadingComplete {};

// A playing video wants a subtitle shown or hidden.
struct Subtitle {
  bool show = false;
  std::string text_id;
};

// Android's back key; Escape stands in for it.
struct BackKeyPressed {};

// Developer builds only. Every key press is sent as both, the panel's first; codes are
// virtual-key codes.
struct PanelKeyPressed {
  int code = 0;
};
struct DeveloperKeyPressed {
  int code = 0;
};
// Alt+F1.
struct PanelToggleKeyPressed {};

struct ScreenshotSaved {
  bool ok = false;
  std::string file;
};

// A game callback threw. The frame was abandoned and the game goes on.
struct ScriptError {
  std::string what;
};

}  // namespace wh
